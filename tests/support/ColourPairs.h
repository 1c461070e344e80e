// SPDX-License-Identifier: GPL-3.0-or-later
// The colour pairs of a window's texts as they are drawn, under whatever desktop palette is set:
// a text colour set without its background takes the desktop's, and may vanish on it.
#pragma once

#include "WindowChecks.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

namespace ColourPairs {

// A desktop palette, light or dark, set for the application while it lives; the one before comes
// back after it.
class DesktopPalette
{
public:
    explicit DesktopPalette(bool dark);
    ~DesktopPalette();
    DesktopPalette(const DesktopPalette &) = delete;
    DesktopPalette &operator=(const DesktopPalette &) = delete;

private:
    QPalette m_before;
};

// A dark desktop: light text on dark windows, boxes and buttons.
inline QPalette darkDesktop()
{
    QPalette dark;
    for (const auto &[role, colour] :
         {std::pair{QPalette::Window, QColor(0x20, 0x20, 0x20)},
          std::pair{QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
          std::pair{QPalette::Base, QColor(0x18, 0x18, 0x18)},
          std::pair{QPalette::Text, QColor(0xf0, 0xf0, 0xf0)},
          std::pair{QPalette::Button, QColor(0x30, 0x30, 0x30)},
          std::pair{QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0)},
          std::pair{QPalette::Highlight, QColor(0x30, 0x30, 0x30)},
          std::pair{QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0)}})
        dark.setColor(role, colour);
    return dark;
}

// Each text of the window under 4.5:1 against what it is read on, named with its ratio; counted
// adds the pairs looked at.
inline QStringList weak(const QWidget *window, int *counted = nullptr)
{
    QStringList faults;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window)
            continue;
        const QPalette palette = widget->palette();
        const QPalette::ColorGroup group =
            widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        // What the widget draws its text in, on what; boxes their text and the selection, a
        // drop-down list its button too.
        QList<std::pair<QPalette::ColorRole, QPalette::ColorRole>> pairs;
        const bool list = qobject_cast<const QComboBox *>(widget);
        const bool box = list || qobject_cast<const QLineEdit *>(widget) ||
                         qobject_cast<const QPlainTextEdit *>(widget);
        const QString text = widget->property("text").toString();
        if (box)
            pairs = {{QPalette::Text, QPalette::Base},
                     {QPalette::HighlightedText, QPalette::Highlight}};
        if (list || ((qobject_cast<const QLabel *>(widget) ||
                      qobject_cast<const QAbstractButton *>(widget)) &&
                     !text.isEmpty()))
            pairs.append({widget->foregroundRole(), widget->backgroundRole()});
        for (const auto &[text, background] : pairs) {
            const double ratio = WindowChecks::contrast(palette.color(group, text),
                                                        palette.color(group, background));
            if (counted)
                ++*counted;
            if (ratio < 4.5)
                faults.append(QStringLiteral("%1 '%2' %3:1")
                                  .arg(widget->objectName(), widget->property("text").toString())
                                  .arg(ratio, 0, 'f', 1));
        }
    }
    return faults;
}

} // namespace ColourPairs

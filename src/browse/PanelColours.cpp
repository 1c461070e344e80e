// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/PanelColours.h"

#include "ui/WindowFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace PanelColours {

QColor selection()
{
    return QColor(0x6b, 0x34, 0x00);
}

QColor selectedText()
{
    return QColor(Qt::white);
}

void setPair(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    for (const auto &[foreground, behind] : {std::pair{QPalette::Text, QPalette::Base},
                                             std::pair{QPalette::WindowText, QPalette::Window},
                                             std::pair{QPalette::ButtonText, QPalette::Button}}) {
        palette.setColor(foreground, text);
        palette.setColor(behind, background);
    }
    palette.setColor(QPalette::AlternateBase, background);
    palette.setColor(QPalette::PlaceholderText, text);
    palette.setColor(QPalette::HighlightedText, selectedText());
    palette.setColor(QPalette::Highlight, selection());
    widget->setPalette(palette);
}

void setPair(QComboBox *selector, const QColor &text, const QColor &background)
{
    setPair(static_cast<QWidget *>(selector), text, background);
    if (selector->lineEdit())
        setPair(static_cast<QWidget *>(selector->lineEdit()), text, background);
    setPair(static_cast<QWidget *>(selector->view()), text, background);
}

void setOnPicture(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, WindowFrame::frameColour());
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, Qt::transparent);
    // The focus ring and a selection, light on the dark picture.
    palette.setColor(QPalette::Highlight, WindowFrame::linkColour());
    palette.setColor(QPalette::HighlightedText, WindowFrame::frameColour());
    widget->setPalette(palette);
}

} // namespace PanelColours

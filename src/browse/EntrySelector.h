// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down list with an edit field that the browser windows pick their entry with.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QRect;
class QWidget;

namespace EntrySelector {

// Only a pick from the list calls picked: typing, completion, Return or leaving the edit field
// do nothing, as the entry typed there may name no folder.
QComboBox *create(QWidget *parent, const QString &name, const QRect &place,
                  const QStringList &entries, std::function<void(const QString &)> picked);

// The field's colours: dark text on white, whatever the desktop's palette.
QColor text();
QColor background();

// The white caption left of the selector on the title panel of the window's picture. It starts
// inside the panel, clear of its rounded corner, and the selector keeps its right end and starts
// after the caption.
QLabel *addCaption(QComboBox *selector, const QString &text);

// Where the title panel of the window picture starts and ends.
constexpr int kPanelLeft = 199;
constexpr int kPanelRight = 469;

} // namespace EntrySelector

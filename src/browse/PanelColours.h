// SPDX-License-Identifier: GPL-3.0-or-later
// The colour pairs of the browser windows' boxes, lists and selectors. Each sets a text colour
// together with the background it is read on, so a dark desktop palette never pairs our light
// boxes with its own light text.
#pragma once

#include <QColor>

class QComboBox;
class QWidget;

namespace PanelColours {

// A dark brown selection on the light panels, white on it: seen at a glance, near 10:1.
QColor selection();
QColor selectedText();

// Text on background for every text role (box, list, window, button), the selection as above.
void setPair(QWidget *widget, const QColor &text, const QColor &background);
// The same for the selector, its edit field and its drop-down list.
void setPair(QComboBox *selector, const QColor &text, const QColor &background);
// A label or a box without a background of its own, on the window's picture: the text and the
// frame colour it stands for.
void setOnPicture(QWidget *widget, const QColor &text = Qt::white);

} // namespace PanelColours

// SPDX-License-Identifier: GPL-3.0-or-later
// What a fan's hands and a screen reader need of a window, checked through the real widgets and
// their accessibility interfaces.
#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

namespace WindowChecks {

// Every control of the window a user can act on (buttons and pictures, boxes, lists, drop-down
// lists, calendars, anything Tab reaches) whose name, as a screen reader reads it, is missing or
// says nothing of its purpose: empty, one or two signs ("?", "X", "<>"), a code name
// ("infoText"), a drop-down list named by the entry it shows, or the same as another control of
// its kind in the window. Each entry names the
// control's class, object name and what it is called.
QStringList unnamedControls(const QWidget *window);

// The role a screen reader announces the window with is a window or a dialog, named by its
// title; empty when it is, else what is wrong.
QString windowRoleProblem(const QWidget *window);

// How far control's keyboard focus shows: of the four rows of pixels under its top edge (a third
// in) and the four columns inside its left edge (half way down), how many change by 3:1 at least
// when the focus moves to it from elsewhere. A ring 2 px wide gives two of each. Empty when it
// does, else what was seen.
QString focusRingProblem(QWidget *window, QWidget *control, QWidget *elsewhere);

// The contrast of two colours as WCAG counts it, 1 to 21.
double contrast(const QColor &text, const QColor &background);

} // namespace WindowChecks

// SPDX-License-Identifier: GPL-3.0-or-later
// Qt names a drop-down list to a Linux screen reader by its current entry ("2", "Home Kit"):
// that says nothing of what the list is for, and two lists on the same entry sound alike. A list
// given a spoken name here is named by it, its entry read as its value.
#pragma once

class QComboBox;
class QString;

class SpokenComboName
{
public:
    // Call on a new box, before anything else is done with it: a screen reader's view of a box,
    // once made, is kept for the box's life.
    static void give(QComboBox *box, const QString &name);
};

// SPDX-License-Identifier: GPL-3.0-or-later
// What a key does to a score box of the stage windows. A box holds one character: a digit, or "-"
// for a match not played. A digit or "-" replaces the whole content, Backspace and Delete put
// "-" back; any other character changes nothing, so a box never holds what is no score.
#pragma once

#include <QString>

class ScoreEntry
{
public:
    struct KeyEffect
    {
        enum Kind {
            Replace, // the box holds text now
            Refuse,  // a character that is no score: the box keeps what it had, silently
            Pass,    // no typing (caret keys, Tab, shortcuts)
        };
        Kind kind = Pass;
        QString text;
    };

    static KeyEffect effectOf(int key, Qt::KeyboardModifiers modifiers, const QString &text);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/ScoreEntry.h"

ScoreEntry::KeyEffect ScoreEntry::effectOf(int key, Qt::KeyboardModifiers modifiers,
                                           const QString &text)
{
    const QString dash = QStringLiteral("-");
    // An emptied box would read as no score at all: it shows, and saves, "not played".
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return {KeyEffect::Replace, dash};
    // Shortcuts (Ctrl+V, Alt+letter) are not typing.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    if (text.isEmpty() || !text.at(0).isPrint())
        return {};
    // A dead key or a composed character may deliver more than one; the box keeps the last.
    const QString typed = text.right(text.back().isLowSurrogate() ? 2 : 1);
    if (typed == dash || (typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9'))
        return {KeyEffect::Replace, typed};
    return {KeyEffect::Refuse, {}};
}

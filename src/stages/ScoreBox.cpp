// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/ScoreBox.h"

#include "stages/ScoreEntry.h"

#include <QKeyEvent>

ScoreBox::ScoreBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    // Pasting or dropping text would bypass the one-character rule.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void ScoreBox::keyPressEvent(QKeyEvent *event)
{
    const ScoreEntry::KeyEffect effect =
        ScoreEntry::effectOf(event->key(), event->modifiers(), event->text());
    switch (effect.kind) {
    case ScoreEntry::KeyEffect::Replace:
        event->accept();
        if (effect.text == text())
            return;
        setText(effect.text);
        Q_EMIT scoreTyped();
        return;
    case ScoreEntry::KeyEffect::Refuse:
        event->accept();
        return;
    case ScoreEntry::KeyEffect::Pass:
        break;
    }
    // Tab and the caret keys keep working; nothing else may edit the box behind the rule's back.
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        event->ignore();
        return;
    }
}

void ScoreBox::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}

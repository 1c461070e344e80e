// SPDX-License-Identifier: GPL-3.0-or-later
// A score box of the stage windows, typed into by the rule of ScoreEntry; a refused key changes
// nothing and says nothing.
#pragma once

#include <QLineEdit>

class ScoreBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ScoreBox(QWidget *parent = nullptr);

Q_SIGNALS:
    // A key changed the score: one signal for the new text, never for a passing empty box, and
    // none for a key that leaves the text as it was.
    void scoreTyped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the program's message boxes in place of a user while it lives, and keeps what each box
// said. Questions take the queued answers in turn, then the default one.
#pragma once

#include "ui/MessageBox.h"

#include <QList>
#include <QString>
#include <QStringList>

class MessageScript
{
public:
    struct Message
    {
        MessageBox::Kind kind;
        QString title;
        QString text;
    };

    explicit MessageScript(MessageBox::Answer defaultAnswer = MessageBox::Answer::No);
    ~MessageScript();
    MessageScript(const MessageScript &) = delete;
    MessageScript &operator=(const MessageScript &) = delete;

    void queueAnswer(MessageBox::Answer answer) { m_answers.append(answer); }
    void clear();

    const QList<Message> &messages() const { return m_messages; }
    QStringList texts() const;

private:
    QList<Message> m_messages;
    QList<MessageBox::Answer> m_answers;
    MessageBox::Answer m_default;
};

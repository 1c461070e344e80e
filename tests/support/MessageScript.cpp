// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageScript.h"

MessageScript::MessageScript(MessageBox::Answer defaultAnswer)
    : m_default(defaultAnswer)
{
    MessageBox::setScript([this](MessageBox::Kind kind, const QString &title, const QString &text) {
        m_messages.append({kind, title, text});
        if (kind != MessageBox::Kind::Question)
            return MessageBox::Answer::Ok;
        return m_answers.isEmpty() ? m_default : m_answers.takeFirst();
    });
}

MessageScript::~MessageScript()
{
    MessageBox::setScript({});
}

void MessageScript::clear()
{
    m_messages.clear();
    m_answers.clear();
}

QStringList MessageScript::texts() const
{
    QStringList texts;
    for (const Message &message : m_messages)
        texts.append(message.text);
    return texts;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtFirstPaint.h"

#include <QEvent>

AtFirstPaint::AtFirstPaint(std::function<void()> check)
    : m_check(std::move(check))
{
}

bool AtFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_ran) {
        m_ran = true;
        m_check();
    }
    return QObject::eventFilter(watched, event);
}

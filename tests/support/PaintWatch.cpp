// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintWatch.h"

#include <QEvent>

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        m_painted.insert(watched);
    return QObject::eventFilter(watched, event);
}

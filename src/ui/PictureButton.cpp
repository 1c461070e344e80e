// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include "ui/BuiltInPicture.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QString &picturePath, QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    if (picturePath.startsWith(u':'))
        setPicture(BuiltInPicture::pixmap(picturePath));
    else if (!picturePath.isEmpty())
        setPicture(QPixmap(picturePath));
}

void PictureButton::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
}

void PictureButton::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button: the click counts when the press and the release are both on the picture.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void PictureButton::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_bordered)
        return;
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0, 140));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

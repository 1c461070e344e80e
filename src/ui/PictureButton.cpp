// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include "ui/BuiltInPicture.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

PictureButton::PictureButton(const QString &picturePath, QWidget *parent)
    : QAbstractButton(parent)
{
    // Tab reaches it; a mouse click does not take the focus from a box being typed into.
    setFocusPolicy(Qt::TabFocus);
    // Drawn on the window's colours as a label is, so a caption's WindowText colour holds.
    setForegroundRole(QPalette::WindowText);
    setBackgroundRole(QPalette::Window);
    if (picturePath.startsWith(u':'))
        setPicture(BuiltInPicture::pixmap(picturePath));
    else if (!picturePath.isEmpty())
        setPicture(QPixmap(picturePath));
}

void PictureButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

void PictureButton::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

void PictureButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QString PictureButton::buttonName() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!toolTip().isEmpty())
        return toolTip();
    return text();
}

QSize PictureButton::sizeHint() const
{
    if (!m_picture.isNull())
        return m_picture.deviceIndependentSize().toSize();
    return fontMetrics().size(Qt::TextSingleLine, text());
}

bool PictureButton::event(QEvent *event)
{
    // A screen reader names a button by its accessible name, else its caption; a picture has
    // no caption, so its tooltip stands in unless someone named it otherwise.
    if (event->type() == QEvent::ToolTipChange &&
        (accessibleName().isEmpty() || accessibleName() == m_nameFromToolTip)) {
        m_nameFromToolTip = toolTip();
        setAccessibleName(m_nameFromToolTip);
    }
    return QAbstractButton::event(event);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    case Qt::Key_Space:
    case Qt::Key_Escape:
        QAbstractButton::keyPressEvent(event);
        return;
    default:
        // Arrows and the rest go on to the window, as they do past a picture.
        event->ignore();
        return;
    }
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyle *style = this->style();
    const int align = QStyle::visualAlignment(layoutDirection(), m_alignment);
    if (!m_picture.isNull()) {
        QPixmap shown = m_picture;
        if (!isEnabled()) {
            QStyleOption option;
            option.initFrom(this);
            shown = style->generatedIconPixmap(QIcon::Disabled, shown, &option);
        }
        style->drawItemPixmap(&painter, contentsRect(), align, shown);
    } else if (!text().isEmpty()) {
        style->drawItemText(&painter, contentsRect(), align | Qt::TextForceLeftToRight, palette(),
                            isEnabled(), text(), foregroundRole());
    }
    if (!m_bordered && !hasFocus())
        return;
    if (m_bordered) {
        painter.setPen(QColor(0, 0, 0, 140));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        // Seen on light and dark pictures alike.
        QPen ring(palette().color(QPalette::Highlight), 2);
        painter.setPen(ring);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include "ui/BuiltInPicture.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// QLabel reads as static text; this makes the picture a button with a press action.
class AccessiblePictureButton : public QAccessibleWidget
{
public:
    explicit AccessiblePictureButton(PictureButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<PictureButton *>(widget())->buttonName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<PictureButton *>(widget())->press();
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureButton") && object && object->isWidgetType())
        return new AccessiblePictureButton(static_cast<PictureButton *>(object));
    return nullptr;
}

} // namespace

PictureButton::PictureButton(const QString &picturePath, QWidget *parent)
    : QLabel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // Tab reaches it; a mouse click does not take the focus from a box being typed into.
    setFocusPolicy(Qt::TabFocus);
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

QString PictureButton::buttonName() const
{
    if (!accessibleName().isEmpty())
        return accessibleName();
    if (!toolTip().isEmpty())
        return toolTip();
    return text();
}

void PictureButton::press()
{
    // Assistive tools may still ask a disabled button to press.
    if (isEnabled())
        Q_EMIT clicked();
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
        press();
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            press();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void PictureButton::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    update();
}

void PictureButton::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_bordered && !hasFocus())
        return;
    QPainter painter(this);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShellStyle.h"

#include "ui/BuiltInPicture.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

// Qt's own arrow pictures, in the sizes its common style offers: made into ready pixels when
// the program is built, or read from Qt's resources by a build without them.
QIcon builtInArrow(const char *direction)
{
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap picture = BuiltInPicture::pixmap(
            QStringLiteral(":/ui/art/arrow-%1-%2.pixels").arg(QLatin1String(direction)).arg(size));
        if (picture.isNull()) {
            picture = BuiltInPicture::pixmap(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                    .arg(QLatin1String(direction))
                    .arg(size));
        }
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
// Most styles show the focus of a box or a list as a faint 1 px line: too little to find.
void drawFocusRing(QPainter *painter, const QRect &rect, const QPalette &palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(palette.color(QPalette::Highlight), 2));
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

bool focused(const QStyleOption *option, const QWidget *widget)
{
    if (widget)
        return widget->hasFocus();
    return option && (option->state & QStyle::State_HasFocus);
}

} // namespace

ShellStyle::ShellStyle(QStyle *base)
    : QProxyStyle(base)
    , m_left(builtInArrow("left"))
    , m_right(builtInArrow("right"))
{
}

void ShellStyle::install()
{
    if (qobject_cast<ShellStyle *>(QApplication::style()))
        return;
    // The style the platform or the user chose, under its own name.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    QApplication::setStyle(new ShellStyle(base));
}

QIcon ShellStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                               const QWidget *widget) const
{
    // Without Qt's pictures (a build without them) the platform style answers as before.
    if (standardIcon == SP_ArrowLeft && !m_left.isNull())
        return m_left;
    if (standardIcon == SP_ArrowRight && !m_right.isNull())
        return m_right;
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void ShellStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        drawFocusRing(painter, option->rect, option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if ((element == PE_PanelLineEdit || element == PE_FrameLineEdit) && focused(option, widget))
        drawFocusRing(painter, option->rect, option->palette);
}

void ShellStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Lists and text boxes draw their frame around the viewport; push buttons their bevel.
    if ((element == CE_ShapedFrame || element == CE_PushButton) && focused(option, widget) &&
        option->rect.width() > 4 && option->rect.height() > 4)
        drawFocusRing(painter, option->rect, option->palette);
}

void ShellStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ComboBox || control == CC_SpinBox) && focused(option, widget))
        drawFocusRing(painter, option->rect, option->palette);
}

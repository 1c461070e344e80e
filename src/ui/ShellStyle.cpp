// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShellStyle.h"

#include "ui/BuiltInPicture.h"

#include <QApplication>
#include <QStyleFactory>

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

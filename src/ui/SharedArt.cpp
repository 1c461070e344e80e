// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SharedArt.h"

#include "ui/BuiltInPicture.h"

#include <QPixmap>

static void initSharedArt()
{
    Q_INIT_RESOURCE(ui);
}

namespace {

QString art(const char *name)
{
    initSharedArt();
    return QStringLiteral(":/ui/art/") + QLatin1String(name);
}

} // namespace

namespace SharedArt {

QIcon programIcon()
{
    // From a pixmap: a file name would make QIcon look through the icon engine plugins first.
    return QIcon(BuiltInPicture::pixmap(art("icon.png")));
}

QCursor pointer()
{
    const QPixmap picture = BuiltInPicture::pixmap(art("pointer.png"));
    return picture.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(picture, 0, 0);
}

QImage mainBackground()
{
    return BuiltInPicture::image(art("main-background.png"));
}

QImage stageBackground()
{
    // Decoded as it always was: it has no ready pixels, being drawn only when asked for.
    return QImage(art("stage-background.png"));
}

QString closeImage()
{
    return art("close.png");
}

} // namespace SharedArt

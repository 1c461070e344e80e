// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures every window shares: the program's icon, the hand pointer of clickable
// pictures, the two built-in backgrounds and the close image of title-less windows.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace SharedArt {

QIcon programIcon();
// The pointer of every clickable picture; Qt's own hand when the picture is missing.
QCursor pointer();
// The main window's picture, which the windows on its background take while no skin is set.
QImage mainBackground();
// The schedule's picture, which the knockout windows share.
QImage stageBackground();
// The resource path of the small close image at a title-less window's top right.
QString closeImage();

} // namespace SharedArt

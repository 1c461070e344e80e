// SPDX-License-Identifier: GPL-3.0-or-later
#include "UrlCatcher.h"

#include <QDesktopServices>

UrlCatcher::UrlCatcher()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "catchUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "catchUrl");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/WebWindowPlugin.h"

#include "web/module/WebWindow.h"

#include <unistd.h>

QWidget *WebWindowPlugin::createWindow(const WebHandOver &handOver, const QList<WebSite> &network,
                                       QWidget *parent)
{
    // Chromium refuses to start its sandbox as root; read when the first page is made, which is
    // the window's view below.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return new WebWindow(handOver, network, parent);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What the web window's module offers the program. The module alone links Qt WebEngine, which
// would otherwise more than double the start-up's time and memory; the program loads it on the
// first request for the window (WebModule) and knows the window only through this interface.
#pragma once

#include "web/WebSites.h"

#include <QtPlugin>

struct WebHandOver;
class QWidget;

class WebWindowFactory
{
public:
    virtual ~WebWindowFactory() = default;
    // A new web window owned by parent, on its way to handOver.greaturl. The network's sites
    // come from the program's settings: the module keeps no settings of its own.
    virtual QWidget *createWindow(const WebHandOver &handOver, const QList<WebSite> &network,
                                  QWidget *parent) = 0;
};

#define CALVENTO_WEB_WINDOW_FACTORY_IID "org.calvento2004.WebWindowFactory/2"
Q_DECLARE_INTERFACE(WebWindowFactory, CALVENTO_WEB_WINDOW_FACTORY_IID)

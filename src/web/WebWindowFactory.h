// SPDX-License-Identifier: GPL-3.0-or-later
// What the web window's module offers the program. The module alone links Qt WebEngine, which
// would otherwise more than double the start-up's time and memory; the program loads it on the
// first request for the window (WebModule) and knows the window only through this interface.
#pragma once

#include <QtPlugin>

struct WebHandOver;
class QWidget;

class WebWindowFactory
{
public:
    virtual ~WebWindowFactory() = default;
    // A new web window owned by parent, on its way to handOver.greaturl.
    virtual QWidget *createWindow(const WebHandOver &handOver, QWidget *parent) = 0;
};

#define CALVENTO_WEB_WINDOW_FACTORY_IID "org.calvento2004.WebWindowFactory/1"
Q_DECLARE_INTERFACE(WebWindowFactory, CALVENTO_WEB_WINDOW_FACTORY_IID)

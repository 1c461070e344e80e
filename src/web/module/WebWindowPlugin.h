// SPDX-License-Identifier: GPL-3.0-or-later
// The module's entry: makes web windows for the program.
#pragma once

#include "web/WebWindowFactory.h"

#include <QObject>

class WebWindowPlugin
    : public QObject
    , public WebWindowFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CALVENTO_WEB_WINDOW_FACTORY_IID)
    Q_INTERFACES(WebWindowFactory)

public:
    QWidget *createWindow(const WebHandOver &handOver, const QList<WebSite> &network,
                          QWidget *parent) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The print module's entry: the system's print dialog and the printer, through Qt Print Support.
#pragma once

#include "exchange/PrintService.h"

#include <QObject>

class PrintServicePlugin
    : public QObject
    , public PrintService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CALVENTO_PRINT_SERVICE_IID)
    Q_INTERFACES(PrintService)

public:
    Result<Outcome> print(QWidget *parent, const PrintRequest &request) override;
};

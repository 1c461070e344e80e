// SPDX-License-Identifier: GPL-3.0-or-later
// What the print module offers the program. Qt Print Support and the system's print dialog
// live in that module alone (PrintModule loads it on the first print), so that the program's
// start-up pays nothing for them.
#pragma once

#include "core/Result.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QtPlugin>

#include <functional>

class QPainter;
class QWidget;

struct PrintRequest
{
    QString documentName;
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    // Draws the one page into the printable rectangle, in the painter's units.
    std::function<void(QPainter &painter, const QRectF &page)> paintPage;
    // Offered as the file of the dialog's "print to file" choice; empty leaves the dialog's own.
    QString outputFile;
};

class PrintService
{
public:
    enum class Outcome { Printed, Cancelled };

    virtual ~PrintService() = default;
    // Shows the system's print dialog over parent and prints the page if the user agrees; an
    // error names the printer and why it failed.
    virtual Result<Outcome> print(QWidget *parent, const PrintRequest &request) = 0;
};

#define CALVENTO_PRINT_SERVICE_IID "org.calvento2004.PrintService/1"
Q_DECLARE_INTERFACE(PrintService, CALVENTO_PRINT_SERVICE_IID)

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintServicePlugin.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

Result<PrintService::Outcome> PrintServicePlugin::print(QWidget *parent,
                                                        const PrintRequest &request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(request.documentName);
    printer.setPageSize(request.pageSize);
    printer.setPageOrientation(request.orientation);
    if (!request.outputFile.isEmpty())
        printer.setOutputFileName(request.outputFile);

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print ") + request.documentName);
    // One page: a range or a page count would only confuse.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return Result<Outcome>::success(Outcome::Cancelled);

    const QString printerName =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Result<Outcome>::failure(
            QStringLiteral("The printer %1 could not start printing.").arg(printerName));
    }
    if (request.paintPage)
        request.paintPage(painter, printer.pageLayout().paintRectPixels(printer.resolution()));
    if (!painter.end()) {
        return Result<Outcome>::failure(
            QStringLiteral("The printer %1 could not finish the page.").arg(printerName));
    }
    return Result<Outcome>::success(Outcome::Printed);
}

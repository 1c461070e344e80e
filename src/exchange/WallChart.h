// SPDX-License-Identifier: GPL-3.0-or-later
// The fan's tournament on one landscape page: the four groups with every fixture (kick-off on
// the user's clock, score, venue) and their standings, and the bracket from the quarter-finals to
// the champion, in the program's colours with its flags. The page is drawn with QPainter, so the
// same drawing goes to a PDF file (text stays text, its fonts embedded) and to a printer.
#pragma once

#include "core/AppPaths.h"
#include "core/Result.h"
#include "exchange/TournamentSnapshot.h"

#include <QByteArray>
#include <QDate>
#include <QPageSize>
#include <QRectF>
#include <QString>

class QPainter;

struct WallChartOptions
{
    int timeShift = 0; // hours added to every stored kick-off
    QString zoneLabel; // what the times are called: "UTC+8", or the picked zone
    QDate madeOn;      // printed in the foot of the page
};

class WallChart
{
public:
    enum class Paper { A3, A4 };

    static QPageSize pageSize(Paper paper);

    // Draws the page into target, in the painter's own units; the drawing keeps its shape and
    // is centred when target has another one.
    static void paint(QPainter &painter, const QRectF &target, const TournamentSnapshot &snapshot,
                      const WallChartOptions &options, const AppPaths &paths);

    // The page as a PDF document. Needs the Gui application (fonts).
    static Result<QByteArray> pdf(const TournamentSnapshot &snapshot,
                                  const WallChartOptions &options, const AppPaths &paths,
                                  Paper paper);
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways the fan's tournament leaves the program: the results as Football.TXT, the
// fixtures as an iCalendar file and the wall chart as a PDF. Each reads the tournament as the
// windows show it and writes its file whole or not at all; an error names the file and why.
#pragma once

#include "core/AppSettings.h"
#include "core/Result.h"
#include "core/TournamentStorage.h"
#include "exchange/TournamentSnapshot.h"
#include "exchange/WallChart.h"

#include <QString>

class TournamentExport
{
public:
    explicit TournamentExport(TournamentStorage storage = TournamentStorage(),
                              AppSettings settings = AppSettings());

    Status writeResults(const QString &path) const;
    Status writeCalendar(const QString &path) const;
    // Needs the Gui application (fonts).
    Status writeWallChart(const QString &path, WallChart::Paper paper) const;

    Result<TournamentSnapshot> snapshot() const;
    // Kick-offs on the user's clock, named after the zone picked, dated today.
    WallChartOptions wallChartOptions() const;
    const AppPaths &paths() const { return m_storage.paths(); }

private:
    Status write(const QString &path, const Result<QByteArray> &bytes) const;

    TournamentStorage m_storage;
    AppSettings m_settings;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's terminal modes: import or export the results, export the calendar or the wall
// chart, then end, with no window. Any other argument list starts the program as usual, with
// Qt's own options ("-platform offscreen") left to Qt.
#pragma once

#include "exchange/WallChart.h"

#include <QString>
#include <QStringList>

class CommandLine
{
public:
    enum class Mode {
        Program, // no terminal mode asked for: the windows start
        Help,
        ImportResults,
        ExportResults,
        ExportCalendar,
        ExportWallChart,
        Invalid, // a terminal option, but not a usable line: error() says why
    };

    // The arguments after the program's name.
    static CommandLine parse(const QStringList &arguments);
    static CommandLine parse(int argc, const char *const *argv);

    Mode mode() const { return m_mode; }
    const QString &file() const { return m_file; }
    WallChart::Paper paper() const { return m_paper; }
    const QString &error() const { return m_error; }

    static QString usage();

private:
    Mode m_mode = Mode::Program;
    QString m_file;
    WallChart::Paper m_paper = WallChart::Paper::A3;
    QString m_error;
};

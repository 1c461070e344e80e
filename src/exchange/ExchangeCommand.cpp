// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeCommand.h"

#include "exchange/ResultsImport.h"
#include "exchange/RunningLock.h"
#include "exchange/TournamentExport.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

int failed(QTextStream &err, const QString &message)
{
    err << "calvento: " << message << Qt::endl;
    return kFailed;
}

} // namespace

int ExchangeCommand::run(int argc, char *argv[], const CommandLine &commandLine)
{
    // The wall chart measures and embeds fonts, which takes the Gui application; on the
    // offscreen platform it needs no display. The other modes need Qt Core alone.
    std::unique_ptr<QCoreApplication> app;
    char offscreenName[] = "-platform";
    char offscreenValue[] = "offscreen";
    char *guiArguments[] = {argc > 0 ? argv[0] : offscreenName, offscreenName, offscreenValue,
                            nullptr};
    int guiArgc = 3;
    if (commandLine.mode() == CommandLine::Mode::ExportWallChart)
        app = std::make_unique<QGuiApplication>(guiArgc, guiArguments);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Calvento 2004"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    return execute(commandLine, out, err);
}

int ExchangeCommand::execute(const CommandLine &commandLine, QTextStream &out, QTextStream &err)
{
    const QString &file = commandLine.file();
    switch (commandLine.mode()) {
    case CommandLine::Mode::Program:
    case CommandLine::Mode::Invalid:
        err << "calvento: " << commandLine.error() << "\n\n" << CommandLine::usage();
        err.flush();
        return kUsage;
    case CommandLine::Mode::Help:
        out << CommandLine::usage();
        out.flush();
        return 0;
    case CommandLine::Mode::ExportResults:
        if (const Status written = TournamentExport().writeResults(file); !written)
            return failed(err, written.error());
        out << "Wrote the results to " << file << Qt::endl;
        return 0;
    case CommandLine::Mode::ExportCalendar:
        if (const Status written = TournamentExport().writeCalendar(file); !written)
            return failed(err, written.error());
        out << "Wrote the 31 matches to " << file << Qt::endl;
        return 0;
    case CommandLine::Mode::ExportWallChart: {
        const bool a4 = commandLine.paper() == WallChart::Paper::A4;
        if (const Status written = TournamentExport().writeWallChart(file, commandLine.paper());
            !written)
            return failed(err, written.error());
        out << "Wrote the wall chart (" << (a4 ? "A4" : "A3") << ") to " << file << Qt::endl;
        return 0;
    }
    case CommandLine::Mode::ImportResults: {
        // Held to the end: a program started meanwhile waits for the import.
        const Result<RunningLock::Exclusive> alone = RunningLock::takeExclusive();
        if (!alone)
            return failed(err, QStringLiteral("Nothing was imported. ") + alone.error());
        const Result<ResultsImport::Done> done = ResultsImport().run(file);
        if (!done)
            return failed(err, done.error());
        out << "The results before the import are kept in " << done.value().backupPath << '\n';
        out << "Imported " << done.value().listed << " matches from " << file << '.';
        if (!done.value().champion.isEmpty())
            out << " Champion: " << done.value().champion << '.';
        out << Qt::endl;
        return 0;
    }
    }
    return kUsage;
}

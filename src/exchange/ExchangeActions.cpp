// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeActions.h"

#include "exchange/FileChooser.h"
#include "exchange/PrintModule.h"
#include "exchange/PrintService.h"
#include "exchange/ResultsImport.h"
#include "exchange/RunningLock.h"
#include "exchange/TournamentExport.h"
#include "ui/MessageBox.h"

#include <QDir>
#include <QMenu>
#include <QPointer>

namespace {

QString inHome(const QString &name)
{
    return QDir::home().filePath(name);
}

void tellWritten(QWidget *parent, const Status &written, const QString &what, const QString &path)
{
    if (!written)
        MessageBox::warning(parent, written.error());
    else
        MessageBox::information(parent, QStringLiteral("%1 written to %2.").arg(what, path));
}

} // namespace

ExchangeActions::ExchangeActions(RunningLock &running, QObject *parent)
    : QObject(parent)
    , m_running(running)
{
}

void ExchangeActions::offerExports(QWidget *parent, const QPoint &at)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("exportMenu"));
    menu->setAccessibleName(QStringLiteral("Export the tournament"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> owner(parent);
    const struct
    {
        const char *name;
        const char *text;
        void (ExchangeActions::*action)(QWidget *);
    } items[] = {
        {"exportResults", "Results as Football.TXT\u2026", &ExchangeActions::exportResults},
        {"exportCalendar", "Fixtures for your calendar (iCalendar)\u2026",
         &ExchangeActions::exportCalendar},
        {"exportWallChart", "Wall chart as PDF\u2026", &ExchangeActions::exportWallChart},
    };
    for (const auto &item : items) {
        QAction *action = menu->addAction(QString::fromUtf8(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, [this, owner, method = item.action] {
            if (owner)
                (this->*method)(owner);
        });
    }
    menu->popup(at);
}

void ExchangeActions::exportResults(QWidget *parent)
{
    const FileChooser::Choice choice =
        FileChooser::choose(parent, {true,
                                     QStringLiteral("Export the results"),
                                     inHome(QStringLiteral("euro2004.txt")),
                                     {QStringLiteral("Football.TXT (*.txt)")},
                                     QStringLiteral("txt")});
    if (choice.path.isEmpty())
        return;
    tellWritten(parent, TournamentExport().writeResults(choice.path),
                QStringLiteral("The results were"), choice.path);
}

void ExchangeActions::exportCalendar(QWidget *parent)
{
    const FileChooser::Choice choice =
        FileChooser::choose(parent, {true,
                                     QStringLiteral("Export the fixtures to your calendar"),
                                     inHome(QStringLiteral("euro2004.ics")),
                                     {QStringLiteral("iCalendar (*.ics)")},
                                     QStringLiteral("ics")});
    if (choice.path.isEmpty())
        return;
    tellWritten(parent, TournamentExport().writeCalendar(choice.path),
                QStringLiteral("The 31 matches were"), choice.path);
}

void ExchangeActions::exportWallChart(QWidget *parent)
{
    const QString a3 = QStringLiteral("Wall chart, A3 landscape (*.pdf)");
    const QString a4 = QStringLiteral("Wall chart, A4 landscape (*.pdf)");
    const FileChooser::Choice choice =
        FileChooser::choose(parent, {true,
                                     QStringLiteral("Export the wall chart"),
                                     inHome(QStringLiteral("euro2004-wallchart.pdf")),
                                     {a3, a4},
                                     QStringLiteral("pdf")});
    if (choice.path.isEmpty())
        return;
    const WallChart::Paper paper =
        choice.filter == a4 ? WallChart::Paper::A4 : WallChart::Paper::A3;
    tellWritten(parent, TournamentExport().writeWallChart(choice.path, paper),
                QStringLiteral("The wall chart was"), choice.path);
}

void ExchangeActions::printWallChart(QWidget *parent)
{
    const TournamentExport exporter;
    const Result<TournamentSnapshot> snapshot = exporter.snapshot();
    if (!snapshot) {
        MessageBox::warning(parent, QStringLiteral("The wall chart cannot be printed: ") +
                                        snapshot.error());
        return;
    }
    const Result<PrintService *> module = PrintModule::load(PrintModule::path());
    if (!module) {
        MessageBox::warning(parent,
                            QStringLiteral("The wall chart cannot be printed.\n") + module.error());
        return;
    }
    const WallChartOptions options = exporter.wallChartOptions();
    const AppPaths paths = exporter.paths();
    PrintRequest request;
    request.documentName = QStringLiteral("Euro 2004 wall chart");
    request.pageSize = WallChart::pageSize(WallChart::Paper::A3);
    request.paintPage = [&](QPainter &painter, const QRectF &page) {
        WallChart::paint(painter, page, snapshot.value(), options, paths);
    };
    const Result<PrintService::Outcome> printed = module.value()->print(parent, request);
    if (!printed)
        MessageBox::warning(parent, printed.error());
}

void ExchangeActions::importResults(QWidget *parent)
{
    const FileChooser::Choice choice = FileChooser::choose(
        parent, {false,
                 QStringLiteral("Import results"),
                 QDir::homePath(),
                 {QStringLiteral("Football.TXT (*.txt)"), QStringLiteral("All files (*)")},
                 QString()});
    if (choice.path.isEmpty())
        return;
    const ResultsImport import;
    // A file that is not this tournament is refused before anything is asked.
    if (const Result<TournamentScores> readable = import.read(choice.path); !readable) {
        MessageBox::warning(parent, QStringLiteral("Nothing was imported. ") + readable.error());
        return;
    }
    const Result<bool> typed = import.hasTypedResults();
    if (!typed) {
        MessageBox::warning(parent, typed.error());
        return;
    }
    if (typed.value() &&
        MessageBox::question(parent,
                             QStringLiteral("Import the results of %1?\n\nThey replace every "
                                            "result typed so far, which are kept in a backup "
                                            "file first.")
                                 .arg(choice.path)) != MessageBox::Answer::Yes)
        return;

    Result<ResultsImport::Done> done = Result<ResultsImport::Done>::failure(QString());
    {
        const Result<RunningLock::Exclusive> alone = RunningLock::takeExclusive(&m_running);
        if (!alone) {
            MessageBox::warning(parent, QStringLiteral("Nothing was imported. ") + alone.error());
            return;
        }
        done = import.run(choice.path);
    }
    if (!done) {
        MessageBox::warning(parent, done.error());
        return;
    }
    QString text =
        QStringLiteral("Imported %1 matches from %2.").arg(done.value().listed).arg(choice.path);
    if (!done.value().champion.isEmpty())
        text += QStringLiteral(" Champion: %1.").arg(done.value().champion);
    text += QStringLiteral("\n\nThe results before are kept in %1.").arg(done.value().backupPath);
    MessageBox::information(parent, text);
    Q_EMIT tournamentReplaced();
}

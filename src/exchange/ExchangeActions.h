// SPDX-License-Identifier: GPL-3.0-or-later
// What the schedule's export, print and import pictures do: the system's file and print dialogs,
// the confirmation before typed results are replaced, and a message naming the file when
// something fails. The work itself is TournamentExport's and ResultsImport's.
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;
class RunningLock;

class ExchangeActions : public QObject
{
    Q_OBJECT

public:
    // running: the program's own hold, which an import steps out of while it works.
    explicit ExchangeActions(RunningLock &running, QObject *parent = nullptr);

    // The export picture's menu, at a point on the screen: results, calendar or wall chart.
    void offerExports(QWidget *parent, const QPoint &at);
    void exportResults(QWidget *parent);
    void exportCalendar(QWidget *parent);
    void exportWallChart(QWidget *parent);
    void printWallChart(QWidget *parent);
    void importResults(QWidget *parent);

Q_SIGNALS:
    // The results on disk are new: every window showing them must read them again.
    void tournamentReplaced();

private:
    RunningLock &m_running;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// What the schedule and the three knockout windows share: a frameless window of the stage set on
// its picture, its fixture rows (the stadium link, the report and game pictures and the hand-overs
// behind them, the score boxes), the kick-off on the user's clock, and the lock of the boxes with
// the unlock offered beside them.
#pragma once

#include "core/Catalogue.h"
#include "core/Result.h"
#include "core/TournamentStorage.h"
#include "stages/StageFixtureRow.h"
#include "time/clsRegionalSettings.h"

#include "ui/WindowFrame.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QWidget>

struct HandOver;
class QLabel;
class QPushButton;

class StageWindow : public QWidget
{
    Q_OBJECT

public:
    // The window's own picture; the knockout windows take the schedule's.
    const QImage &background() const { return m_background; }
    WindowFrame *frame() const { return m_frame; }

Q_SIGNALS:
    // The hand-over members of the named window are set; the receiver opens it.
    void stadiumRequested();
    void reportRequested();
    void gameRequested();

protected:
    // setup: the frame's title, size, picture and place.
    StageWindow(HandOver &handOver, const WindowFrame::Setup &setup, const QString &name,
                QWidget *parent);

    // Wires the row's stadium link, pictures and score boxes; rows are numbered as added.
    void addRow(const StageFixtureRow &row);
    // The stage a fixture's report belongs to.
    virtual Stage stageOf(int fixture) const = 0;
    // The fixture as its file stores it, read again: the game takes its stadium and hour.
    virtual Result<Fixture> storedFixture(int fixture) const = 0;
    // A key changed a box of the fixture.
    virtual void scoreTyped(int fixture) = 0;

    // Shows the stored kick-off of the row on the user's clock.
    void showKickoff(int fixture, const QString &stored);
    // Names the row's boxes and pictures after its sides and day, as they are shown now: call
    // whenever either changes.
    void nameRow(int fixture);
    // The unlock button and its label, shown while the stage is locked.
    void setUnlock(QPushButton *button, QLabel *label);
    void setBoxesEnabled(bool enabled);
    void showUnlock(bool shown);

    HandOver &m_handOver;
    QImage m_background;
    WindowFrame *m_frame = nullptr;
    clsRegionalSettings m_regional;
    QList<StageFixtureRow> m_rows;
    QList<QDate> m_days; // the day of each row's kick-off, as shown
    QPushButton *m_unlock = nullptr;
    QLabel *m_unlockLabel = nullptr;

private:
    QString kickoffText(const QString &stored) const;
    QString matchName(int fixture) const;
    void openStadium(int fixture);
    void openReport(int fixture);
    void handToGame(int fixture);
};

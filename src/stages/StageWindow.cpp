// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/StageWindow.h"

#include "core/HandOver.h"
#include "stages/ReportOpener.h"
#include "stages/ScoreBox.h"
#include "stages/StageControls.h"
#include "ui/AppFonts.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/WindowFrame.h"

#include <QLabel>
#include <QPushButton>

StageWindow::StageWindow(HandOver &handOver, const QImage &background, const QSize &size,
                         const QString &name, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_handOver(handOver)
    , m_background(background)
{
    AppFonts::install();
    setObjectName(name);
    m_frame = WindowFrame::attach(this, {name, size, background});
}

void StageWindow::addRow(const StageFixtureRow &row)
{
    const int fixture = int(m_rows.size());
    m_rows.append(row);
    for (ScoreBox *box : {row.homeScore, row.awayScore})
        connect(box, &ScoreBox::scoreTyped, this, [this, fixture] { scoreTyped(fixture); });
    connect(row.stadium, &PictureButton::clicked, this, [this, fixture] { openStadium(fixture); });
    connect(row.report, &PictureButton::clicked, this, [this, fixture] { openReport(fixture); });
    connect(row.game, &PictureButton::clicked, this, [this, fixture] { handToGame(fixture); });
}

QString StageWindow::kickoffText(const QString &stored) const
{
    return StageControls::kickoffText(stored, m_handOver.timeZone.diferencia, m_regional);
}

void StageWindow::setUnlock(QPushButton *button, QLabel *label)
{
    m_unlock = button;
    m_unlockLabel = label;
}

void StageWindow::setBoxesEnabled(bool enabled)
{
    for (StageFixtureRow &row : m_rows) {
        row.homeScore->setEnabled(enabled);
        row.awayScore->setEnabled(enabled);
    }
}

void StageWindow::showUnlock(bool shown)
{
    if (m_unlock)
        m_unlock->setVisible(shown);
    if (m_unlockLabel)
        m_unlockLabel->setVisible(shown);
}

void StageWindow::openStadium(int fixture)
{
    m_handOver.stadium.stadium = m_rows.at(fixture).stadium->text();
    Q_EMIT stadiumRequested();
}

void StageWindow::openReport(int fixture)
{
    const StageFixtureRow &row = m_rows.at(fixture);
    if (!ReportOpener::prepare(m_handOver.matchReport, row.homeTeam->text(), row.awayTeam->text(),
                               row.stadium->text(), stageOf(fixture))) {
        MessageBox::information(this, ReportOpener::missingReportMessage());
        return;
    }
    Q_EMIT reportRequested();
}

void StageWindow::handToGame(int fixture)
{
    const Result<Fixture> stored = storedFixture(fixture);
    if (!stored) {
        MessageBox::warning(this, stored.error());
        return;
    }
    GameLauncherHandOver &out = m_handOver.gameLauncher;
    out.WCEQUIPO1 = m_rows.at(fixture).homeTeam->text();
    out.WCEQUIPO2 = m_rows.at(fixture).awayTeam->text();
    out.WCStadium = stored.value().stadium;
    // "dd/mm hh:nn": the hour as stored, on the tournament's clock.
    out.WCTime = stored.value().kickoff.mid(6, 2);
    Q_EMIT gameRequested();
}

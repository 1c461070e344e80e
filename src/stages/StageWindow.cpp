// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/StageWindow.h"

#include "core/Clock.h"
#include "core/HandOver.h"
#include "stages/ReportOpener.h"
#include "stages/ScoreBox.h"
#include "stages/StageControls.h"
#include "time/KickoffTime.h"
#include "ui/AppFonts.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/WindowFrame.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

StageWindow::StageWindow(HandOver &handOver, const WindowFrame::Setup &setup, const QString &name,
                         QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_handOver(handOver)
    , m_background(setup.background)
{
    AppFonts::install();
    setObjectName(name);
    m_frame = WindowFrame::attach(this, setup);
    StageControls::setWindowColours(this);
}

void StageWindow::addRow(const StageFixtureRow &row)
{
    const int fixture = int(m_rows.size());
    m_rows.append(row);
    m_days.append(QDate());
    nameRow(fixture);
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

void StageWindow::showKickoff(int fixture, const QString &stored)
{
    m_rows[fixture].kickoff->setText(kickoffText(stored));
    const std::optional<QDateTime> when = KickoffTime::englishdate(stored, Clock::today().year());
    // The day as the label shows it: the shift can move the match across midnight.
    m_days[fixture] =
        when ? when->addSecs(qint64(m_handOver.timeZone.diferencia) * 3600).date() : QDate();
    nameRow(fixture);
}

namespace {

// A side as it is read out; empty for none, as a pairing of two sides not known yet (" or ").
QString spokenSide(const QLabel *side)
{
    const QString text = side->text().trimmed();
    return QString(side->text()).remove(QStringLiteral(" or ")).trimmed().isEmpty() ? QString()
                                                                                    : text;
}

} // namespace

QString StageWindow::matchName(int fixture) const
{
    const StageFixtureRow &row = m_rows.at(fixture);
    const QString home = spokenSide(row.homeTeam);
    const QString away = spokenSide(row.awayTeam);
    if (home.isEmpty() || away.isEmpty())
        return QStringLiteral("match %1").arg(fixture + 1);
    return QStringLiteral("%1 against %2").arg(home, away);
}

void StageWindow::nameRow(int fixture)
{
    const StageFixtureRow &row = m_rows.at(fixture);
    const QString match = matchName(fixture);
    const QDate day = m_days.at(fixture);
    const QString when = day.isValid()
                             ? QStringLiteral(", ") +
                                   QLocale(QLocale::English).toString(day, QStringLiteral("d MMMM"))
                             : QString();
    const QString home = spokenSide(row.homeTeam);
    const QString away = spokenSide(row.awayTeam);
    if (home.isEmpty() || away.isEmpty()) {
        row.homeScore->setAccessibleName(QStringLiteral("Home goals, ") + match + when);
        row.awayScore->setAccessibleName(QStringLiteral("Away goals, ") + match + when);
    } else {
        row.homeScore->setAccessibleName(QStringLiteral("%1 goals against %2").arg(home, away) +
                                         when);
        row.awayScore->setAccessibleName(QStringLiteral("%1 goals against %2").arg(away, home) +
                                         when);
    }
    const QString stadium = row.stadium->text().trimmed();
    row.stadium->setAccessibleName(
        QStringLiteral("Stadium information, ") + match +
        (stadium.isEmpty() ? QString() : QStringLiteral(": ") + stadium));
    row.report->setAccessibleName(QStringLiteral("Match report, ") + match);
    row.game->setAccessibleName(QStringLiteral("Play ") + match + QStringLiteral(" in the game"));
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/KnockoutStageWindow.h"

#include "core/Clock.h"
#include "core/HandOver.h"
#include "stages/ReportOpener.h"
#include "stages/StageArt.h"
#include "stages/StageControls.h"
#include "time/KickoffTime.h"
#include "ui/AppFonts.h"
#include "ui/DesktopHints.h"
#include "ui/MessageBox.h"
#include "ui/SharedArt.h"

#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

KnockoutStageWindow::KnockoutStageWindow(HandOver &handOver, const QImage &background,
                                         const QSize &size, const QString &name, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_handOver(handOver)
    , m_background(background)
    , m_backgroundPixmap(QPixmap::fromImage(background))
{
    AppFonts::install();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowIcon(SharedArt::programIcon());
    setFixedSize(size);
    DesktopHints::keepOffTaskbar(this);
}

std::optional<QDateTime> KnockoutStageWindow::englishdate(const QString &spanishdate)
{
    return KickoffTime::englishdate(spanishdate, Clock::today().year());
}

void KnockoutStageWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_backgroundPixmap.isNull()) {
        painter.fillRect(rect(), QColor(0x17, 0x4d, 0x2c));
        return;
    }
    // The schedule's picture at its own scale, with its bottom edge brought up to this shorter
    // window so the frame closes; stretching it would squash its lines.
    constexpr int kEdge = 12;
    const int body = qMax(0, height() - kEdge);
    painter.drawPixmap(QPoint(0, 0), m_backgroundPixmap, QRect(0, 0, width(), body));
    painter.drawPixmap(QPoint(0, body), m_backgroundPixmap,
                       QRect(0, m_backgroundPixmap.height() - kEdge, width(), kEdge));
}

QList<Fixture> KnockoutStageWindow::readFixtures(Stage stage)
{
    const int count = Catalogue::stage(stage).matches;
    Result<QList<Fixture>> read =
        TournamentStorage().readKnockoutFixtures(TournamentStorage::stageFixtureName(stage), count);
    if (!read)
        m_readErrors.append(read.error());
    QList<Fixture> fixtures = read ? read.takeValue() : QList<Fixture>();
    while (fixtures.size() < count)
        fixtures.append(Fixture{});
    return fixtures;
}

QList<ScorePair> KnockoutStageWindow::readScores(Stage stage)
{
    const int count = Catalogue::stage(stage).matches;
    Result<QList<ScorePair>> read =
        TournamentStorage().readResults(TournamentStorage::stageResultsName(stage), count);
    if (!read)
        m_readErrors.append(read.error());
    QList<ScorePair> scores = read ? read.takeValue() : QList<ScorePair>();
    while (scores.size() < count)
        scores.append(ScorePair::unplayed());
    return scores;
}

void KnockoutStageWindow::tellReadFailures()
{
    const QStringList errors = std::exchange(m_readErrors, {});
    if (errors.isEmpty()) {
        m_readTold.clear();
        return;
    }
    // Every refresh re-opens the window: the same fault is told once, not on every key.
    const QString text = QStringLiteral("Some of this stage's files cannot be read; what they "
                                        "hold is shown as not played.\n") +
                         errors.join(u'\n');
    if (text == m_readTold)
        return;
    m_readTold = text;
    if (isVisible())
        MessageBox::warning(this, text);
    else
        QTimer::singleShot(0, this, [this, text] { MessageBox::warning(this, text); });
}

QString KnockoutStageWindow::kickoffText(const Fixture &fixture) const
{
    return StageControls::kickoffText(fixture.kickoff, timeShift(), m_regional);
}

int KnockoutStageWindow::timeShift() const
{
    return m_handOver.timeZone.diferencia;
}

void KnockoutStageWindow::openReport(const QString &home, const QString &away,
                                     const QString &stadium, Stage stage)
{
    if (!ReportOpener::prepare(m_handOver.matchReport, home, away, stadium, stage)) {
        MessageBox::information(this, ReportOpener::missingReportMessage());
        return;
    }
    Q_EMIT reportRequested();
}

void KnockoutStageWindow::handToGame(Stage stage, int fixture, const QString &home,
                                     const QString &away)
{
    // The fixture file is read again: the stadium and hour go to the game as stored.
    const Result<QList<Fixture>> read = TournamentStorage().readKnockoutFixtures(
        TournamentStorage::stageFixtureName(stage), Catalogue::stage(stage).matches);
    if (!read || fixture >= read.value().size()) {
        MessageBox::warning(this, read ? QStringLiteral("The fixture file is incomplete.")
                                       : read.error());
        return;
    }
    const Fixture &stored = read.value().at(fixture);
    GameLauncherHandOver &out = m_handOver.gameLauncher;
    out.WCEQUIPO1 = home;
    out.WCEQUIPO2 = away;
    out.WCStadium = stored.stadium;
    out.WCTime = stored.kickoff.mid(6, 2);
    Q_EMIT gameRequested();
}

void KnockoutStageWindow::openStadium(const QString &stadium)
{
    m_handOver.stadium.stadium = stadium;
    Q_EMIT stadiumRequested();
}

void KnockoutStageWindow::tellFailedSave(const QStringList &errors)
{
    if (errors.isEmpty() || m_opening)
        return;
    MessageBox::warning(this, QStringLiteral("The score was not saved.\n") + errors.join(u'\n'));
}

QList<KnockoutMatch> KnockoutStageWindow::sides() const
{
    QList<KnockoutMatch> sides;
    for (const StageFixtureRow &row : m_rows)
        sides.append({row.homeTeam->text(), row.awayTeam->text()});
    return sides;
}

void KnockoutStageWindow::passOnRequests(KnockoutStageWindow *later)
{
    connect(later, &KnockoutStageWindow::stadiumRequested, this,
            &KnockoutStageWindow::stadiumRequested);
    connect(later, &KnockoutStageWindow::reportRequested, this,
            &KnockoutStageWindow::reportRequested);
    connect(later, &KnockoutStageWindow::gameRequested, this, &KnockoutStageWindow::gameRequested);
}

void KnockoutStageWindow::buildUnlock(const QRect &button, const QRect &label, const QString &text)
{
    m_unlock = new QPushButton(QString(), this);
    m_unlock->setObjectName(QStringLiteral("unlock"));
    m_unlock->setGeometry(button);
    m_unlock->setCursor(SharedArt::pointer());
    m_unlock->setToolTip(text);
    m_unlock->setIcon(StageArt::unlockPicture());
    m_unlockLabel =
        StageControls::textLabel(this, text, label, AppFonts::tahoma(StageControls::kControlPoints),
                                 Qt::AlignLeft | Qt::AlignVCenter);
    m_unlockLabel->setObjectName(QStringLiteral("unlockLabel"));
    showUnlock(false);
}

void KnockoutStageWindow::buildDrawHint(const QRect &place)
{
    m_drawHint = StageControls::textLabel(this, KnockoutBracket::drawHint(), place,
                                          AppFonts::tahoma(StageControls::kControlPoints),
                                          Qt::AlignCenter, StageControls::noticeColour());
    m_drawHint->setObjectName(QStringLiteral("drawHint"));
    m_drawHint->setWordWrap(true);
    m_drawHint->hide();
}

void KnockoutStageWindow::showDrawHint()
{
    if (!m_drawHint)
        return;
    const QList<ScorePair> scores = scoresInBoxes();
    m_drawHint->setVisible(std::any_of(scores.begin(), scores.end(), &KnockoutBracket::isDrawn));
}

QList<ScorePair> KnockoutStageWindow::scoresInBoxes() const
{
    QList<ScorePair> scores;
    for (const StageFixtureRow &row : m_rows)
        scores.append({row.homeScore->text(), row.awayScore->text()});
    return scores;
}

void KnockoutStageWindow::follow(KnockoutBracket::StageState state)
{
    // More fields than the file should hold decide nothing: the window stays as it is.
    if (state != KnockoutBracket::StageState::Unchanged)
        lock(state == KnockoutBracket::StageState::Locked);
    showDrawHint();
}

void KnockoutStageWindow::lock(bool locked)
{
    m_locked = locked;
    setBoxesEnabled(!locked);
    showUnlock(locked);
}

void KnockoutStageWindow::setBoxesEnabled(bool enabled)
{
    for (StageFixtureRow &row : m_rows) {
        row.homeScore->setEnabled(enabled);
        row.awayScore->setEnabled(enabled);
    }
}

void KnockoutStageWindow::showUnlock(bool shown)
{
    if (m_unlock)
        m_unlock->setVisible(shown);
    if (m_unlockLabel)
        m_unlockLabel->setVisible(shown);
}

bool KnockoutStageWindow::dashAllBoxes()
{
    const QString dash = QStringLiteral("-");
    bool changed = false;
    for (StageFixtureRow &row : m_rows) {
        for (ScoreBox *box : {row.homeScore, row.awayScore}) {
            changed = changed || box->text() != dash;
            box->setText(dash);
        }
    }
    return changed;
}

void KnockoutStageWindow::showRowFlags()
{
    for (StageFixtureRow &row : m_rows) {
        if (row.homeFlag)
            StageControls::showFlag(row.homeFlag, row.homeTeam->text());
        if (row.awayFlag)
            StageControls::showFlag(row.awayFlag, row.awayTeam->text());
    }
}

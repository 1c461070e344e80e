// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/SemiFinalsWindow.h"

#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "stages/QuarterFinalsWindow.h"
#include "stages/ScoreBox.h"
#include "stages/StageControls.h"
#include "ui/AppFonts.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kFirstRowY = 40;
constexpr int kRowPitch = 70;

} // namespace

SemiFinalsWindow::SemiFinalsWindow(HandOver &handOver, QuarterFinalsWindow &quarterFinals)
    : KnockoutStageWindow(handOver, quarterFinals.background(), kSize,
                          QStringLiteral("SemiFinalsWindow"), &quarterFinals)
    , m_quarterFinals(quarterFinals)
{
    setWindowTitle(QStringLiteral("Semifinals"));
    buildControls();
    open();
}

void SemiFinalsWindow::buildControls()
{
    StageControls::titlePanel(this, QStringLiteral("Semifinals"), QRect(8, 4, 180, 32));

    buildUnlock(QRect(200, 10, 21, 21), QRect(227, 10, 200, 21),
                QStringLiteral("Unlock Semifinals results"));
    connect(m_unlock, &QPushButton::clicked, this, &SemiFinalsWindow::unlockClicked);
    // Beside the title too: a drawn semi-final keeps the stage open, so the unlock is hidden.
    buildDrawHint(QRect(200, 4, 392, 32));

    for (int i = 0; i < kFixtures; ++i)
        buildFixtureRow(i);
}

void SemiFinalsWindow::buildFixtureRow(int index)
{
    const int y = kFirstRowY + index * kRowPitch;
    const QFont bold = AppFonts::tahoma(StageControls::kControlPoints, true);
    StageFixtureRow row;
    const auto name = [index](const char *base) { return StageControls::indexed(base, index); };

    // Two lines high: a pairing ("Czech Republic or Denmark") wraps rather than being cut.
    row.homeTeam = StageControls::textLabel(this, {}, QRect(8, y, 128, 26), bold,
                                            Qt::AlignRight | Qt::AlignVCenter);
    row.homeTeam->setObjectName(name("homeTeam"));
    row.homeTeam->setWordWrap(true);
    row.homeFlag = new QLabel(this);
    row.homeFlag->setObjectName(name("homeFlag"));
    row.homeFlag->setGeometry(63, y + 27, 73, 41);

    row.homeScore = StageControls::scoreBox(this, name("homeScore"), QRect(144, y + 4, 25, 19));
    row.awayScore = StageControls::scoreBox(this, name("awayScore"), QRect(176, y + 4, 25, 19));

    row.awayTeam = StageControls::textLabel(this, {}, QRect(209, y, 128, 26), bold,
                                            Qt::AlignLeft | Qt::AlignVCenter);
    row.awayTeam->setObjectName(name("awayTeam"));
    row.awayTeam->setWordWrap(true);
    row.awayFlag = new QLabel(this);
    row.awayFlag->setObjectName(name("awayFlag"));
    row.awayFlag->setGeometry(209, y + 27, 73, 41);

    for (QLabel *flag : {row.homeFlag, row.awayFlag}) {
        flag->setScaledContents(true);
        flag->setFrameShape(QFrame::Box);
        flag->setLineWidth(1);
        QPalette palette = flag->palette();
        palette.setColor(QPalette::WindowText, QColor(0x10, 0x24, 0x18));
        flag->setPalette(palette);
    }

    row.kickoff = StageControls::textLabel(this, StageControls::unreadKickoff(),
                                           QRect(344, y + 4, 97, 19), bold, Qt::AlignCenter);
    row.kickoff->setObjectName(name("kickoff"));
    row.stadium =
        StageControls::stadiumLink(this, name("stadium"), QRect(448, y + 4, 74, 19), bold);
    row.report = StageControls::reportImage(this, name("report"), QPoint(530, y + 2));
    row.game = StageControls::gameImage(this, name("game"), QPoint(556, y + 3));

    m_rows.append(row);
    connectRow(row, index, Stage::SemiFinals, &SemiFinalsWindow::scoreTyped);
}

void SemiFinalsWindow::resetControls()
{
    // The state a newly created window starts in; labels and scores are all read again, and
    // setting a label to the text it shows repaints nothing.
    m_locked = false;
    showUnlock(false);
    setBoxesEnabled(true);
}

void SemiFinalsWindow::open()
{
    // Runs to the end before the event loop paints, so only its outcome reaches the screen.
    m_loaded = false;
    m_opening = true;
    resetControls();
    move(m_quarterFinals.x(), m_quarterFinals.y() + m_quarterFinals.height());

    const KnockoutBracket bracket;
    const QList<KnockoutMatch> sides = bracket.semiFinalSides(m_quarterFinals.sides());
    for (int k = 0; k < kFixtures; ++k) {
        m_rows[k].homeTeam->setText(sides.at(k).home);
        m_rows[k].awayTeam->setText(sides.at(k).away);
    }

    const QList<Fixture> fixtures = readFixtures(Stage::SemiFinals);
    const QList<ScorePair> scores = readScores(Stage::SemiFinals);
    for (int k = 0; k < kFixtures; ++k) {
        m_rows[k].stadium->setText(fixtures.at(k).stadium);
        m_rows[k].kickoff->setText(kickoffText(fixtures.at(k)));
        m_rows[k].homeScore->setText(scores.at(k).home);
        m_rows[k].awayScore->setText(scores.at(k).away);
    }

    m_loaded = true;
    const bool quartersComplete = bracket.quarterFinalsComplete();
    if (quartersComplete)
        setBoxesEnabled(true);
    for (StageFixtureRow &row : m_rows) {
        for (QLabel *flag : {row.homeFlag, row.awayFlag}) {
            StageControls::showFlag(flag, flag == row.homeFlag ? row.homeTeam->text()
                                                               : row.awayTeam->text());
            // An empty place shows no frame either.
            flag->setFrameShape(flag->pixmap().isNull() ? QFrame::NoFrame : QFrame::Box);
        }
    }
    refresh();

    if (!quartersComplete) {
        // Waiting for the quarter-finals: one save for the four boxes ends as four would.
        if (dashAllBoxes())
            scoreTyped();
        setBoxesEnabled(false);
        showUnlock(false);
    }

    const bool gamePath = !AppSettings().get(Setting::GamePath).isEmpty();
    for (StageFixtureRow &row : m_rows) {
        row.game->setVisible(gamePath && !KnockoutBracket::isPairing(row.homeTeam->text()) &&
                             !KnockoutBracket::isPairing(row.awayTeam->text()));
    }
    m_opening = false;
    tellReadFailures();
}

void SemiFinalsWindow::scoreTyped()
{
    if (!m_loaded)
        return;
    const KnockoutBracket::Outcome outcome =
        KnockoutBracket().saveSemiFinals(sides(), scoresInBoxes());
    tellFailedSave(outcome.errors);
    m_quarterFinals.reopenFinal();
    follow(outcome.state);
    takeFocusBack();
}

void SemiFinalsWindow::takeFocusBack()
{
    // The later windows sit under this one, never over it: only the focus has to come back.
    if (isVisible())
        activateWindow();
}

void SemiFinalsWindow::refresh()
{
    const KnockoutBracket::Outcome outcome =
        KnockoutBracket().refreshSemiFinals(sides(), scoresInBoxes());
    m_quarterFinals.reopenFinal();
    follow(outcome.state);
}

void SemiFinalsWindow::unlockClicked()
{
    setBoxesEnabled(true);
    showUnlock(false);
    m_locked = false;
    const QStringList errors = KnockoutBracket().unlockSemiFinals();
    if (!errors.isEmpty())
        MessageBox::warning(this,
                            QStringLiteral("The stage was not unlocked.\n") + errors.join(u'\n'));
    m_quarterFinals.reopenFinal();
    takeFocusBack();
}

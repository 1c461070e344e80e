// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/QuarterFinalsWindow.h"

#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "stages/FinalWindow.h"
#include "stages/ScoreBox.h"
#include "stages/SemiFinalsWindow.h"
#include "stages/StageControls.h"
#include "ui/AppFonts.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QSize kWindowSize(600, 177);
// The knockout windows stand this far above the schedule's top edge, so the three stacked
// windows cover about the same part of the screen as the schedule did.
constexpr int kAboveGroupStage = 67;
constexpr int kFirstRowY = 50;
constexpr int kRowPitch = 24;
const QString kGroupStage = QStringLiteral("Group Stage");
const QString kFinalStage = QStringLiteral("Final Stage");

} // namespace

QuarterFinalsWindow::QuarterFinalsWindow(HandOver &handOver, std::optional<Schedule> schedule,
                                         QWidget *parent)
    : KnockoutStageWindow(handOver, schedule ? schedule->background : SharedArt::stageBackground(),
                          kWindowSize, QStringLiteral("QuarterFinalsWindow"), parent)
{
    if (schedule)
        m_scheduleTopLeft = schedule->topLeft;
    setWindowTitle(QStringLiteral("Quarter-Finals"));
    buildControls();
    open();
}

QuarterFinalsWindow::~QuarterFinalsWindow()
{
    // The later windows belong to this one: they go with it.
    delete m_final;
    delete m_semiFinals;
}

void QuarterFinalsWindow::buildControls()
{
    const QCursor pointer = SharedArt::pointer();
    StageControls::titlePanel(this, QStringLiteral("Quarter-Finals"), QRect(8, 6, 220, 34));
    StageControls::textLabel(this, QStringLiteral("Select Stage"), QRect(290, 10, 78, 21),
                             AppFonts::tahoma(StageControls::kControlPoints),
                             Qt::AlignRight | Qt::AlignVCenter);

    m_stageList = new QComboBox(this);
    m_stageList->setObjectName(QStringLiteral("stageList"));
    m_stageList->setFont(AppFonts::tahoma(StageControls::kControlPoints));
    m_stageList->setGeometry(374, 10, 193, 21);
    m_stageList->setCursor(pointer);
    connect(m_stageList, &QComboBox::activated, this, &QuarterFinalsWindow::stageChosen);

    PictureButton *close = StageControls::closeImage(this);
    connect(close, &PictureButton::clicked, this, &QuarterFinalsWindow::closeAll);

    for (int i = 0; i < kFixtures; ++i)
        buildFixtureRow(i);

    buildUnlock(QRect(8, 150, 21, 21), QRect(35, 150, 220, 21),
                QStringLiteral("Unlock Quarter-Finals results"));
    connect(m_unlock, &QPushButton::clicked, this, &QuarterFinalsWindow::unlockClicked);
    // A drawn match keeps the stage open, so the unlock button's place is free.
    buildDrawHint(QRect(12, 150, 576, 21));
}

void QuarterFinalsWindow::buildFixtureRow(int index)
{
    const int y = kFirstRowY + index * kRowPitch;
    const QFont bold = AppFonts::tahoma(StageControls::kControlPoints, true);
    StageFixtureRow row;
    const auto name = [index](const char *base) { return StageControls::indexed(base, index); };

    row.homeTeam = StageControls::textLabel(this, {}, QRect(8, y, 89, 19), bold,
                                            Qt::AlignRight | Qt::AlignVCenter);
    row.homeTeam->setObjectName(name("homeTeam"));
    row.homeFlag = new QLabel(this);
    row.homeFlag->setObjectName(name("homeFlag"));
    row.homeFlag->setGeometry(104, y + 1, 33, 17);
    row.homeFlag->setScaledContents(true);

    row.homeScore = StageControls::scoreBox(this, name("homeScore"), QRect(144, y, 25, 19));
    row.awayScore = StageControls::scoreBox(this, name("awayScore"), QRect(176, y, 25, 19));
    row.homeScore->setEnabled(false);
    row.awayScore->setEnabled(false);

    row.awayFlag = new QLabel(this);
    row.awayFlag->setObjectName(name("awayFlag"));
    row.awayFlag->setGeometry(208, y + 1, 33, 17);
    row.awayFlag->setScaledContents(true);
    row.awayTeam = StageControls::textLabel(this, {}, QRect(248, y, 89, 19), bold,
                                            Qt::AlignLeft | Qt::AlignVCenter);
    row.awayTeam->setObjectName(name("awayTeam"));

    row.kickoff = StageControls::textLabel(this, StageControls::unreadKickoff(),
                                           QRect(344, y, 97, 19), bold, Qt::AlignCenter);
    row.kickoff->setObjectName(name("kickoff"));
    row.stadium = StageControls::stadiumLink(this, name("stadium"), QRect(448, y, 74, 19), bold);
    row.report = StageControls::reportImage(this, name("report"), QPoint(530, y - 1));
    row.game = StageControls::gameImage(this, name("game"), QPoint(556, y - 1));

    m_rows.append(row);
    connectRow(row, index, Stage::QuarterFinals, &QuarterFinalsWindow::scoreTyped);
}

void QuarterFinalsWindow::place()
{
    if (m_scheduleTopLeft) {
        move(m_scheduleTopLeft->x(), m_scheduleTopLeft->y() - kAboveGroupStage);
        return;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center().x() - width() / 2,
             screen->availableGeometry().top() + 40);
}

void QuarterFinalsWindow::open()
{
    m_loaded = false;
    m_opening = true;
    place();

    const QList<KnockoutMatch> sides = KnockoutBracket::quarterFinalSides(m_handOver.groupStage);
    for (int k = 0; k < kFixtures; ++k) {
        m_rows[k].homeTeam->setText(sides.at(k).home);
        m_rows[k].awayTeam->setText(sides.at(k).away);
    }

    m_stageList->clear();
    m_stageList->addItems({kGroupStage, kFinalStage});
    m_stageList->setCurrentIndex(1);

    const QList<Fixture> fixtures = readFixtures(Stage::QuarterFinals);
    const QList<ScorePair> scores = readScores(Stage::QuarterFinals);
    for (int k = 0; k < kFixtures; ++k) {
        m_rows[k].stadium->setText(fixtures.at(k).stadium);
        m_rows[k].kickoff->setText(kickoffText(fixtures.at(k)));
        m_rows[k].homeScore->setText(scores.at(k).home);
        m_rows[k].awayScore->setText(scores.at(k).away);
    }

    const bool groupStagePlayed = KnockoutBracket::groupStagePlayed(m_handOver.groupStage);
    if (groupStagePlayed)
        lock(KnockoutBracket().quarterFinalsComplete());
    m_loaded = true;

    showRowFlags();
    refresh();

    if (!groupStagePlayed) {
        // The placings are provisional: nothing of the knockout stage can stand yet. One save
        // for the eight boxes leaves the files and keys as eight single saves would.
        if (dashAllBoxes())
            scoreTyped();
        setBoxesEnabled(false);
        showUnlock(false);
    }

    m_gameImagesShown = !AppSettings().get(Setting::GamePath).isEmpty();
    for (StageFixtureRow &row : m_rows)
        row.game->setVisible(m_gameImagesShown);
    m_opening = false;
    tellReadFailures();
}

SemiFinalsWindow *QuarterFinalsWindow::semiFinalsWindow() const
{
    return m_semiFinals;
}

FinalWindow *QuarterFinalsWindow::finalWindow() const
{
    return m_final;
}

void QuarterFinalsWindow::scoreTyped()
{
    if (!m_loaded)
        return;
    KnockoutBracket bracket;
    const KnockoutBracket::Outcome outcome = bracket.saveQuarterFinals(sides(), scoresInBoxes());
    tellFailedSave(outcome.errors);
    reopenLaterWindows();
    follow(outcome.state);
}

void QuarterFinalsWindow::refresh()
{
    const KnockoutBracket::Outcome outcome =
        KnockoutBracket().refreshQuarterFinals(sides(), scoresInBoxes());
    reopenLaterWindows();
    follow(outcome.state);
}

void QuarterFinalsWindow::reopenLaterWindows()
{
    // The semi-finals re-open the final from their own refresh.
    if (m_semiFinals) {
        m_semiFinals->open();
    } else {
        m_semiFinals = new SemiFinalsWindow(m_handOver, *this);
        passOnRequests(m_semiFinals);
        m_semiFinals->show();
    }
    if (!m_final)
        reopenFinal();
    m_final->show();
    // The later windows sit under this one, never over it: only the focus has to come back.
    if (isVisible())
        activateWindow();
}

void QuarterFinalsWindow::reopenFinal()
{
    if (m_final) {
        m_final->open();
        return;
    }
    m_final = new FinalWindow(m_handOver, *this);
    passOnRequests(m_final);
    m_final->show();
}

void QuarterFinalsWindow::unlockClicked()
{
    setBoxesEnabled(true);
    showUnlock(false);
    m_locked = false;
    const QStringList errors = KnockoutBracket().unlockQuarterFinals();
    if (!errors.isEmpty())
        MessageBox::warning(this,
                            QStringLiteral("The stage was not unlocked.\n") + errors.join(u'\n'));
    reopenLaterWindows();
}

void QuarterFinalsWindow::stageChosen(int index)
{
    if (m_stageList->itemText(index) != kGroupStage)
        return;
    delete m_final;
    delete m_semiFinals;
    hide();
    // Shown again, the list names the stage on screen.
    m_stageList->setCurrentIndex(1);
    Q_EMIT groupStageRequested();
}

void QuarterFinalsWindow::closeAll()
{
    // The schedule stays hidden; the main window's menu brings it back.
    delete m_final;
    delete m_semiFinals;
    close();
}

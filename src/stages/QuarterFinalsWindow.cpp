// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/QuarterFinalsWindow.h"

#include "stages/ScoreBox.h"
#include "stages/StageControls.h"
#include "ui/AppFonts.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/SpokenComboName.h"
#include "ui/WindowFrame.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr int kFirstRowY = 50;
constexpr int kRowPitch = 24;
const QString kGroupStage = QStringLiteral("Group Stage");
const QString kFinalStage = QStringLiteral("Final Stage");

} // namespace

QuarterFinalsWindow::QuarterFinalsWindow(HandOver &handOver, KnockoutModel &model,
                                         const QImage &background, QWidget *parent)
    : KnockoutStageWindow(handOver, model, KnockoutRound::QuarterFinals, background, kSize,
                          QStringLiteral("QuarterFinalsWindow"), QStringLiteral("Quarter-Finals"),
                          parent)
{
    buildControls();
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
    // Before its entries: a screen reader is told of them, and keeps what it was told first.
    SpokenComboName::give(m_stageList,
                          QStringLiteral("Stage shown: the group stage, or the final stage"));
    m_stageList->setFont(AppFonts::tahoma(StageControls::kControlPoints));
    m_stageList->setGeometry(374, 10, 193, 21);
    m_stageList->setCursor(pointer);
    m_stageList->addItems({kGroupStage, kFinalStage});
    m_stageList->setCurrentIndex(1);
    StageControls::setLightControlColours(m_stageList);
    connect(m_stageList, &QComboBox::activated, this, &QuarterFinalsWindow::stageChosen);

    // Closes the stack: the later windows go with it.
    frame()->addClosePicture(QRect(576, 8, 19, 19));

    for (int i = 0; i < kFixtures; ++i)
        buildFixtureRow(i);

    buildUnlock(QRect(8, 150, 21, 21), QRect(35, 150, 220, 21),
                QStringLiteral("Unlock Quarter-Finals results"));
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
    addRow(row);
}

void QuarterFinalsWindow::closeEvent(QCloseEvent *event)
{
    KnockoutStageWindow::closeEvent(event);
    Q_EMIT closing();
}

void QuarterFinalsWindow::stageChosen(int index)
{
    if (m_stageList->itemText(index) != kGroupStage)
        return;
    hide();
    // Shown again, the list names the stage on screen.
    m_stageList->setCurrentIndex(1);
    Q_EMIT groupStageRequested();
}

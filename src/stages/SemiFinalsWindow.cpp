// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/SemiFinalsWindow.h"

#include "stages/ScoreBox.h"
#include "stages/StageControls.h"
#include "ui/AppFonts.h"
#include "ui/PictureButton.h"

#include <QLabel>

namespace {

// Each match on two lines: the sides, named in full, over the quarter-finals' columns of
// flags, boxes, kick-off, stadium and pictures.
constexpr int kFirstRowY = 44;
constexpr int kRowPitch = 48;
constexpr int kSecondLine = 19;

} // namespace

SemiFinalsWindow::SemiFinalsWindow(HandOver &handOver, KnockoutModel &model,
                                   const QImage &background, QWidget *parent)
    : KnockoutStageWindow(handOver, model, KnockoutRound::SemiFinals, background, kSize,
                          QStringLiteral("SemiFinalsWindow"), QStringLiteral("Semifinals"), parent)
{
    buildControls();
}

void SemiFinalsWindow::buildControls()
{
    StageControls::titlePanel(this, QStringLiteral("Semifinals"), QRect(8, 4, 180, 32));

    buildUnlock(QRect(200, 10, 21, 21), QRect(227, 10, 200, 21),
                QStringLiteral("Unlock Semifinals results"));
    // Beside the title too: a drawn semi-final keeps the stage open, so the unlock is hidden.
    buildDrawHint(QRect(200, 4, 392, 32));

    for (int i = 0; i < kFixtures; ++i)
        buildFixtureRow(i);
}

void SemiFinalsWindow::buildFixtureRow(int index)
{
    const int y = kFirstRowY + index * kRowPitch;
    const int line = y + kSecondLine;
    const QFont bold = AppFonts::tahoma(StageControls::kControlPoints, true);
    StageFixtureRow row;
    const auto name = [index](const char *base) { return StageControls::indexed(base, index); };

    // Wide enough for a pairing ("Czech Republic or Denmark") on one line, each side ending
    // over its box.
    row.homeTeam = StageControls::textLabel(this, {}, QRect(4, y, 161, 17), bold,
                                            Qt::AlignRight | Qt::AlignVCenter);
    row.homeTeam->setObjectName(name("homeTeam"));
    row.awayTeam = StageControls::textLabel(this, {}, QRect(181, y, 161, 17), bold,
                                            Qt::AlignLeft | Qt::AlignVCenter);
    row.awayTeam->setObjectName(name("awayTeam"));

    row.homeFlag = new QLabel(this);
    row.homeFlag->setObjectName(name("homeFlag"));
    row.homeFlag->setGeometry(104, line + 1, 33, 17);
    row.homeFlag->setScaledContents(true);
    row.homeScore = StageControls::scoreBox(this, name("homeScore"), QRect(144, line, 25, 19));
    row.awayScore = StageControls::scoreBox(this, name("awayScore"), QRect(176, line, 25, 19));
    row.awayFlag = new QLabel(this);
    row.awayFlag->setObjectName(name("awayFlag"));
    row.awayFlag->setGeometry(208, line + 1, 33, 17);
    row.awayFlag->setScaledContents(true);

    row.kickoff = StageControls::textLabel(this, StageControls::unreadKickoff(),
                                           QRect(344, line, 97, 19), bold, Qt::AlignCenter);
    row.kickoff->setObjectName(name("kickoff"));
    row.stadium = StageControls::stadiumLink(this, name("stadium"), QRect(448, line, 74, 19), bold);
    row.report = StageControls::reportImage(this, name("report"), QPoint(530, line - 1));
    row.game = StageControls::gameImage(this, name("game"), QPoint(556, line - 1));
    addRow(row);
}

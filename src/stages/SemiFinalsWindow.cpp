// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/SemiFinalsWindow.h"

#include "stages/ScoreBox.h"
#include "stages/StageControls.h"
#include "ui/AppFonts.h"
#include "ui/PictureButton.h"

#include <QLabel>

namespace {

constexpr int kFirstRowY = 40;
constexpr int kRowPitch = 70;

} // namespace

SemiFinalsWindow::SemiFinalsWindow(HandOver &handOver, KnockoutModel &model,
                                   const QImage &background, QWidget *parent)
    : KnockoutStageWindow(handOver, model, KnockoutRound::SemiFinals, background, kSize,
                          QStringLiteral("SemiFinalsWindow"), parent)
{
    setWindowTitle(QStringLiteral("Semifinals"));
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
    addRow(row);
}

void SemiFinalsWindow::showFlags(StageFixtureRow &row, const KnockoutMatch &sides)
{
    KnockoutStageWindow::showFlags(row, sides);
    // An empty place shows no frame either.
    for (QLabel *flag : {row.homeFlag, row.awayFlag})
        flag->setFrameShape(flag->pixmap().isNull() ? QFrame::NoFrame : QFrame::Box);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/FinalWindow.h"

#include "core/AppPaths.h"
#include "stages/ScoreBox.h"
#include "stages/StageControls.h"
#include "ui/AnimationBackend.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/PictureButton.h"

#include <QFrame>
#include <QLabel>

namespace {

constexpr int kRowY = 50;
const QString kStadium = QStringLiteral("Stadium");

} // namespace

FinalWindow::FinalWindow(HandOver &handOver, KnockoutModel &model, const QImage &background,
                         QWidget *parent)
    : KnockoutStageWindow(handOver, model, KnockoutRound::Final, background, kSize,
                          QStringLiteral("FinalWindow"), QStringLiteral("The Final"), parent)
{
    buildControls();
}

void FinalWindow::buildControls()
{
    StageControls::titlePanel(this, QStringLiteral("The Final"), QRect(8, 4, 160, 32));
    m_message =
        StageControls::textLabel(this, QString(), QRect(176, 4, 416, 32), AppFonts::tahoma(12),
                                 Qt::AlignLeft | Qt::AlignVCenter, QColor(0xff, 0xe0, 0x7a));
    m_message->setObjectName(QStringLiteral("championMessage"));
    // A drawn final names no champion, so the hint takes the message's place.
    buildDrawHint(QRect(176, 4, 416, 32));

    const QFont team = AppFonts::tahoma(StageControls::kControlPoints, true);
    m_homeTeam = StageControls::textLabel(this, {}, QRect(8, kRowY, 168, 19), team,
                                          Qt::AlignRight | Qt::AlignVCenter);
    m_homeTeam->setObjectName(QStringLiteral("homeTeam"));
    m_homeScore =
        StageControls::scoreBox(this, QStringLiteral("homeScore1"), QRect(185, kRowY, 25, 19));
    m_awayScore =
        StageControls::scoreBox(this, QStringLiteral("awayScore1"), QRect(217, kRowY, 25, 19));
    m_homeScore->setEnabled(false);
    m_awayScore->setEnabled(false);
    m_awayTeam = StageControls::textLabel(this, {}, QRect(251, kRowY, 168, 19), team,
                                          Qt::AlignLeft | Qt::AlignVCenter);
    m_awayTeam->setObjectName(QStringLiteral("awayTeam"));

    m_homeFlag = new AnimationPlayer(this);
    m_homeFlag->setObjectName(QStringLiteral("homeFlag"));
    m_homeFlag->setGeometry(8, kRowY + 24, 168, 105);
    m_awayFlag = new AnimationPlayer(this);
    m_awayFlag->setObjectName(QStringLiteral("awayFlag"));
    m_awayFlag->setGeometry(251, kRowY + 24, 168, 105);

    // The match facts sit on a light panel of their own.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(436, kRowY, 156, 129);
    panel->setAutoFillBackground(true);
    panel->setFrameShape(QFrame::StyledPanel);
    const QColor panelColour(0xee, 0xf0, 0xe6);
    const QColor panelText(0x1d, 0x2a, 0x22);
    QPalette light = panel->palette();
    light.setColor(QPalette::Window, panelColour);
    light.setColor(QPalette::WindowText, panelText);
    // The pictures on the light panel ring their focus in dark.
    light.setColor(QPalette::Highlight, StageControls::ringOnLight());
    light.setColor(QPalette::HighlightedText, panelColour);
    panel->setPalette(light);

    m_kickoff = StageControls::textLabel(panel, StageControls::unreadKickoff(),
                                         QRect(6, 12, 144, 20), AppFonts::tahoma(9.75, true),
                                         Qt::AlignCenter, panelText, panelColour);
    m_kickoff->setObjectName(QStringLiteral("kickoff"));
    m_stadium = StageControls::stadiumLink(panel, QStringLiteral("stadium"), QRect(6, 42, 144, 20),
                                           AppFonts::tahoma(StageControls::kControlPoints, true));
    m_stadium->setAlignment(Qt::AlignCenter);
    m_report = StageControls::reportImage(panel, QStringLiteral("report"), QPoint(48, 84));
    m_game = StageControls::gameImage(panel, QStringLiteral("game"), QPoint(82, 85));

    auto *line = new QFrame(this);
    line->setGeometry(0, kSize.height() - 3, kSize.width(), 2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // The flags are animation players, not pictures: the row has no flag labels.
    StageFixtureRow row;
    row.homeTeam = m_homeTeam;
    row.homeScore = m_homeScore;
    row.awayScore = m_awayScore;
    row.awayTeam = m_awayTeam;
    row.kickoff = m_kickoff;
    row.stadium = m_stadium;
    row.report = m_report;
    row.game = m_game;
    addRow(row);
}

void FinalWindow::showRound()
{
    KnockoutStageWindow::showRound();
    m_message->setText(model().championMessage());
}

void FinalWindow::showFlags(StageFixtureRow &, const KnockoutMatch &sides)
{
    const AppPaths &paths = AppPaths::current();
    showFlagAnimation(m_homeFlag, KnockoutBracket::isUndecided(sides.home)
                                      ? paths.stuffFile(QStringLiteral("kinas.swf"))
                                      : paths.teamFlagAnimation(sides.home));
    showFlagAnimation(m_awayFlag, KnockoutBracket::isUndecided(sides.away)
                                      ? paths.stuffFile(QStringLiteral("logo.swf"))
                                      : paths.teamFlagAnimation(sides.away));
}

void FinalWindow::showFlagAnimation(AnimationPlayer *player, const QString &file)
{
    // The same flag keeps waving across re-openings instead of jumping back to its first frame.
    const QString playable = file.isEmpty() ? QString() : AnimationBackend::playableFile(file);
    if (!playable.isEmpty() && playable == player->source() && player->isPlaying())
        return;
    player->load(file);
}

KnockoutMatch FinalWindow::match() const
{
    return {m_homeTeam->text(), m_awayTeam->text()};
}

QString FinalWindow::championMessage() const
{
    return m_message->text();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The final, under the semi-finals: the two finalists with their waving flags, the score, and
// the champion named as soon as the score decides one. It has no lock of its own.
#pragma once

#include "stages/KnockoutStageWindow.h"

class AnimationPlayer;
class PictureButton;
class QLabel;
class ScoreBox;

class FinalWindow : public KnockoutStageWindow
{
    Q_OBJECT

public:
    static constexpr QSize kSize{600, 193};

    FinalWindow(HandOver &handOver, KnockoutModel &model, const QImage &background,
                QWidget *parent = nullptr);

    KnockoutMatch match() const;
    QString championMessage() const;

protected:
    // The champion's greeting while the score names one; the draw hint while it is level.
    void showRound() override;
    void showFlags(StageFixtureRow &row, const KnockoutMatch &sides) override;

private:
    void buildControls();
    void showFlagAnimation(AnimationPlayer *player, const QString &file);

    QLabel *m_message = nullptr;
    QLabel *m_homeTeam = nullptr;
    QLabel *m_awayTeam = nullptr;
    ScoreBox *m_homeScore = nullptr;
    ScoreBox *m_awayScore = nullptr;
    AnimationPlayer *m_homeFlag = nullptr;
    AnimationPlayer *m_awayFlag = nullptr;
    QLabel *m_kickoff = nullptr;
    PictureButton *m_stadium = nullptr;
    PictureButton *m_report = nullptr;
    PictureButton *m_game = nullptr;
};

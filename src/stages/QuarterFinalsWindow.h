// SPDX-License-Identifier: GPL-3.0-or-later
// The head of the knockout windows: the four quarter-finals between the group placings and their
// scores (each saved at once), the stage list and the close image of the whole set. The window
// director stacks the semi-final and final windows under it.
#pragma once

#include "stages/KnockoutStageWindow.h"

class QComboBox;

class QuarterFinalsWindow : public KnockoutStageWindow
{
    Q_OBJECT

public:
    static constexpr int kFixtures = KnockoutBracket::kQuarterFinals;
    static constexpr QSize kSize{600, 177};
    // The knockout windows stand this far above the schedule's top edge, so the three stacked
    // windows cover about the same part of the screen as the schedule did.
    static constexpr int kAboveGroupStage = 67;

    // background: the schedule's picture, which the later windows take too.
    QuarterFinalsWindow(HandOver &handOver, KnockoutModel &model, const QImage &background,
                        QWidget *parent = nullptr);

    bool gameImagesShown() const { return model().round(round()).gamePathSet; }

Q_SIGNALS:
    // "Group Stage" was picked: this window has hidden itself; the later windows should close
    // and the schedule come back on group A.
    void groupStageRequested();
    // The window is closing: the later windows go with it at once.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildFixtureRow(int index);
    void stageChosen(int index);

    QComboBox *m_stageList = nullptr;
};

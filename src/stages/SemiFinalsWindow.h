// SPDX-License-Identifier: GPL-3.0-or-later
// The two semi-finals between the quarter-final winners (a pairing such as "Sweden or
// Netherlands" while a quarter-final is undecided), stacked under the quarter-finals.
#pragma once

#include "stages/KnockoutStageWindow.h"

class SemiFinalsWindow : public KnockoutStageWindow
{
    Q_OBJECT

public:
    static constexpr int kFixtures = KnockoutBracket::kSemiFinals;
    static constexpr QSize kSize{600, 146};

    SemiFinalsWindow(HandOver &handOver, KnockoutModel &model, const QImage &background,
                     QWidget *parent = nullptr);

private:
    void buildControls();
    void buildFixtureRow(int index);
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The head of the knockout windows: the four quarter-finals between the group placings, their
// scores (each saved at once), and the semi-final and final windows stacked under it, which it
// re-opens whenever it opens or a quarter-final score changes.
#pragma once

#include "stages/KnockoutBracket.h"
#include "stages/KnockoutStageWindow.h"

#include <QImage>
#include <QPoint>
#include <QPointer>

#include <optional>

class FinalWindow;
class QComboBox;
class SemiFinalsWindow;

class QuarterFinalsWindow : public KnockoutStageWindow
{
    Q_OBJECT

public:
    static constexpr int kFixtures = KnockoutBracket::kQuarterFinals;

    // The schedule the knockout windows stand over: its picture and its top left corner.
    struct Schedule
    {
        QImage background;
        QPoint topLeft;
    };

    // Opens at once: takes the group stage's placings from the hand-over, and the schedule's
    // picture and place (without a schedule, the built-in picture in the middle of the screen),
    // and opens the later windows under it.
    QuarterFinalsWindow(HandOver &handOver, std::optional<Schedule> schedule,
                        QWidget *parent = nullptr);
    ~QuarterFinalsWindow() override;

    bool gameImagesShown() const { return m_gameImagesShown; }

    SemiFinalsWindow *semiFinalsWindow() const;
    FinalWindow *finalWindow() const;

    // Re-reads the final from its files and settings; the semi-finals call this from their own
    // refresh. Creates the window the first time.
    void reopenFinal();

Q_SIGNALS:
    // "Group Stage" was picked: the later windows are closed and this one is hidden; the
    // schedule should come back on group A.
    void groupStageRequested();

private:
    void buildControls();
    void buildFixtureRow(int index);
    void open();
    void place();

    void scoreTyped();
    void refresh();
    void reopenLaterWindows();
    void unlockClicked();
    void stageChosen(int index);
    void closeAll();

    std::optional<QPoint> m_scheduleTopLeft;
    QPointer<SemiFinalsWindow> m_semiFinals;
    QPointer<FinalWindow> m_final;
    bool m_gameImagesShown = false;
    QComboBox *m_stageList = nullptr;
};

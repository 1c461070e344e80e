// SPDX-License-Identifier: GPL-3.0-or-later
// What the three knockout windows share: the schedule's background, and one round of the
// knockout model shown and typed into. The window holds no state of the bracket: every change
// the model announces for its round is shown from the model, and every key goes to the model.
#pragma once

#include "stages/KnockoutModel.h"
#include "stages/StageWindow.h"

#include <QPixmap>

class QLabel;

class KnockoutStageWindow : public StageWindow
{
    Q_OBJECT

public:
    KnockoutModel &model() const { return m_model; }
    KnockoutRound round() const { return m_round; }
    // Every match decided: the boxes are disabled and the unlock button shown.
    bool isLocked() const { return m_model.round(m_round).locked; }
    // Home and away of each fixture row.
    QList<KnockoutMatch> sides() const { return m_model.round(m_round).sides; }

protected:
    KnockoutStageWindow(HandOver &handOver, KnockoutModel &model, KnockoutRound round,
                        const QImage &background, const QSize &size, const QString &name,
                        const QString &title, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    Stage stageOf(int fixture) const override;
    Result<Fixture> storedFixture(int fixture) const override;
    void scoreTyped(int fixture) override;

    // The unlock button and its label, hidden until the stage is complete.
    void buildUnlock(const QRect &button, const QRect &label, const QString &text);
    // Where the window says that a drawn match still needs its winner; shown only then.
    void buildDrawHint(const QRect &place);
    // The round as the model has it; a window with more to show adds it.
    virtual void showRound();
    // A row's flag pictures follow its sides; the final waves animations instead.
    virtual void showFlags(StageFixtureRow &row, const KnockoutMatch &sides);

private:
    void unlockClicked();
    void tellReadFailures();
    void takeFocusBack();

    KnockoutModel &m_model;
    KnockoutRound m_round;
    QPixmap m_backgroundPixmap; // drawn on every refresh: converted once
    QLabel *m_drawHint = nullptr;
    bool m_flagsShown = false;
    QString m_readTold; // the last read failure shown
};

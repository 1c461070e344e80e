// SPDX-License-Identifier: GPL-3.0-or-later
// What the three knockout windows share: the group stage's background, the kick-off shown on the
// user's clock, and the report, game and stadium actions of a fixture. Each window is re-opened
// whenever an earlier stage changes; open() reruns the opening on the same widget, so the
// bracket refresh neither flickers nor moves windows about.
#pragma once

#include "core/Catalogue.h"
#include "core/TournamentStorage.h"
#include "stages/KnockoutBracket.h"
#include "stages/ScoreBox.h"
#include "stages/StageFixtureRow.h"
#include "time/clsRegionalSettings.h"
#include "ui/PictureButton.h"

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <QLabel>

#include <optional>

struct HandOver;
class QPushButton;

class KnockoutStageWindow : public QWidget
{
    Q_OBJECT

public:
    // A stored kick-off ("dd/mm hh:nn") read by position, in the current year.
    static std::optional<QDateTime> englishdate(const QString &spanishdate);

    const QImage &background() const { return m_background; }
    // Off while the window is being filled in: nothing is saved then.
    bool isLoaded() const { return m_loaded; }
    // Every score entered: the boxes are disabled and the unlock button shown.
    bool isLocked() const { return m_locked; }
    // Home and away of each fixture row, as the labels show them.
    QList<KnockoutMatch> sides() const;

Q_SIGNALS:
    // The hand-over members of the named window are set; the receiver opens it.
    void stadiumRequested();
    void reportRequested();
    void gameRequested();

protected:
    KnockoutStageWindow(HandOver &handOver, const QImage &background, const QSize &size,
                        const QString &name, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;

    // The stage's fixtures and scores, padded so a short or missing file shows empty fixtures
    // and unplayed scores rather than stop the opening; what could not be read is kept for
    // tellReadFailures, which each opening calls at its end.
    QList<Fixture> readFixtures(Stage stage);
    QList<ScorePair> readScores(Stage stage);
    void tellReadFailures();

    QString kickoffText(const Fixture &fixture) const;
    int timeShift() const;
    // A save the user made that failed is told; the score stays in its box.
    void tellFailedSave(const QStringList &errors);

    // The actions behind a fixture's pictures and stadium link.
    void openReport(const QString &home, const QString &away, const QString &stadium, Stage stage);
    void handToGame(Stage stage, int fixture, const QString &home, const QString &away);
    void openStadium(const QString &stadium);
    // A later window's requests become this window's own, so whoever opens this one hears them.
    void passOnRequests(KnockoutStageWindow *later);
    // Wires a row's stadium link and pictures, and its score boxes to onScore.
    template<typename Window>
    void connectRow(const StageFixtureRow &row, int fixture, Stage stage,
                    void (Window::*onScore)());

    // The unlock button and its label, hidden until the stage is complete.
    void buildUnlock(const QRect &button, const QRect &label, const QString &text);
    // Where the window says that a drawn match still needs its winner; shown only then.
    void buildDrawHint(const QRect &place);
    // Shows or hides the draw hint for the scores in the boxes.
    void showDrawHint();

    QList<ScorePair> scoresInBoxes() const;
    // Follows a save or refresh: locked, open, or (more fields than expected) as it was.
    void follow(KnockoutBracket::StageState state);
    void lock(bool locked);
    void setBoxesEnabled(bool enabled);
    void showUnlock(bool shown);
    // Every box to "-", for a stage whose earlier stage is not finished; true when one changed.
    bool dashAllBoxes();
    void showRowFlags();

    HandOver &m_handOver;
    QImage m_background;
    QPixmap m_backgroundPixmap; // drawn on every refresh: converted once
    clsRegionalSettings m_regional;
    bool m_loaded = false;
    // The opening's own saves fail quietly: the user did not type anything.
    bool m_opening = false;
    bool m_locked = false;
    QList<StageFixtureRow> m_rows;
    QPushButton *m_unlock = nullptr;
    QLabel *m_unlockLabel = nullptr;
    QLabel *m_drawHint = nullptr;
    QStringList m_readErrors; // of the opening under way
    QString m_readTold;       // the last read failure shown
};

template<typename Window>
void KnockoutStageWindow::connectRow(const StageFixtureRow &row, int fixture, Stage stage,
                                     void (Window::*onScore)())
{
    auto *window = static_cast<Window *>(this);
    for (ScoreBox *box : {row.homeScore, row.awayScore})
        connect(box, &ScoreBox::scoreTyped, window, onScore);
    const auto current = [this, fixture] { return m_rows.at(fixture); };
    connect(row.stadium, &PictureButton::clicked, this,
            [this, current] { openStadium(current().stadium->text()); });
    connect(row.report, &PictureButton::clicked, this, [this, current, stage] {
        const StageFixtureRow r = current();
        openReport(r.homeTeam->text(), r.awayTeam->text(), r.stadium->text(), stage);
    });
    connect(row.game, &PictureButton::clicked, this, [this, current, fixture, stage] {
        handToGame(stage, fixture, current().homeTeam->text(), current().awayTeam->text());
    });
}

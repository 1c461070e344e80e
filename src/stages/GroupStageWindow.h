// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule: one group at a time with its six fixtures, kick-offs on the user's clock, the
// results as typed (each saved at once) and the group's standings. Loading a group, and every
// score typed, publishes its winner, runner-up and played count for the knockout windows.
#pragma once

#include "stages/GroupStandings.h"
#include "stages/StageWindow.h"

#include <array>

class QComboBox;

class GroupStageWindow : public StageWindow
{
    Q_OBJECT

public:
    static constexpr int kFixtures = TournamentStorage::kGroupFixtures;
    static constexpr int kTeams = TournamentStorage::kGroupTeams;

    // Reads the game path, loads all four groups (publishing each), runs the completion check
    // and shows group A.
    explicit GroupStageWindow(HandOver &handOver, QWidget *parent = nullptr);
    ~GroupStageWindow() override;

    // The group shown, "a" to "d".
    QChar groupLetter() const { return m_group; }
    // Off while a group is being filled in: nothing is saved then.
    bool isLoaded() const { return m_loaded; }
    bool scoresLocked() const { return m_scoresLocked; }
    bool gameImagesShown() const { return m_gameImagesShown; }

    // Loads a group and its flags, as picking it in the stage list does.
    void showGroup(QChar group);

    // The score boxes, disabled while the group stage is complete.
    void lockScores(bool locked);
    void showUnlockButton(bool shown);

Q_SIGNALS:
    // "Final Stage" was picked: this window has hidden itself, the quarter-finals should open.
    void finalStageRequested();
    void helpRequested();
    // The tournament out (a menu at that point on the screen), on paper, or results in.
    void exportRequested(const QPoint &at);
    void printRequested();
    void importRequested();
    // The window is closing (its close image, or after a full reset).
    void closing();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    Stage stageOf(int fixture) const override;
    Result<Fixture> storedFixture(int fixture) const override;
    void scoreTyped(int fixture) override;

private:
    struct StandingsRow
    {
        QLabel *flag = nullptr;
        QLabel *name = nullptr;
        QLabel *points = nullptr;
        QLabel *goalsFor = nullptr;
        QLabel *goalsAgainst = nullptr;
        QLabel *difference = nullptr;
        QLabel *played = nullptr;
    };

    void buildControls();
    void buildFixtureRow(int index);
    void buildStandings();
    void buildExchangePictures();

    // tell: failures to read the group's files are shown (the group is about to be seen).
    void loadGroup(QChar group, bool tell);
    void loadFixtureFlags();
    void showKickoffs();
    void stageChosen(int index);

    QList<ScorePair> scoresInBoxes() const;
    void showStandings(const GroupTable &table, bool withFlags);
    void publish(QChar group, const GroupTable &table);
    // Locks, or clears the knockout, as the result files say; a file that cannot be read is told
    // (once) and changes nothing.
    // onOpening: nothing typed yet, so a stage complete only by an older version's fields keeps
    // the knockout.
    void runCompletionCheck(bool tellUnreadable = true, bool onOpening = false);

    void unlockClicked();
    void resetClicked();
    void helpClicked();

    QChar m_group;
    QStringList m_teams;       // T1..T4 of the group shown
    QList<Fixture> m_fixtures; // its six stadiums and stored kick-offs
    bool m_loaded = false;
    bool m_scoresLocked = false;
    bool m_gameImagesShown = false;
    QString m_unreadableTold; // the last unreadable-results message shown

    QLabel *m_heading = nullptr;
    QComboBox *m_stageList = nullptr;
    std::array<StandingsRow, kTeams> m_standings;
};

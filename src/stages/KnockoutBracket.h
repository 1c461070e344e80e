// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the knockout stage, without any window: who plays whom, who goes through, which
// settings and result files each saved score rewrites, when a stage locks, and what a change
// clears further down the bracket. Knockout winners travel forward only through the settings
// store, so each window reads its sides from here when it opens.
#pragma once

#include "core/AppSettings.h"
#include "core/TournamentStorage.h"

#include <QList>
#include <QString>
#include <QStringList>

struct GroupStageHandOver;

struct KnockoutMatch
{
    QString home;
    QString away;
    bool operator==(const KnockoutMatch &) const = default;
};

// Who went through and who went out; both empty when the scores decide nothing. A knockout match
// needs a winner: a drawn score decides nothing until it is the score after extra time and
// penalties.
struct KnockoutDecision
{
    bool decided = false;
    QString winner;
    QString loser;
    bool operator==(const KnockoutDecision &) const = default;
};

class KnockoutBracket
{
public:
    static constexpr int kQuarterFinals = 4;
    static constexpr int kSemiFinals = 2;
    // Played counts of the four groups when every team has played its three matches.
    static constexpr int kGroupsPlayed = 48;

    enum class StageState {
        Open,      // a match undecided (unplayed or drawn): boxes enabled, everything later cleared
        Locked,    // every match decided: boxes disabled, unlock button shown
        Unchanged, // more fields than the file should hold, or a file that cannot be read:
                   // nothing is decided or cleared
    };
    struct Outcome
    {
        StageState state = StageState::Unchanged;
        QStringList errors; // every step ran; these failed, in order
    };

    // A1 v B2, B1 v A2, C1 v D2, D1 v C2.
    static QList<KnockoutMatch> quarterFinalSides(const GroupStageHandOver &placings);
    // Every team has played its three group matches: the quarter-final boxes may open.
    static bool groupStagePlayed(const GroupStageHandOver &placings);

    // "home or away": stands for a match whose winner is not known yet.
    static QString pairing(const KnockoutMatch &match);
    // A semi-final label still waiting for a quarter-final (its game cannot be played yet).
    static bool isPairing(const QString &label);
    // A label that names no team yet ("Winner Semifinal P1", a pairing, nothing at all).
    static bool isUndecided(const QString &label);

    // Both boxes hold a whole number.
    static bool isPlayed(const ScorePair &score);
    // Both scores typed and level: the match still needs its extra time and penalties.
    static bool isDrawn(const ScorePair &score);
    // Both scores typed, the higher value wins; a dash, a draw or a side that is no team yet
    // decides nothing.
    static KnockoutDecision decide(const KnockoutMatch &match, const ScorePair &score);
    static bool allDecided(const QList<KnockoutMatch> &sides, const QList<ScorePair> &scores);
    static QString championText(const QString &team);
    // The final's message for its score: the champion's greeting, or nothing while undecided.
    static QString championMessage(const KnockoutMatch &match, const ScorePair &score);
    // What the stage window says while a match is drawn.
    static QString drawHint();
    // enteredScores: fields of the stage's file that hold a score.
    static StageState stateFor(int enteredScores, int fields, bool allDecided);

    explicit KnockoutBracket(TournamentStorage storage = TournamentStorage(),
                             AppSettings settings = AppSettings());

    // Sides as the semi-final and final windows show them, from the settings store.
    QList<KnockoutMatch> semiFinalSides(const QList<KnockoutMatch> &quarterFinals) const;
    KnockoutMatch finalSides() const;

    // "1/8" and "semi" "Complete" read as "Yes".
    bool quarterFinalsComplete() const;
    bool semiFinalsComplete() const;

    // Score fields that hold a score in 4tos.res and semi.res; an error when the file cannot be
    // read whole.
    Result<int> quarterFinalCount() const;
    Result<int> semiFinalCount() const;
    // The stage's file holds fields an older version wrote (an empty text, a letter): its
    // opening clears nothing after it.
    bool holdsOldFields(Stage stage) const;

    // A changed score: the winners it decides, the stage's result file and the refresh. The
    // window re-opens the later windows after this returns, so they read the cleared state.
    Outcome saveQuarterFinals(const QList<KnockoutMatch> &sides, const QList<ScorePair> &scores);
    Outcome saveSemiFinals(const QList<KnockoutMatch> &sides, const QList<ScorePair> &scores);
    // The final has no lock; the champion message follows the score.
    QStringList saveFinal(const KnockoutMatch &sides, const ScorePair &score);

    // Locks the stage when every match is decided, otherwise clears what comes after it and the
    // winners of the undecided matches. `sides` and `scores` are what the stage's rows show.
    Outcome refreshQuarterFinals(const QList<KnockoutMatch> &sides, const QList<ScorePair> &scores);
    Outcome refreshSemiFinals(const QList<KnockoutMatch> &sides, const QList<ScorePair> &scores);

    // The earlier stage is not finished: every score of the stage back to "-", saved, with
    // the refresh. The boxes then stay disabled whatever the returned state says.
    Outcome clearQuarterFinals();
    Outcome clearSemiFinals();

    // Reopen a locked stage for one correction; the winners stay.
    QStringList unlockQuarterFinals();
    QStringList unlockSemiFinals();

private:
    QString pairingOf(Setting home, Setting away) const;
    void save(Setting setting, const QString &value, QStringList &errors);
    void remove(Setting setting, QStringList &errors);
    void resetFile(Stage stage, QStringList &errors);
    // The final back to dashes, and with it the champion it named.
    void resetFinal(QStringList &errors);
    void writeFile(Stage stage, const QList<ScorePair> &scores, QStringList &errors);

    TournamentStorage m_storage;
    AppSettings m_settings;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Whether every group score is in, and what that decides: the knockout results hang on the group
// results, so whenever the group stage is incomplete they are wiped. Also the two commands that act
// on the whole stage: unlocking a complete stage and resetting every result of the tournament.
#pragma once

#include "core/AppSettings.h"
#include "core/TournamentStorage.h"

#include <QStringList>

class GroupStageProgress
{
public:
    // Twelve score fields in each of the four group result files.
    static constexpr int kScoreFields = 48;

    enum class State {
        Incomplete, // fewer fields entered: boxes open, knockout data cleared
        Complete,   // every field entered: boxes locked
        Unchanged,  // more fields than the files should hold: nothing is decided
        Unreadable, // a result file is missing or damaged: nothing is decided or cleared
    };
    static State stateFor(int enteredScores);

    explicit GroupStageProgress(TournamentStorage storage = TournamentStorage(),
                                AppSettings settings = AppSettings());

    // Score fields that hold a score in the four group result files; an error naming the file
    // when one of them cannot be read whole.
    Result<int> completionCount() const;
    // Every field holds a score or an older version's empty text or letter, and at least one
    // holds the latter: complete as that version counted, not as a score counts now.
    bool completeOnlyByOldFields() const;

    // Each of these runs every step even when one fails; the failures are returned, in order.
    // A check that cannot read the results changes nothing and returns why (Unreadable).
    struct Check
    {
        State state = State::Unchanged;
        QStringList errors;
    };
    // onOpening: a stage complete only by old fields leaves the knockout as it is (the user has
    // not changed anything yet); it is incomplete all the same.
    Check checkCompletion(bool onOpening = false);
    // The stage stays complete, but the quarter-finals start over.
    QStringList unlock();
    // Every group and knockout result back to "-", every stage incomplete.
    QStringList resetAll();
    // Forgets the knockout winners and writes dash records to the knockout result files.
    QStringList resetKnockout();

private:
    void removeKnockoutWinners(QStringList &errors);
    void resetKnockoutFiles(QStringList &errors);
    void save(Setting setting, const QString &value, QStringList &errors);
    void remove(Setting setting, QStringList &errors);
    void resetFile(const QString &fileName, int records, QStringList &errors);

    TournamentStorage m_storage;
    AppSettings m_settings;
};

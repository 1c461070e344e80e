// SPDX-License-Identifier: GPL-3.0-or-later
// The knockout stage as the quarter-final, semi-final and final windows show it, without any
// window: the sides, fixtures and scores of the three rounds, which boxes take a score, which
// round is locked, and what the bracket rules change when a score is typed or a round unlocked.
// Every change is announced per round; the windows only show what is here and hand it keys.
// Knockout winners still travel forward through the settings store (KnockoutBracket), so a round
// re-read here sees exactly what a newly opened window would.
#pragma once

#include "core/HandOver.h"
#include "core/TournamentStorage.h"
#include "stages/KnockoutBracket.h"

#include <QObject>

#include <array>

enum class KnockoutRound { QuarterFinals, SemiFinals, Final };

class KnockoutModel : public QObject
{
    Q_OBJECT

public:
    struct Round
    {
        QList<KnockoutMatch> sides;
        QList<Fixture> fixtures; // padded: a short or missing file gives empty fixtures
        QList<ScorePair> scores; // padded with unplayed scores likewise
        bool boxesEnabled = false;
        bool locked = false; // every match decided
        bool unlockOffered = false;
        bool gamePathSet = false; // read when the round was last opened
        QStringList readErrors;   // what its last opening could not read
    };

    static Stage stageOf(KnockoutRound round);

    explicit KnockoutModel(const GroupStageHandOver &placings, QObject *parent = nullptr);

    // Reads the three rounds from the files and settings, applying the rules as it goes: a round
    // whose earlier stage is not finished is cleared and closed.
    void open();
    // Reads the round again, and every round after it, as a new opening would.
    void reopen(KnockoutRound from);

    const Round &round(KnockoutRound round) const;
    bool groupStagePlayed() const;
    // A level score among the round's: it still needs its extra time and penalties.
    bool hasDraw(KnockoutRound round) const;
    // The game is offered for a fixture only when its two sides are teams.
    bool gameOffered(KnockoutRound round, int match) const;
    // The champion's greeting while the final's score names one.
    QString championMessage() const;

    // The two boxes of a match as they read now: saved at once, with what follows from it.
    void setScore(KnockoutRound round, int match, const ScorePair &score);
    // A locked round taken back for a correction.
    void unlock(KnockoutRound round);

Q_SIGNALS:
    // Something the round shows may have changed.
    void changed(KnockoutRound round);
    // The round was read again; its read errors are those of this opening.
    void opened(KnockoutRound round);
    // A save or unlock the user asked for failed; the model keeps what the boxes show.
    void saveFailed(KnockoutRound round, const QStringList &errors);
    void unlockFailed(KnockoutRound round, const QStringList &errors);

private:
    Round &at(KnockoutRound round);
    void openQuarterFinals();
    void openSemiFinals();
    void openFinal();
    void save(KnockoutRound round);
    // Locked, open, or (more fields than expected, an unreadable file) as it was.
    void follow(KnockoutRound round, KnockoutBracket::StageState state);
    // Every score of the round to "-"; true when one changed.
    bool dashAll(KnockoutRound round);
    void readRound(KnockoutRound round);

    // Whether a stage is kept as an older version left it: only while the windows open.
    bool keptForOldFields(KnockoutRound round) const;

    GroupStageHandOver m_placings;
    bool m_firstOpening = false;
    std::array<Round, 3> m_rounds;
    // A round's own opening saves quietly: the user did not type anything.
    std::array<bool, 3> m_opening{};
};

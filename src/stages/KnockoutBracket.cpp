// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/KnockoutBracket.h"

#include "core/HandOver.h"
#include "stages/GroupStandings.h"

namespace {

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");
const QString kDash = QStringLiteral("-");
const QString kOr = QStringLiteral(" or ");

const Setting kQuarterWinners[] = {Setting::QuarterWinner1, Setting::QuarterWinner2,
                                   Setting::QuarterWinner3, Setting::QuarterWinner4};

struct SemiKeys
{
    Setting winner;
    Setting loser;
};
const SemiKeys kSemiKeys[] = {{Setting::SemiWinner1, Setting::SemiLoser1},
                              {Setting::SemiWinner2, Setting::SemiLoser2}};

int fieldsOf(Stage stage)
{
    return 2 * Catalogue::stage(stage).matches;
}

ScorePair scoreAt(const QList<ScorePair> &scores, qsizetype index)
{
    return index < scores.size() ? scores.at(index) : ScorePair::unplayed();
}

KnockoutMatch matchAt(const QList<KnockoutMatch> &sides, qsizetype index)
{
    return index < sides.size() ? sides.at(index) : KnockoutMatch();
}

} // namespace

QList<KnockoutMatch> KnockoutBracket::quarterFinalSides(const GroupStageHandOver &placings)
{
    return {{placings.A1, placings.B2},
            {placings.B1, placings.A2},
            {placings.C1, placings.D2},
            {placings.D1, placings.C2}};
}

bool KnockoutBracket::groupStagePlayed(const GroupStageHandOver &placings)
{
    return placings.GAMEA + placings.GAMEB + placings.GAMEC + placings.GAMED == kGroupsPlayed;
}

QString KnockoutBracket::pairing(const KnockoutMatch &match)
{
    return match.home + kOr + match.away;
}

bool KnockoutBracket::isPairing(const QString &label)
{
    return label.contains(kOr);
}

bool KnockoutBracket::isUndecided(const QString &label)
{
    return label.trimmed().isEmpty() || label.contains(QStringLiteral("Winner")) ||
           isPairing(label);
}

bool KnockoutBracket::isPlayed(const ScorePair &score)
{
    return score.isPlayed();
}

bool KnockoutBracket::isDrawn(const ScorePair &score)
{
    return isPlayed(score) &&
           GroupStandings::scoreValue(score.home) == GroupStandings::scoreValue(score.away);
}

KnockoutDecision KnockoutBracket::decide(const KnockoutMatch &match, const ScorePair &score)
{
    if (!isPlayed(score))
        return {};
    const int home = GroupStandings::scoreValue(score.home);
    const int away = GroupStandings::scoreValue(score.away);
    KnockoutDecision decision;
    if (home > away)
        decision = {true, match.home, match.away};
    else if (away > home)
        decision = {true, match.away, match.home};
    // "Portugal or England" is no team to send through.
    if (!decision.decided || isUndecided(decision.winner))
        return {};
    return decision;
}

bool KnockoutBracket::allDecided(const QList<KnockoutMatch> &sides, const QList<ScorePair> &scores)
{
    if (scores.isEmpty())
        return false;
    for (qsizetype k = 0; k < scores.size(); ++k) {
        if (!decide(matchAt(sides, k), scores.at(k)).decided)
            return false;
    }
    return true;
}

QString KnockoutBracket::championText(const QString &team)
{
    return QStringLiteral("Congratulations ") + team + QStringLiteral(", Euro 2004 Champions.");
}

QString KnockoutBracket::championMessage(const KnockoutMatch &match, const ScorePair &score)
{
    const KnockoutDecision decision = decide(match, score);
    return decision.decided ? championText(decision.winner) : QString();
}

QString KnockoutBracket::drawHint()
{
    // The boxes take one character each, so the example is what the user types.
    return QStringLiteral("A draw needs a winner: type the score after extra time and penalties "
                          "(2-2, 4-3 on penalties: 6 and 5).");
}

KnockoutBracket::StageState KnockoutBracket::stateFor(int enteredScores, int fields,
                                                      bool allDecided)
{
    if (enteredScores > fields)
        return StageState::Unchanged;
    return enteredScores == fields && allDecided ? StageState::Locked : StageState::Open;
}

KnockoutBracket::KnockoutBracket(TournamentStorage storage, AppSettings settings)
    : m_storage(std::move(storage))
    , m_settings(settings)
{
}

QList<KnockoutMatch>
KnockoutBracket::semiFinalSides(const QList<KnockoutMatch> &quarterFinals) const
{
    const auto label = [&](Setting winner, qsizetype quarter) {
        const KnockoutMatch match =
            quarter < quarterFinals.size() ? quarterFinals.at(quarter) : KnockoutMatch();
        return m_settings.get(winner, pairing(match));
    };
    return {{label(Setting::QuarterWinner1, 0), label(Setting::QuarterWinner3, 2)},
            {label(Setting::QuarterWinner2, 1), label(Setting::QuarterWinner4, 3)}};
}

KnockoutMatch KnockoutBracket::finalSides() const
{
    // Anything but "Yes" (absent, "No", a stray spelling) still waits for the quarter-finals.
    if (!quarterFinalsComplete())
        return {QStringLiteral("Winner Semifinal P1"), QStringLiteral("Winner Semifinal P2")};
    return {m_settings.get(Setting::SemiWinner1,
                           pairingOf(Setting::QuarterWinner1, Setting::QuarterWinner3)),
            m_settings.get(Setting::SemiWinner2,
                           pairingOf(Setting::QuarterWinner2, Setting::QuarterWinner4))};
}

bool KnockoutBracket::quarterFinalsComplete() const
{
    return m_settings.get(Setting::QuartersComplete, kNo) == kYes;
}

bool KnockoutBracket::semiFinalsComplete() const
{
    return m_settings.get(Setting::SemisComplete, kNo) == kYes;
}

Result<int> KnockoutBracket::quarterFinalCount() const
{
    return m_storage.countEnteredScores(
        {TournamentStorage::stageResultsName(Stage::QuarterFinals)});
}

Result<int> KnockoutBracket::semiFinalCount() const
{
    return m_storage.countEnteredScores({TournamentStorage::stageResultsName(Stage::SemiFinals)});
}

bool KnockoutBracket::holdsOldFields(Stage stage) const
{
    const Result<int> old = m_storage.countOldFields({TournamentStorage::stageResultsName(stage)});
    return old && old.value() > 0;
}

KnockoutBracket::Outcome KnockoutBracket::saveQuarterFinals(const QList<KnockoutMatch> &sides,
                                                            const QList<ScorePair> &scores)
{
    QStringList errors;
    // The key follows the score on screen: a draw or a dash takes an earlier winner away.
    for (int k = 0; k < kQuarterFinals; ++k) {
        const KnockoutDecision decision = decide(matchAt(sides, k), scoreAt(scores, k));
        if (decision.decided)
            save(kQuarterWinners[k], decision.winner, errors);
        else
            remove(kQuarterWinners[k], errors);
    }
    if (allDecided(sides, scores))
        save(Setting::QuartersComplete, kYes, errors);
    writeFile(Stage::QuarterFinals, scores, errors);

    Outcome outcome = refreshQuarterFinals(sides, scores);
    outcome.errors = errors + outcome.errors;
    return outcome;
}

KnockoutBracket::Outcome KnockoutBracket::saveSemiFinals(const QList<KnockoutMatch> &sides,
                                                         const QList<ScorePair> &scores)
{
    QStringList errors;
    for (int k = 0; k < kSemiFinals; ++k) {
        const KnockoutDecision decision = decide(matchAt(sides, k), scoreAt(scores, k));
        if (decision.decided) {
            save(kSemiKeys[k].winner, decision.winner, errors);
            save(kSemiKeys[k].loser, decision.loser, errors);
        } else {
            remove(kSemiKeys[k].winner, errors);
            remove(kSemiKeys[k].loser, errors);
        }
    }
    if (allDecided(sides, scores))
        save(Setting::SemisComplete, kYes, errors);
    writeFile(Stage::SemiFinals, scores, errors);

    Outcome outcome = refreshSemiFinals(sides, scores);
    outcome.errors = errors + outcome.errors;
    return outcome;
}

QStringList KnockoutBracket::saveFinal(const KnockoutMatch &sides, const ScorePair &score)
{
    QStringList errors;
    const KnockoutDecision decision = decide(sides, score);
    if (decision.decided)
        save(Setting::Champion, decision.winner, errors);
    else
        remove(Setting::Champion, errors);
    writeFile(Stage::Final, {score}, errors);
    return errors;
}

KnockoutBracket::Outcome KnockoutBracket::refreshQuarterFinals(const QList<KnockoutMatch> &sides,
                                                               const QList<ScorePair> &scores)
{
    Outcome outcome;
    const Result<int> count = quarterFinalCount();
    if (!count) {
        // A file that cannot be read is no reason to wipe the rounds after it.
        outcome.errors.append(count.error());
        return outcome;
    }
    outcome.state =
        stateFor(count.value(), fieldsOf(Stage::QuarterFinals), allDecided(sides, scores));
    if (outcome.state != StageState::Open)
        return outcome;

    QStringList &errors = outcome.errors;
    save(Setting::QuartersComplete, kNo, errors);
    save(Setting::SemisComplete, kNo, errors);
    for (int k = 0; k < kQuarterFinals; ++k) {
        if (!decide(matchAt(sides, k), scoreAt(scores, k)).decided)
            remove(kQuarterWinners[k], errors);
    }
    for (const Setting setting :
         {Setting::SemiLoser1, Setting::SemiLoser2, Setting::SemiWinner1, Setting::SemiWinner2})
        remove(setting, errors);
    for (const Stage stage : {Stage::SemiFinals, Stage::ThirdPlace})
        resetFile(stage, errors);
    resetFinal(errors);
    return outcome;
}

KnockoutBracket::Outcome KnockoutBracket::refreshSemiFinals(const QList<KnockoutMatch> &sides,
                                                            const QList<ScorePair> &scores)
{
    Outcome outcome;
    const Result<int> count = semiFinalCount();
    if (!count) {
        outcome.errors.append(count.error());
        return outcome;
    }
    outcome.state = stateFor(count.value(), fieldsOf(Stage::SemiFinals), allDecided(sides, scores));
    if (outcome.state != StageState::Open)
        return outcome;

    QStringList &errors = outcome.errors;
    save(Setting::SemisComplete, kNo, errors);
    for (int k = 0; k < kSemiFinals; ++k) {
        if (!decide(matchAt(sides, k), scoreAt(scores, k)).decided) {
            remove(kSemiKeys[k].loser, errors);
            remove(kSemiKeys[k].winner, errors);
        }
    }
    resetFile(Stage::ThirdPlace, errors);
    resetFinal(errors);
    return outcome;
}

KnockoutBracket::Outcome KnockoutBracket::clearQuarterFinals()
{
    // Dashes decide nothing, so the sides do not matter.
    return saveQuarterFinals({}, QList<ScorePair>(kQuarterFinals, ScorePair::unplayed()));
}

KnockoutBracket::Outcome KnockoutBracket::clearSemiFinals()
{
    return saveSemiFinals({}, QList<ScorePair>(kSemiFinals, ScorePair::unplayed()));
}

QStringList KnockoutBracket::unlockQuarterFinals()
{
    QStringList errors;
    save(Setting::QuartersComplete, kNo, errors);
    return errors;
}

QStringList KnockoutBracket::unlockSemiFinals()
{
    QStringList errors;
    resetFinal(errors);
    save(Setting::SemisComplete, kNo, errors);
    return errors;
}

QString KnockoutBracket::pairingOf(Setting home, Setting away) const
{
    return m_settings.get(home, QString()) + kOr + m_settings.get(away, QString());
}

void KnockoutBracket::save(Setting setting, const QString &value, QStringList &errors)
{
    m_settings.save(setting, value).addErrorTo(errors);
}

void KnockoutBracket::remove(Setting setting, QStringList &errors)
{
    m_settings.remove(setting).addErrorTo(errors);
}

void KnockoutBracket::resetFile(Stage stage, QStringList &errors)
{
    m_storage
        .resetResults(TournamentStorage::stageResultsName(stage), Catalogue::stage(stage).matches)
        .addErrorTo(errors);
}

void KnockoutBracket::resetFinal(QStringList &errors)
{
    resetFile(Stage::Final, errors);
    remove(Setting::Champion, errors);
}

void KnockoutBracket::writeFile(Stage stage, const QList<ScorePair> &scores, QStringList &errors)
{
    m_storage.writeResults(TournamentStorage::stageResultsName(stage), scores).addErrorTo(errors);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/KnockoutModel.h"

#include "core/AppSettings.h"
#include "stages/GroupStageProgress.h"

#include <algorithm>

namespace {

std::size_t index(KnockoutRound round)
{
    return std::size_t(round);
}

bool gamePathSet()
{
    return !AppSettings().get(Setting::GamePath).isEmpty();
}

// A new bracket for every step, as the files and settings may have moved under the old one.
KnockoutBracket bracket()
{
    return KnockoutBracket();
}

} // namespace

Stage KnockoutModel::stageOf(KnockoutRound round)
{
    switch (round) {
    case KnockoutRound::QuarterFinals:
        return Stage::QuarterFinals;
    case KnockoutRound::SemiFinals:
        return Stage::SemiFinals;
    case KnockoutRound::Final:
        return Stage::Final;
    }
    Q_UNREACHABLE();
}

KnockoutModel::KnockoutModel(const GroupStageHandOver &placings, QObject *parent)
    : QObject(parent)
    , m_placings(placings)
{
    // Until the opening, every box waits; the sides are known from the placings at once.
    for (KnockoutRound r :
         {KnockoutRound::QuarterFinals, KnockoutRound::SemiFinals, KnockoutRound::Final}) {
        const int matches = Catalogue::stage(stageOf(r)).matches;
        at(r).sides = QList<KnockoutMatch>(matches);
        at(r).fixtures = QList<Fixture>(matches);
        at(r).scores = QList<ScorePair>(matches, ScorePair::unplayed());
    }
}

void KnockoutModel::open()
{
    m_firstOpening = true;
    openQuarterFinals();
    m_firstOpening = false;
}

bool KnockoutModel::keptForOldFields(KnockoutRound round) const
{
    return m_firstOpening && bracket().holdsOldFields(stageOf(round));
}

void KnockoutModel::reopen(KnockoutRound from)
{
    switch (from) {
    case KnockoutRound::QuarterFinals:
        openQuarterFinals();
        return;
    case KnockoutRound::SemiFinals:
        openSemiFinals();
        return;
    case KnockoutRound::Final:
        openFinal();
        return;
    }
}

const KnockoutModel::Round &KnockoutModel::round(KnockoutRound round) const
{
    return m_rounds[index(round)];
}

KnockoutModel::Round &KnockoutModel::at(KnockoutRound round)
{
    return m_rounds[index(round)];
}

bool KnockoutModel::groupStagePlayed() const
{
    return KnockoutBracket::groupStagePlayed(m_placings);
}

bool KnockoutModel::hasDraw(KnockoutRound r) const
{
    const QList<ScorePair> &scores = round(r).scores;
    return std::any_of(scores.begin(), scores.end(), &KnockoutBracket::isDrawn);
}

bool KnockoutModel::gameOffered(KnockoutRound r, int match) const
{
    const Round &shown = round(r);
    if (!shown.gamePathSet || match < 0 || match >= shown.sides.size())
        return false;
    const KnockoutMatch &sides = shown.sides.at(match);
    switch (r) {
    case KnockoutRound::QuarterFinals:
        return true;
    case KnockoutRound::SemiFinals:
        return !KnockoutBracket::isPairing(sides.home) && !KnockoutBracket::isPairing(sides.away);
    case KnockoutRound::Final:
        return !KnockoutBracket::isUndecided(sides.home) &&
               !KnockoutBracket::isUndecided(sides.away);
    }
    return false;
}

QString KnockoutModel::championMessage() const
{
    const Round &final = round(KnockoutRound::Final);
    return KnockoutBracket::championMessage(final.sides.constFirst(), final.scores.constFirst());
}

void KnockoutModel::setScore(KnockoutRound r, int match, const ScorePair &score)
{
    Round &typed = at(r);
    if (match < 0 || match >= typed.scores.size())
        return;
    typed.scores[match] = score;
    save(r);
}

void KnockoutModel::unlock(KnockoutRound r)
{
    Round &stage = at(r);
    stage.boxesEnabled = true;
    stage.unlockOffered = false;
    stage.locked = false;
    QStringList errors;
    switch (r) {
    case KnockoutRound::QuarterFinals:
        errors = bracket().unlockQuarterFinals();
        break;
    case KnockoutRound::SemiFinals:
        errors = bracket().unlockSemiFinals();
        break;
    case KnockoutRound::Final:
        return; // the final has no lock
    }
    if (!errors.isEmpty())
        Q_EMIT unlockFailed(r, errors);
    Q_EMIT changed(r);
    // The later rounds see the stage open again.
    if (r == KnockoutRound::QuarterFinals)
        openSemiFinals();
    else
        openFinal();
}

void KnockoutModel::readRound(KnockoutRound r)
{
    Round &stage = at(r);
    const Stage which = stageOf(r);
    const int count = Catalogue::stage(which).matches;
    const TournamentStorage storage;
    stage.readErrors.clear();

    Result<QList<Fixture>> fixtures =
        storage.readKnockoutFixtures(TournamentStorage::stageFixtureName(which), count);
    if (!fixtures)
        stage.readErrors.append(fixtures.error());
    stage.fixtures = fixtures ? fixtures.takeValue() : QList<Fixture>();
    while (stage.fixtures.size() < count)
        stage.fixtures.append(Fixture{});

    Result<QList<ScorePair>> scores =
        storage.readResults(TournamentStorage::stageResultsName(which), count);
    if (!scores)
        stage.readErrors.append(scores.error());
    stage.scores = scores ? scores.takeValue() : QList<ScorePair>();
    while (stage.scores.size() < count)
        stage.scores.append(ScorePair::unplayed());
}

void KnockoutModel::openQuarterFinals()
{
    const KnockoutRound r = KnockoutRound::QuarterFinals;
    Round &quarters = at(r);
    m_opening[index(r)] = true;
    quarters.sides = KnockoutBracket::quarterFinalSides(m_placings);
    readRound(r);

    const bool played = groupStagePlayed();
    // A group stage an older version counted complete keeps its knockout until a score changes.
    const bool groupsKept =
        !played && m_firstOpening && GroupStageProgress().completeOnlyByOldFields();
    if (played) {
        quarters.locked = bracket().quarterFinalsComplete();
        quarters.boxesEnabled = !quarters.locked;
        quarters.unlockOffered = quarters.locked;
    }
    if (groupsKept || keptForOldFields(r)) {
        // Not every match has two numbers, so the stage is open; what follows it stays.
        quarters.locked = false;
        quarters.unlockOffered = false;
        quarters.boxesEnabled = played;
        openSemiFinals();
        Q_EMIT changed(r);
    } else {
        const KnockoutBracket::Outcome outcome =
            bracket().refreshQuarterFinals(quarters.sides, quarters.scores);
        openSemiFinals();
        follow(r, outcome.state);
    }

    if (!played && !groupsKept) {
        // The placings are provisional: nothing of the knockout stage can stand yet. One save
        // for the eight scores leaves the files and keys as eight single saves would.
        if (dashAll(r))
            save(r);
        quarters.boxesEnabled = false;
        quarters.unlockOffered = false;
    }
    quarters.gamePathSet = gamePathSet();
    m_opening[index(r)] = false;
    Q_EMIT changed(r);
    Q_EMIT opened(r);
}

void KnockoutModel::openSemiFinals()
{
    const KnockoutRound r = KnockoutRound::SemiFinals;
    Round &semis = at(r);
    m_opening[index(r)] = true;
    semis.locked = false;
    semis.unlockOffered = false;
    semis.boxesEnabled = true;
    semis.sides = bracket().semiFinalSides(round(KnockoutRound::QuarterFinals).sides);
    readRound(r);

    const bool quartersComplete = bracket().quarterFinalsComplete();
    if (keptForOldFields(r)) {
        openFinal();
        Q_EMIT changed(r);
    } else {
        const KnockoutBracket::Outcome outcome =
            bracket().refreshSemiFinals(semis.sides, semis.scores);
        openFinal();
        follow(r, outcome.state);
    }

    if (!quartersComplete) {
        // Waiting for the quarter-finals: one save for the four scores ends as four would.
        if (dashAll(r))
            save(r);
        semis.boxesEnabled = false;
        semis.unlockOffered = false;
    }
    semis.gamePathSet = gamePathSet();
    m_opening[index(r)] = false;
    Q_EMIT changed(r);
    Q_EMIT opened(r);
}

void KnockoutModel::openFinal()
{
    const KnockoutRound r = KnockoutRound::Final;
    Round &final = at(r);
    const KnockoutBracket rules = bracket();
    final.sides = {rules.finalSides()};
    readRound(r);
    final.boxesEnabled = rules.semiFinalsComplete();
    final.gamePathSet = gamePathSet();
    Q_EMIT changed(r);
    Q_EMIT opened(r);
}

void KnockoutModel::save(KnockoutRound r)
{
    Round &stage = at(r);
    const bool quiet = m_opening[index(r)];
    switch (r) {
    case KnockoutRound::QuarterFinals: {
        const KnockoutBracket::Outcome outcome =
            bracket().saveQuarterFinals(stage.sides, stage.scores);
        if (!outcome.errors.isEmpty() && !quiet)
            Q_EMIT saveFailed(r, outcome.errors);
        openSemiFinals();
        follow(r, outcome.state);
        return;
    }
    case KnockoutRound::SemiFinals: {
        const KnockoutBracket::Outcome outcome =
            bracket().saveSemiFinals(stage.sides, stage.scores);
        if (!outcome.errors.isEmpty() && !quiet)
            Q_EMIT saveFailed(r, outcome.errors);
        openFinal();
        follow(r, outcome.state);
        return;
    }
    case KnockoutRound::Final: {
        const QStringList errors =
            bracket().saveFinal(stage.sides.constFirst(), stage.scores.constFirst());
        if (!errors.isEmpty() && !quiet)
            Q_EMIT saveFailed(r, errors);
        Q_EMIT changed(r);
        return;
    }
    }
}

void KnockoutModel::follow(KnockoutRound r, KnockoutBracket::StageState state)
{
    Round &stage = at(r);
    if (state != KnockoutBracket::StageState::Unchanged) {
        stage.locked = state == KnockoutBracket::StageState::Locked;
        stage.boxesEnabled = !stage.locked;
        stage.unlockOffered = stage.locked;
    }
    Q_EMIT changed(r);
}

bool KnockoutModel::dashAll(KnockoutRound r)
{
    bool changed = false;
    for (ScorePair &score : at(r).scores) {
        changed = changed || score != ScorePair::unplayed();
        score = ScorePair::unplayed();
    }
    return changed;
}

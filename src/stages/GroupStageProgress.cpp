// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/GroupStageProgress.h"

namespace {

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

} // namespace

GroupStageProgress::State GroupStageProgress::stateFor(int enteredScores)
{
    if (enteredScores == kScoreFields)
        return State::Complete;
    return enteredScores < kScoreFields ? State::Incomplete : State::Unchanged;
}

GroupStageProgress::GroupStageProgress(TournamentStorage storage, AppSettings settings)
    : m_storage(std::move(storage))
    , m_settings(settings)
{
}

Result<int> GroupStageProgress::completionCount() const
{
    return m_storage.countEnteredScores(TournamentStorage::groupResultNames(),
                                        2 * TournamentStorage::kGroupFixtures);
}

bool GroupStageProgress::completeOnlyByOldFields() const
{
    const Result<int> count = completionCount();
    const Result<int> old = m_storage.countOldFields(TournamentStorage::groupResultNames());
    return count && old && old.value() > 0 && count.value() + old.value() == kScoreFields;
}

GroupStageProgress::Check GroupStageProgress::checkCompletion(bool onOpening)
{
    Check check;
    const Result<int> count = completionCount();
    if (!count) {
        // Wiping the knockout here would lose every knockout result over one bad file.
        check.state = State::Unreadable;
        check.errors.append(count.error());
        return check;
    }
    check.state = stateFor(count.value());
    switch (check.state) {
    case State::Complete:
        save(Setting::GroupsComplete, kYes, check.errors);
        break;
    case State::Incomplete:
        if (onOpening && completeOnlyByOldFields())
            break;
        save(Setting::QuartersComplete, kNo, check.errors);
        save(Setting::SemisComplete, kNo, check.errors);
        check.errors += resetKnockout();
        break;
    case State::Unchanged:
    case State::Unreadable:
        break;
    }
    return check;
}

QStringList GroupStageProgress::unlock()
{
    QStringList errors;
    save(Setting::QuartersComplete, kNo, errors);
    errors += resetKnockout();
    return errors;
}

QStringList GroupStageProgress::resetAll()
{
    QStringList errors;
    save(Setting::GroupsComplete, kNo, errors);
    save(Setting::QuartersComplete, kNo, errors);
    save(Setting::SemisComplete, kNo, errors);
    // The winners go before any file, so no knockout window meets winners of wiped results.
    removeKnockoutWinners(errors);
    for (const QString &fileName : TournamentStorage::groupResultNames())
        resetFile(fileName, TournamentStorage::kGroupFixtures, errors);
    resetKnockoutFiles(errors);
    return errors;
}

QStringList GroupStageProgress::resetKnockout()
{
    QStringList errors;
    removeKnockoutWinners(errors);
    resetKnockoutFiles(errors);
    return errors;
}

void GroupStageProgress::removeKnockoutWinners(QStringList &errors)
{
    // The champion goes with the final's result: a wiped final has crowned nobody.
    for (const Setting setting :
         {Setting::QuarterWinner1, Setting::QuarterWinner2, Setting::QuarterWinner3,
          Setting::QuarterWinner4, Setting::SemiWinner1, Setting::SemiWinner2, Setting::SemiLoser1,
          Setting::SemiLoser2, Setting::Champion})
        remove(setting, errors);
}

void GroupStageProgress::resetKnockoutFiles(QStringList &errors)
{
    for (const Stage stage :
         {Stage::QuarterFinals, Stage::SemiFinals, Stage::ThirdPlace, Stage::Final})
        resetFile(TournamentStorage::stageResultsName(stage), Catalogue::stage(stage).matches,
                  errors);
}

void GroupStageProgress::save(Setting setting, const QString &value, QStringList &errors)
{
    m_settings.save(setting, value).addErrorTo(errors);
}

void GroupStageProgress::remove(Setting setting, QStringList &errors)
{
    m_settings.remove(setting).addErrorTo(errors);
}

void GroupStageProgress::resetFile(const QString &fileName, int records, QStringList &errors)
{
    m_storage.resetResults(fileName, records).addErrorTo(errors);
}

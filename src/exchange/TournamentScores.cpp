// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TournamentScores.h"

TournamentScores TournamentScores::unplayed()
{
    TournamentScores scores;
    for (QList<ScorePair> &group : scores.groups)
        group = QList<ScorePair>(TournamentStorage::kGroupFixtures, ScorePair::unplayed());
    scores.quarterFinals =
        QList<ScorePair>(Catalogue::stage(Stage::QuarterFinals).matches, ScorePair::unplayed());
    scores.semiFinals =
        QList<ScorePair>(Catalogue::stage(Stage::SemiFinals).matches, ScorePair::unplayed());
    return scores;
}

Result<TournamentScores> TournamentScores::read(const TournamentStorage &storage)
{
    TournamentScores scores;
    const auto stageScores = [&storage](const QString &fileName, int count,
                                        QList<ScorePair> &into) -> Status {
        Result<QList<ScorePair>> read = storage.readResults(fileName, count);
        if (!read)
            return Status::failure(read.error());
        into = read.takeValue();
        return Status::success();
    };
    const QList<QChar> &letters = Catalogue::groupLetters();
    for (int g = 0; g < kGroups; ++g) {
        if (const Status read =
                stageScores(TournamentStorage::groupResultsName(letters.at(g)),
                            TournamentStorage::kGroupFixtures, scores.groups[std::size_t(g)]);
            !read)
            return Result<TournamentScores>::failure(read.error());
    }
    QList<ScorePair> final;
    for (const auto &[stage, into] :
         {std::pair{Stage::QuarterFinals, &scores.quarterFinals},
          std::pair{Stage::SemiFinals, &scores.semiFinals}, std::pair{Stage::Final, &final}}) {
        if (const Status read = stageScores(TournamentStorage::stageResultsName(stage),
                                            Catalogue::stage(stage).matches, *into);
            !read)
            return Result<TournamentScores>::failure(read.error());
    }
    scores.final = final.first();
    return Result<TournamentScores>::success(std::move(scores));
}

int TournamentScores::entered() const
{
    int count = 0;
    const auto add = [&count](const ScorePair &score) {
        if (score.home != u"-" || score.away != u"-")
            ++count;
    };
    for (const QList<ScorePair> &group : groups)
        std::for_each(group.begin(), group.end(), add);
    std::for_each(quarterFinals.begin(), quarterFinals.end(), add);
    std::for_each(semiFinals.begin(), semiFinals.end(), add);
    add(final);
    return count;
}

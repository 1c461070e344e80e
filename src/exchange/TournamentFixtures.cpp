// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TournamentFixtures.h"

Result<TournamentFixtures> TournamentFixtures::read(const TournamentStorage &storage)
{
    TournamentFixtures fixtures;
    const QList<QChar> &letters = Catalogue::groupLetters();
    for (int g = 0; g < kGroups; ++g) {
        Result<GroupFixture> group = storage.readGroupFixture(letters.at(g));
        if (!group)
            return Result<TournamentFixtures>::failure(group.error());
        fixtures.groups[std::size_t(g)] = group.takeValue();
    }
    const auto knockout = [&storage](Stage stage) {
        return storage.readKnockoutFixtures(TournamentStorage::stageFixtureName(stage),
                                            Catalogue::stage(stage).matches);
    };
    Result<QList<Fixture>> quarters = knockout(Stage::QuarterFinals);
    if (!quarters)
        return Result<TournamentFixtures>::failure(quarters.error());
    Result<QList<Fixture>> semis = knockout(Stage::SemiFinals);
    if (!semis)
        return Result<TournamentFixtures>::failure(semis.error());
    Result<QList<Fixture>> final = knockout(Stage::Final);
    if (!final)
        return Result<TournamentFixtures>::failure(final.error());
    fixtures.quarterFinals = quarters.takeValue();
    fixtures.semiFinals = semis.takeValue();
    fixtures.final = final.value().first();
    return Result<TournamentFixtures>::success(std::move(fixtures));
}

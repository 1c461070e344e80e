// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture and result files of the data folder, named by their file names there
// ("groupa.res"). Every call opens, reads or writes a file in full and closes it; nothing is
// cached, so each window sees what is on disk when it loads.
#pragma once

#include "core/AppPaths.h"
#include "core/RecordReader.h"
#include "core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Fixture
{
    QString stadium;
    QString kickoff; // "dd/mm hh:nn", tournament local time
    bool operator==(const Fixture &) const = default;
};

struct ScorePair
{
    QString home; // "-" when the match is not played
    QString away;
    bool operator==(const ScorePair &) const = default;

    static ScorePair unplayed() { return {QStringLiteral("-"), QStringLiteral("-")}; }
};

struct GroupFixture
{
    QChar titleLetter;       // the last character of the title record, shown after "Group "
    QStringList teams;       // T1..T4
    QList<Fixture> fixtures; // six, in fixture order
};

class TournamentStorage
{
public:
    static constexpr int kGroupTeams = 4;
    static constexpr int kGroupFixtures = 6;

    explicit TournamentStorage(AppPaths paths = AppPaths::current());

    static QString groupFixtureName(QChar group);
    static QString groupResultsName(QChar group);
    static QString stageFixtureName(Stage stage);
    static QString stageResultsName(Stage stage);
    // The result files whose count decides the group stage.
    static QStringList groupResultNames();

    Result<GroupFixture> readGroupFixture(QChar group) const;
    Result<QList<Fixture>> readKnockoutFixtures(const QString &fileName, int count) const;

    Result<QList<ScorePair>> readResults(const QString &fileName, int count) const;
    Status writeResults(const QString &fileName, const QList<ScorePair> &results) const;
    Status resetResults(const QString &fileName, int count) const;

    // Fields that are not "-" in the files. A file that is missing or damaged gives no count at
    // all: a result that cannot be read is not a result that was never typed. With
    // fieldsPerFile, a file that ends before that many fields counts as damaged too.
    Result<int> countEnteredScores(const QStringList &fileNames, int fieldsPerFile = 0) const;

    const AppPaths &paths() const { return m_paths; }

private:
    Result<RecordReader> open(const QString &fileName) const;

    AppPaths m_paths;
};

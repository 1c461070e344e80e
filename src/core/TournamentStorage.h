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
    // A whole number of goals: digits only. Anything else in a field ("-", an empty text, a
    // letter an older version let through) is no score.
    static bool isScore(QStringView field);
    // Both fields hold a score: only such a match counts.
    bool isPlayed() const { return isScore(home) && isScore(away); }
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

    // A field that holds no score reads as "-" (not played), whatever the file says.
    Result<QList<ScorePair>> readResults(const QString &fileName, int count) const;
    Status writeResults(const QString &fileName, const QList<ScorePair> &results) const;
    Status resetResults(const QString &fileName, int count) const;

    // Fields that hold a score (a whole number) in the files. A file that is missing or damaged
    // gives no count at all: a result that cannot be read is not a result that was never typed.
    // With fieldsPerFile, a file that ends before that many fields counts as damaged too.
    Result<int> countEnteredScores(const QStringList &fileNames, int fieldsPerFile = 0) const;
    // Fields that are neither a score nor "-": an empty text or a letter written by an older
    // version. They read as not played, but the files are left as they are until a score is
    // typed, and what they once completed is not undone on opening.
    Result<int> countOldFields(const QStringList &fileNames) const;

    const AppPaths &paths() const { return m_paths; }

private:
    Result<RecordReader> open(const QString &fileName) const;

    AppPaths m_paths;
};

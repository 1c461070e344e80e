// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TournamentStorage.h"

#include "core/RecordWriter.h"

#include <QFileInfo>

#include <optional>

#include <algorithm>

namespace {

template<typename T>
Result<T> readFailure(const QString &path, const QString &reason)
{
    return Result<T>::failure(QStringLiteral("Cannot read %1: %2").arg(path, reason));
}

} // namespace

TournamentStorage::TournamentStorage(AppPaths paths)
    : m_paths(std::move(paths))
{
}

QString TournamentStorage::groupFixtureName(QChar group)
{
    return QStringLiteral("group") + group + QStringLiteral(".txt");
}

QString TournamentStorage::groupResultsName(QChar group)
{
    return QStringLiteral("group") + group + QStringLiteral(".res");
}

QString TournamentStorage::stageFixtureName(Stage stage)
{
    return Catalogue::stage(stage).fileStem + QStringLiteral(".txt");
}

QString TournamentStorage::stageResultsName(Stage stage)
{
    return Catalogue::stage(stage).fileStem + QStringLiteral(".res");
}

QStringList TournamentStorage::groupResultNames()
{
    QStringList names;
    for (const QChar group : Catalogue::groupLetters())
        names.append(groupResultsName(group));
    return names;
}

Result<RecordReader> TournamentStorage::open(const QString &fileName) const
{
    // The exact name first: a loaded window reads several files, and the case-blind lookup
    // costs a folder listing.
    if (!AppPaths::isSafeComponent(fileName)) {
        return Result<RecordReader>::failure(
            QStringLiteral("Cannot read %1: not a data file name").arg(fileName));
    }
    // The user's copy first: results start as the shipped ones until he saves his own.
    std::optional<Result<RecordReader>> first;
    for (const QString &root : m_paths.readRoots()) {
        const QString direct = root + QStringLiteral("/data/") + fileName;
        if (!QFileInfo::exists(direct))
            continue;
        Result<RecordReader> reader = RecordReader::fromFile(direct);
        if (reader)
            return reader;
        if (!first)
            first.emplace(std::move(reader));
    }
    const QString found = m_paths.dataFile(fileName);
    Result<RecordReader> reader = RecordReader::fromFile(found);
    if (!reader && first)
        return std::move(*first);
    return reader;
}

Result<GroupFixture> TournamentStorage::readGroupFixture(QChar group) const
{
    const QString fileName = groupFixtureName(group);
    Result<RecordReader> reader = open(fileName);
    if (!reader)
        return Result<GroupFixture>::failure(reader.error());

    const Result<QStringList> fields = reader.value().take(1 + kGroupTeams + 2 * kGroupFixtures);
    if (!fields)
        return readFailure<GroupFixture>(reader.value().path(), fields.error());

    const QStringList &f = fields.value();
    GroupFixture fixture;
    fixture.titleLetter = f.at(0).isEmpty() ? QChar() : f.at(0).back();
    fixture.teams = f.mid(1, kGroupTeams);
    for (int i = 0; i < kGroupFixtures; ++i) {
        const qsizetype at = 1 + kGroupTeams + 2 * i;
        fixture.fixtures.append({f.at(at), f.at(at + 1)});
    }
    return Result<GroupFixture>::success(std::move(fixture));
}

Result<QList<Fixture>> TournamentStorage::readKnockoutFixtures(const QString &fileName,
                                                               int count) const
{
    Result<RecordReader> reader = open(fileName);
    if (!reader)
        return Result<QList<Fixture>>::failure(reader.error());
    const Result<QStringList> fields = reader.value().take(2 * count);
    if (!fields)
        return readFailure<QList<Fixture>>(reader.value().path(), fields.error());

    QList<Fixture> fixtures;
    for (int i = 0; i < count; ++i)
        fixtures.append({fields.value().at(2 * i), fields.value().at(2 * i + 1)});
    return Result<QList<Fixture>>::success(std::move(fixtures));
}

bool ScorePair::isScore(QStringView field)
{
    return !field.isEmpty() &&
           std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

Result<QList<ScorePair>> TournamentStorage::readResults(const QString &fileName, int count) const
{
    Result<RecordReader> reader = open(fileName);
    if (!reader)
        return Result<QList<ScorePair>>::failure(reader.error());
    const Result<QStringList> fields = reader.value().take(2 * count);
    if (!fields)
        return readFailure<QList<ScorePair>>(reader.value().path(), fields.error());

    const auto shown = [](const QString &field) {
        return ScorePair::isScore(field) ? field : QStringLiteral("-");
    };
    QList<ScorePair> results;
    for (int i = 0; i < count; ++i)
        results.append({shown(fields.value().at(2 * i)), shown(fields.value().at(2 * i + 1))});
    return Result<QList<ScorePair>>::success(std::move(results));
}

Status TournamentStorage::writeResults(const QString &fileName,
                                       const QList<ScorePair> &results) const
{
    const Result<QString> path = m_paths.writableDataFile(fileName);
    if (!path)
        return Status::failure(path.error());
    QList<QStringList> records;
    records.reserve(results.size());
    for (const ScorePair &pair : results)
        records.append({pair.home, pair.away});
    return RecordWriter::write(path.value(), records);
}

Status TournamentStorage::resetResults(const QString &fileName, int count) const
{
    return writeResults(fileName, QList<ScorePair>(count, ScorePair::unplayed()));
}

Result<int> TournamentStorage::countEnteredScores(const QStringList &fileNames,
                                                  int fieldsPerFile) const
{
    int entered = 0;
    for (const QString &fileName : fileNames) {
        Result<RecordReader> reader = open(fileName);
        if (!reader)
            return Result<int>::failure(reader.error());
        RecordReader &fields = reader.value();
        const QString &path = fields.path();
        int read = 0;
        while (std::optional<QString> field = fields.next()) {
            if (fields.isMalformed())
                return readFailure<int>(path, fields.error());
            ++read;
            if (ScorePair::isScore(*field))
                ++entered;
        }
        if (read < fieldsPerFile) {
            return readFailure<int>(
                path,
                QStringLiteral("it ends after %1 of its %2 scores").arg(read).arg(fieldsPerFile));
        }
    }
    return Result<int>::success(entered);
}

Result<int> TournamentStorage::countOldFields(const QStringList &fileNames) const
{
    int old = 0;
    for (const QString &fileName : fileNames) {
        Result<RecordReader> reader = open(fileName);
        if (!reader)
            return Result<int>::failure(reader.error());
        RecordReader &fields = reader.value();
        while (std::optional<QString> field = fields.next()) {
            if (fields.isMalformed())
                return readFailure<int>(fields.path(), fields.error());
            if (*field != u"-" && !ScorePair::isScore(*field))
                ++old;
        }
    }
    return Result<int>::success(old);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ResultsImport.h"

#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/DataFileLimit.h"
#include "core/HandOver.h"
#include "exchange/FootballTxtMatcher.h"
#include "exchange/FootballTxtReader.h"
#include "exchange/FootballTxtWriter.h"
#include "exchange/TournamentFixtures.h"
#include "exchange/TournamentSnapshot.h"
#include "stages/GroupStageProgress.h"
#include "stages/GroupStandings.h"
#include "stages/KnockoutBracket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// Every key the results decide.
constexpr Setting kTournamentKeys[] = {
    Setting::GroupsComplete, Setting::QuartersComplete, Setting::QuarterWinner1,
    Setting::QuarterWinner2, Setting::QuarterWinner3,   Setting::QuarterWinner4,
    Setting::SemisComplete,  Setting::SemiWinner1,      Setting::SemiWinner2,
    Setting::SemiLoser1,     Setting::SemiLoser2,       Setting::Champion};

QStringList resultFileNames()
{
    QStringList names = TournamentStorage::groupResultNames();
    for (const Stage stage :
         {Stage::QuarterFinals, Stage::SemiFinals, Stage::ThirdPlace, Stage::Final})
        names.append(TournamentStorage::stageResultsName(stage));
    return names;
}

// The files and keys as they are, to be put back exactly when an import fails part-way. "\x01",
// a value no key holds, tells an absent key from an empty one.
struct SavedState
{
    QList<std::pair<QString, std::optional<QByteArray>>> files;
    QList<std::pair<Setting, std::optional<QString>>> keys;
};

SavedState saveState(const TournamentStorage &storage, const AppSettings &settings)
{
    SavedState state;
    for (const QString &name : resultFileNames()) {
        QFile file(storage.paths().dataFile(name));
        std::optional<QByteArray> bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        state.files.append({name, bytes});
    }
    const QString absent = QStringLiteral("\x01");
    for (const Setting key : kTournamentKeys) {
        const QString value = settings.get(key, absent);
        state.keys.append({key, value == absent ? std::nullopt : std::optional<QString>(value)});
    }
    return state;
}

QStringList restoreState(const SavedState &state, const TournamentStorage &storage,
                         AppSettings &settings)
{
    // Only what the import changed is written back: a step that failed may fail again.
    QStringList errors;
    for (const auto &[name, bytes] : state.files) {
        if (!bytes)
            continue; // a file that could not be read before is left as the import made it
        QFile current(storage.paths().dataFile(name));
        if (current.open(QIODevice::ReadOnly) && current.readAll() == *bytes)
            continue;
        const Result<QString> path = storage.paths().writableDataFile(name);
        if (!path) {
            errors.append(path.error());
            continue;
        }
        if (const Status written = AtomicFile::write(path.value(), *bytes); !written)
            errors.append(QStringLiteral("Cannot write %1: %2").arg(path.value(), written.error()));
    }
    const QString absent = QStringLiteral("\x01");
    for (const auto &[key, value] : state.keys) {
        const QString now = settings.get(key, absent);
        if (value ? now == *value : now == absent)
            continue;
        (value ? settings.save(key, *value) : settings.remove(key)).addErrorTo(errors);
    }
    return errors;
}

} // namespace

ResultsImport::ResultsImport(TournamentStorage storage, AppSettings settings)
    : m_storage(std::move(storage))
    , m_settings(settings)
{
}

QString ResultsImport::backupFolder() const
{
    return QDir(m_storage.paths().userRoot()).filePath(QStringLiteral("backups"));
}

Result<TournamentScores> ResultsImport::read(const QString &path) const
{
    Result<FootballTxtMatcher::Matched> matched = readMatched(path);
    if (!matched)
        return Result<TournamentScores>::failure(matched.error());
    return Result<TournamentScores>::success(matched.value().scores);
}

Result<FootballTxtMatcher::Matched> ResultsImport::readMatched(const QString &path) const
{
    using Outcome = Result<FootballTxtMatcher::Matched>;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Outcome::failure(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    if (file.size() > DataFileLimit::kMaxBytes)
        return Outcome::failure(DataFileLimit::tooLarge(path));
    const QByteArray bytes = file.read(DataFileLimit::kMaxBytes + 1);
    if (bytes.size() > DataFileLimit::kMaxBytes)
        return Outcome::failure(DataFileLimit::tooLarge(path));

    const auto refused = [&path](int line, const QString &reason) {
        return Outcome::failure(
            line > 0 ? QStringLiteral("%1, line %2: %3").arg(path).arg(line).arg(reason)
                     : QStringLiteral("%1: %2").arg(path, reason));
    };
    const FootballTxtReader::Parsed parsed =
        FootballTxtReader::parse(FootballTxtReader::decode(bytes));
    if (!parsed.ok())
        return refused(parsed.errorLine, parsed.error);
    const Result<TournamentFixtures> fixtures = TournamentFixtures::read(m_storage);
    if (!fixtures)
        return Outcome::failure(fixtures.error());
    const FootballTxtMatcher::Matched matched =
        FootballTxtMatcher::match(parsed.document, fixtures.value());
    if (!matched.ok())
        return refused(matched.errorLine, matched.error);
    return Outcome::success(matched);
}

Result<bool> ResultsImport::hasTypedResults() const
{
    const Result<TournamentScores> scores = TournamentScores::read(m_storage);
    if (!scores)
        return Result<bool>::failure(scores.error());
    return Result<bool>::success(scores.value().entered() > 0);
}

Result<QString> ResultsImport::writeBackup() const
{
    const Result<TournamentSnapshot> before = TournamentSnapshot::read(m_storage, m_settings);
    if (!before)
        return Result<QString>::failure(before.error());
    const QDir folder(backupFolder());
    if (!folder.mkpath(QStringLiteral("."))) {
        return Result<QString>::failure(
            QStringLiteral("Cannot make the folder %1").arg(folder.path()));
    }
    const QString stem = QStringLiteral("results-before-import-") +
                         Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder.filePath(stem + QStringLiteral(".txt"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(stem + QStringLiteral("-%1.txt").arg(n));
    const Status written =
        AtomicFile::write(path, FootballTxtWriter::write(before.value()).toUtf8());
    if (!written)
        return Result<QString>::failure(
            QStringLiteral("Cannot write %1: %2").arg(path, written.error()));
    return Result<QString>::success(path);
}

QStringList ResultsImport::apply(const TournamentScores &scores) const
{
    QStringList errors;
    const QList<QChar> &letters = Catalogue::groupLetters();
    for (int g = 0; g < TournamentScores::kGroups; ++g) {
        m_storage
            .writeResults(TournamentStorage::groupResultsName(letters.at(g)),
                          scores.groups[std::size_t(g)])
            .addErrorTo(errors);
    }
    GroupStageProgress progress(m_storage, m_settings);
    const GroupStageProgress::Check check = progress.checkCompletion();
    errors += check.errors;
    if (check.state != GroupStageProgress::State::Complete)
        return errors; // the check has wiped the knockout, as after a typed group score

    // The quarter-finals take their sides as the schedule publishes them, from the group files.
    GroupStageHandOver placings;
    QString *const winners[] = {&placings.A1, &placings.B1, &placings.C1, &placings.D1};
    QString *const runnersUp[] = {&placings.A2, &placings.B2, &placings.C2, &placings.D2};
    int *const played[] = {&placings.GAMEA, &placings.GAMEB, &placings.GAMEC, &placings.GAMED};
    for (int g = 0; g < TournamentScores::kGroups; ++g) {
        const Result<GroupTable> table = GroupStandings::computeFromFiles(m_storage, letters.at(g));
        if (!table) {
            errors.append(table.error());
            return errors;
        }
        *winners[g] = table.value().winner;
        *runnersUp[g] = table.value().runnerUp;
        *played[g] = table.value().playedCount;
    }
    if (!KnockoutBracket::groupStagePlayed(placings))
        return errors;

    KnockoutBracket bracket(m_storage, m_settings);
    const QList<KnockoutMatch> quarters = KnockoutBracket::quarterFinalSides(placings);
    errors += bracket.saveQuarterFinals(quarters, scores.quarterFinals).errors;
    if (!bracket.quarterFinalsComplete())
        return errors;
    errors += bracket.saveSemiFinals(bracket.semiFinalSides(quarters), scores.semiFinals).errors;
    if (!bracket.semiFinalsComplete())
        return errors;
    errors += bracket.saveFinal(bracket.finalSides(), scores.final);
    return errors;
}

Result<ResultsImport::Done> ResultsImport::run(const QString &path) const
{
    const Result<FootballTxtMatcher::Matched> matched = readMatched(path);
    if (!matched)
        return Result<Done>::failure(matched.error());
    const TournamentScores &scores = matched.value().scores;
    const Result<TournamentFixtures> fixtures = TournamentFixtures::read(m_storage);
    if (!fixtures)
        return Result<Done>::failure(fixtures.error());
    // The results before must be readable to be kept: a damaged file is no result to lose.
    if (const Result<TournamentScores> before = TournamentScores::read(m_storage); !before)
        return Result<Done>::failure(QStringLiteral("Nothing was imported: ") + before.error());

    const Result<QString> backup = writeBackup();
    if (!backup) {
        return Result<Done>::failure(
            QStringLiteral("Nothing was imported, as the results could not be backed up first. ") +
            backup.error());
    }
    AppSettings settings = m_settings;
    const SavedState before = saveState(m_storage, settings);

    QStringList errors = apply(scores);
    const TournamentSnapshot expected = TournamentSnapshot::decide(fixtures.value(), scores);
    if (errors.isEmpty()) {
        // What the windows will read must be what the file says.
        const Result<TournamentSnapshot> stored = TournamentSnapshot::read(m_storage, settings);
        if (!stored)
            errors.append(stored.error());
        else if (const Result<TournamentScores> back = TournamentScores::read(m_storage);
                 !back || back.value() != scores || stored.value().champion != expected.champion)
            errors.append(QStringLiteral("the results read back are not the ones imported"));
    }
    if (!errors.isEmpty()) {
        const QStringList restoring = restoreState(before, m_storage, settings);
        QString message = QStringLiteral("The import of %1 failed and was undone: %2")
                              .arg(path, errors.join(QStringLiteral("; ")));
        if (!restoring.isEmpty()) {
            message = QStringLiteral("The import of %1 failed (%2), and so did putting the "
                                     "results back (%3). They are in %4.")
                          .arg(path, errors.join(QStringLiteral("; ")),
                               restoring.join(QStringLiteral("; ")), backup.value());
        }
        return Result<Done>::failure(message);
    }
    return Result<Done>::success({backup.value(), matched.value().listed, expected.champion});
}

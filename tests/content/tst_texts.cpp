// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped text files of the browsers and help windows. They are read line by line as
// Windows-1252 with CR LF line ends, so a stray UTF-8 byte, a bare LF or a missing file shows
// as garbage or an empty box; the stadium match lists must agree with the fixture files.
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "core/RecordReader.h"
#include "core/TournamentStorage.h"
#include "core/Windows1252.h"

#include "SourceTree.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// How a window shows a file: glued end to end, or line by line with an empty line put in front.
enum class Joining { Glued, LinesAfterBreak, LinesKept };

} // namespace

class tst_Texts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textFile_data();
    void textFile();
    void stadiumMatches_data();
    void stadiumMatches();
    void resultLines_data();
    void resultLines();

private:
    static QStringList readLines(const QString &path);
    const AppPaths m_paths{SourceTree::path(u"/content")};
};

// The file's lines, after checking the bytes: Windows-1252 without its undefined bytes and every
// line ended by CR LF, the last one included.
QStringList tst_Texts::readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot open ") + path), __FILE__, __LINE__);
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty() || !bytes.endsWith("\r\n")) {
        QTest::qFail(qPrintable(path + QStringLiteral(": empty or no CR LF at the end")), __FILE__,
                     __LINE__);
        return {};
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        const bool undefined =
            c == '\x81' || c == '\x8d' || c == '\x8f' || c == '\x90' || c == '\x9d';
        const bool bareCr = c == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n');
        const bool bareLf = c == '\n' && (i == 0 || bytes.at(i - 1) != '\r');
        if (undefined || bareCr || bareLf) {
            QTest::qFail(qPrintable(QStringLiteral("%1: bad byte 0x%2 at offset %3")
                                        .arg(path)
                                        .arg(uchar(c), 2, 16, QLatin1Char('0'))
                                        .arg(i)),
                         __FILE__, __LINE__);
            return {};
        }
    }
    // A file saved as UTF-8 still decodes, as "Ã©" for "é": the lead byte of a Latin letter
    // followed by a continuation byte gives it away.
    static const QRegularExpression utf8Pair(
        QStringLiteral("[\\x{00C2}-\\x{00C5}][\\x{0080}-\\x{00BF}]"));
    const QString latin1 = QString::fromLatin1(bytes);
    const QRegularExpressionMatch utf8 = utf8Pair.match(latin1);
    if (utf8.hasMatch()) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("%1: UTF-8 at offset %2").arg(path).arg(utf8.capturedStart())),
            __FILE__, __LINE__);
        return {};
    }
    QStringList lines = Windows1252::decode(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the final CR LF
    return lines;
}

void tst_Texts::textFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("joining");
    const auto add = [](const QString &path, Joining joining) {
        QTest::newRow(qPrintable(QDir(SourceTree::path(u"/content")).relativeFilePath(path)))
            << path << int(joining);
    };
    for (const QString &team : Catalogue::teams()) {
        add(m_paths.teamText(team, QStringLiteral("texto.txt")), Joining::Glued);
        add(m_paths.teamText(team, QStringLiteral("road.txt")), Joining::LinesAfterBreak);
        add(m_paths.teamText(team, QStringLiteral("coach.txt")), Joining::LinesAfterBreak);
    }
    for (const QString &stadium : Catalogue::stadiums())
        add(m_paths.stadiumFile(stadium, QStringLiteral("texto.txt")), Joining::Glued);
    for (const QString &referee : Catalogue::referees())
        add(m_paths.refereeFile(referee, QStringLiteral("texto.txt")), Joining::LinesAfterBreak);
    for (const QString &edition : Catalogue::pastTournaments()) {
        add(m_paths.historyFile(edition, QStringLiteral("text.txt")), Joining::Glued);
        add(m_paths.historyFile(edition, QStringLiteral("games.txt")), Joining::LinesKept);
    }
    for (const char *item : {"roteiro", "logo", "kinas"})
        add(m_paths.stuffFile(QLatin1String(item) + QStringLiteral(".txt")), Joining::Glued);
    for (const char *help : {"schedule", "credits"})
        add(m_paths.helpText(QLatin1String(help)), Joining::LinesKept);
}

// A missing or mis-encoded text, a glued text whose words would fuse ("inthe") or a road, coach
// or referee text that starts with its own empty line (the window already adds one).
void tst_Texts::textFile()
{
    QFETCH(QString, path);
    QFETCH(int, joining);
    const QStringList lines = readLines(path);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(!lines.constFirst().trimmed().isEmpty(),
             qPrintable(path + QStringLiteral(": starts empty")));
    QVERIFY2(!lines.constLast().trimmed().isEmpty(),
             qPrintable(path + QStringLiteral(": ends empty")));
    if (Joining(joining) == Joining::Glued) {
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const bool separated = lines.at(i).endsWith(u' ') || lines.at(i + 1).startsWith(u' ');
            QVERIFY2(
                separated,
                qPrintable(QStringLiteral("%1: line %2 runs into the next").arg(path).arg(i + 1)));
            QVERIFY2(!lines.at(i).trimmed().isEmpty(),
                     qPrintable(path + QStringLiteral(": empty line")));
        }
    }
}

void tst_Texts::stadiumMatches_data()
{
    QTest::addColumn<QString>("stadium");
    for (const QString &stadium : Catalogue::stadiums())
        QTest::newRow(qPrintable(stadium)) << stadium;
}

// A match line under the wrong stadium or date, a list out of order, or a file that does not
// hold exactly one group of eight values (five matches, title, seats, owners).
void tst_Texts::stadiumMatches()
{
    QFETCH(QString, stadium);
    const QString path = m_paths.stadiumFile(stadium, QStringLiteral("matches.txt"));
    readLines(path); // encoding and line ends
    if (QTest::currentTestFailed())
        return;

    Result<RecordReader> reader = RecordReader::fromFile(path);
    QVERIFY2(reader.ok(), qPrintable(reader.error()));
    const Result<QStringList> values = reader.value().take(8);
    QVERIFY2(values.ok(), qPrintable(values.error()));
    QVERIFY2(reader.value().atEnd(), qPrintable(path + QStringLiteral(": more than eight values")));

    // The days this stadium hosts a match, from the fixture files.
    QSet<QString> fixtureDays;
    const TournamentStorage storage(m_paths);
    for (const QChar letter : Catalogue::groupLetters()) {
        const Result<GroupFixture> group = storage.readGroupFixture(letter);
        QVERIFY2(group.ok(), qPrintable(group.error()));
        for (const Fixture &fixture : group.value().fixtures) {
            if (fixture.stadium == stadium)
                fixtureDays.insert(fixture.kickoff.left(5));
        }
    }
    for (const Stage stage : {Stage::QuarterFinals, Stage::SemiFinals, Stage::Final}) {
        const Result<QList<Fixture>> fixtures = storage.readKnockoutFixtures(
            TournamentStorage::stageFixtureName(stage), Catalogue::stage(stage).matches);
        QVERIFY2(fixtures.ok(), qPrintable(fixtures.error()));
        for (const Fixture &fixture : fixtures.value()) {
            if (fixture.stadium == stadium)
                fixtureDays.insert(fixture.kickoff.left(5));
        }
    }
    QVERIFY(!fixtureDays.isEmpty());

    static const QRegularExpression matchLine(
        QStringLiteral("^(\\d\\d)/(\\d\\d) \\S.* \\d+-\\d+( |$)"));
    QSet<QString> listedDays;
    QDate previous;
    bool blankSeen = false;
    for (int i = 0; i < 5; ++i) {
        const QString &line = values.value().at(i);
        if (line.isEmpty()) {
            blankSeen = true;
            continue;
        }
        QVERIFY2(!blankSeen, qPrintable(path + QStringLiteral(": a match after an empty line")));
        const QRegularExpressionMatch match = matchLine.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const QDate day(2004, match.captured(2).toInt(), match.captured(1).toInt());
        QVERIFY2(day >= QDate(2004, 6, 12) && day <= QDate(2004, 7, 4), qPrintable(line));
        QVERIFY2(!previous.isValid() || day > previous,
                 qPrintable(line + QStringLiteral(": out of date order")));
        previous = day;
        listedDays.insert(line.left(5));
    }
    QCOMPARE(listedDays, fixtureDays);

    const QString &title = values.value().at(5);
    QVERIFY2(title.startsWith(QStringLiteral("Estádio ")), qPrintable(title));
    static const QRegularExpression seats(QStringLiteral("^\\d{1,3}(,\\d{3})*$"));
    QVERIFY2(seats.match(values.value().at(6)).hasMatch(), qPrintable(values.value().at(6)));
    QVERIFY(!values.value().at(7).trimmed().isEmpty());
}

void tst_Texts::resultLines_data()
{
    QTest::addColumn<QString>("edition");
    for (const QString &edition : Catalogue::pastTournaments())
        QTest::newRow(qPrintable(edition)) << edition;
}

// The results box of the history window lists every match of the final tournament, one a line:
// an empty line or a line that is no result would break the list.
void tst_Texts::resultLines()
{
    QFETCH(QString, edition);
    const QStringList lines = readLines(m_paths.historyFile(edition, QStringLiteral("games.txt")));
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(lines.size() >= 4, qPrintable(edition));
    static const QRegularExpression result(QStringLiteral("^[A-Z][A-Za-z0-9 -]*: .* \\d+-\\d+"));
    for (const QString &line : lines)
        QVERIFY2(result.match(line).hasMatch(), qPrintable(line));
}

QTEST_GUILESS_MAIN(tst_Texts)
#include "tst_texts.moc"

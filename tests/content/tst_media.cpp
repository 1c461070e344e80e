// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture, animation and report the windows ask for exists in the shipped tree and loads:
// a missing file only shows as an empty place on screen, so nothing else would notice.
#include "browse/RosterFile.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "core/TournamentStorage.h"
#include "reports/MatchReport.h"
#include "stages/GroupStandings.h"

#include "SourceTree.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTest>

namespace {

const AppPaths kContent(SourceTree::path(u"/content"));

// The player asks for X.swf and plays the converted file beside it.
QString convertedMedia(const QString &swf)
{
    const QString stem = swf.left(swf.size() - 4);
    for (const char *ext : {".gif", ".webp", ".ogg", ".mp3", ".wav"}) {
        if (QFileInfo::exists(stem + QLatin1String(ext)))
            return stem + QLatin1String(ext);
    }
    return {};
}

bool picture(const QString &path, QSize *size = nullptr)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (size)
        *size = image.size();
    return !image.isNull();
}

struct KnockoutMatch
{
    const char *home;
    const char *away;
    Stage stage;
    int homeGoals;
    int awayGoals;
};

// Results after extra time; shoot-out kicks are not goals.
const KnockoutMatch kKnockouts[] = {
    {"Portugal", "England", Stage::QuarterFinals, 2, 2},
    {"France", "Greece", Stage::QuarterFinals, 0, 1},
    {"Sweden", "Netherlands", Stage::QuarterFinals, 0, 0},
    {"Czech Republic", "Denmark", Stage::QuarterFinals, 3, 0},
    {"Portugal", "Netherlands", Stage::SemiFinals, 2, 1},
    {"Greece", "Czech Republic", Stage::SemiFinals, 1, 0},
    {"Portugal", "Greece", Stage::Final, 0, 1},
};

// The group results as played, in each group file's fixture order.
const char *const kGroupResults[4][6][2] = {
    {{"0", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"1", "2"}},
    {{"2", "2"}, {"3", "0"}, {"1", "3"}, {"2", "4"}, {"0", "0"}, {"2", "1"}},
    {{"1", "1"}, {"0", "2"}, {"2", "2"}, {"2", "1"}, {"0", "0"}, {"5", "0"}},
    {{"2", "3"}, {"0", "0"}, {"1", "2"}, {"3", "0"}, {"1", "1"}, {"2", "1"}},
};

} // namespace

class tst_Media : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void teams();
    void players();
    void stadiums();
    void refereesHistoryAndStuff();
    void reports_data();
    void reports();

private:
    Roster m_roster;
};

void tst_Media::initTestCase()
{
    RosterFile file(kContent.dataFile("roosters.txt"));
    m_roster = *file.read();
    QVERIFY2(m_roster.error().isEmpty(), qPrintable(m_roster.error()));
}

void tst_Media::teams()
{
    for (const QString &team : Catalogue::teams()) {
        QSize size;
        QVERIFY2(picture(kContent.flag(team), &size), qPrintable(team));
        // Sharp in the largest place a flag is shown, the game launcher's 89 x 49.
        QVERIFY(size.width() >= 89 && size.height() >= 49);
        QVERIFY2(picture(convertedMedia(kContent.teamAnimation(team))), qPrintable(team));
        QVERIFY2(picture(convertedMedia(kContent.teamFlagAnimation(team))), qPrintable(team));
        QVERIFY2(picture(kContent.coachPhoto(Catalogue::teamCode(team))), qPrintable(team));
    }
}

void tst_Media::players()
{
    QCOMPARE(m_roster.players().size(), 368);
    for (const Player &p : m_roster.players()) {
        QSize size;
        QVERIFY(p.number.has_value());
        QVERIFY2(picture(kContent.playerPhoto(p.teamCode, *p.number), &size), qPrintable(p.name));
        QCOMPARE(size, QSize(153, 201));
    }
}

void tst_Media::stadiums()
{
    for (const QString &stadium : Catalogue::stadiums()) {
        QVERIFY2(picture(kContent.stadiumFile(stadium, "poster.gif")), qPrintable(stadium));
        QVERIFY2(picture(convertedMedia(kContent.stadiumFile(stadium, "movie.swf"))),
                 qPrintable(stadium));
    }
}

void tst_Media::refereesHistoryAndStuff()
{
    for (const QString &referee : Catalogue::referees())
        QVERIFY2(picture(kContent.refereeFile(referee, "photo.jpg")), qPrintable(referee));
    for (const QString &edition : Catalogue::pastTournaments())
        QVERIFY2(picture(kContent.historyFile(edition, "p.jpg")), qPrintable(edition));
    for (const char *item : {"roteiro.swf", "logo.swf", "kinas.swf"})
        QVERIFY2(picture(convertedMedia(kContent.stuffFile(QLatin1String(item)))), item);
    QVERIFY(picture(convertedMedia(kContent.bannerAnimation())));
    for (int song = 1; song <= 3; ++song)
        QVERIFY(!convertedMedia(kContent.song(song)).isEmpty());
}

void tst_Media::reports_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("homeGoals");
    QTest::addColumn<int>("awayGoals");

    const TournamentStorage storage(kContent);
    for (int g = 0; g < 4; ++g) {
        const GroupFixture group =
            storage.readGroupFixture(Catalogue::groupLetters().at(g)).value();
        for (int f = 0; f < 6; ++f) {
            const QString home = group.teams.at(GroupStandings::kSides[f].first);
            const QString away = group.teams.at(GroupStandings::kSides[f].second);
            QTest::addRow("%s-%s", qPrintable(home), qPrintable(away))
                << home << away << int(Stage::Group) << QByteArray(kGroupResults[g][f][0]).toInt()
                << QByteArray(kGroupResults[g][f][1]).toInt();
        }
    }
    for (const KnockoutMatch &m : kKnockouts) {
        QTest::addRow("%s-%s %s", m.home, m.away, qPrintable(Catalogue::stage(m.stage).heading))
            << QString::fromLatin1(m.home) << QString::fromLatin1(m.away) << int(m.stage)
            << m.homeGoals << m.awayGoals;
    }
}

// Each report parses, names only players of its two squads, and counts the real score.
void tst_Media::reports()
{
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(int, stage);
    QFETCH(int, homeGoals);
    QFETCH(int, awayGoals);
    const QString homeCode = Catalogue::teamCode(home);
    const QString awayCode = Catalogue::teamCode(away);

    const Result<MatchReport> read = MatchReport::read(kContent.report(home, away, Stage(stage)));
    QVERIFY2(read.ok(), qPrintable(read.error()));
    const MatchReport &report = read.value();
    QVERIFY(!report.comment.isEmpty());
    QVERIFY2(Catalogue::referees().contains(report.referee), qPrintable(report.referee));

    auto rostered = [&](const QString &code, int number) {
        return m_roster.find(code, number) != nullptr;
    };
    for (int i = 0; i < 11; ++i) {
        QVERIFY(rostered(homeCode, report.homeLineup.at(i)));
        QVERIFY(rostered(awayCode, report.awayLineup.at(i)));
        for (const auto &[code, list] : {std::pair{homeCode, report.homeBookings},
                                         {awayCode, report.awayBookings},
                                         {homeCode, report.homeSentOff},
                                         {awayCode, report.awaySentOff}}) {
            QVERIFY(list.at(i) == 0 || rostered(code, list.at(i)));
        }
    }
    for (const ReportEvent &e : report.events) {
        QVERIFY(e.teamCode == homeCode || e.teamCode == awayCode);
        QVERIFY(e.kind == u"GOAL" || e.kind == u"SUB");
        QVERIFY(e.first == 0 || rostered(e.teamCode, e.first));
        QVERIFY(e.second == 0 || rostered(e.teamCode, e.second));
    }
    QCOMPARE(report.score(m_roster, homeCode, awayCode), std::make_pair(homeGoals, awayGoals));
}

QTEST_GUILESS_MAIN(tst_Media)
#include "tst_media.moc"

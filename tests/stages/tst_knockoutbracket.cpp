// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/KnockoutBracket.h"

#include "StageFolder.h"
#include "core/HandOver.h"

#include <QDir>
#include <QTest>

using Scores = QList<ScorePair>;
using Sides = QList<KnockoutMatch>;
// "section/key=value" for every knockout key in the store, sorted.
using Keys = QStringList;

Q_DECLARE_METATYPE(ScorePair)
Q_DECLARE_METATYPE(KnockoutDecision)
Q_DECLARE_METATYPE(KnockoutMatch)
Q_DECLARE_METATYPE(KnockoutBracket::StageState)

namespace {

const QString kNoKey = QStringLiteral("<absent>");

GroupStageHandOver placings()
{
    return StageFolder::placings2004(0);
}

Sides quarterSides()
{
    return KnockoutBracket::quarterFinalSides(placings());
}

// The knockout keys as they sit in the settings file itself.
Keys storedKeys(const StageFolder &folder)
{
    Keys keys;
    const QList<QByteArray> lines = folder.settingsBytes().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 4 || fields.at(0) != "CALVENTOAPP")
            continue;
        const QString section = QString::fromUtf8(fields.at(1));
        if (section == u"1/8" || section == u"semi" || section == u"fina")
            keys.append(section + u'/' + QString::fromUtf8(fields.at(2)) + u'=' +
                        QString::fromUtf8(fields.at(3)));
    }
    keys.sort();
    return keys;
}

void seed(const Keys &keys)
{
    SettingsStore &store = SettingsStore::shared();
    for (const QString &entry : keys) {
        const qsizetype slash = entry.indexOf(u'/', 2);
        const qsizetype equals = entry.indexOf(u'=');
        QVERIFY(store.save(AppSettings::application(), entry.left(slash),
                           entry.mid(slash + 1, equals - slash - 1), entry.mid(equals + 1)));
    }
}

Keys sorted(Keys keys)
{
    keys.sort();
    return keys;
}

// Every knockout key a finished bracket leaves behind.
const Keys kFullBracket = {"1/8/Complete=Yes",        "1/8/P1=Portugal",       "1/8/P2=France",
                           "1/8/P3=Sweden",           "1/8/P4=Czech Republic", "semi/Complete=Yes",
                           "semi/P1W=Portugal",       "semi/P1L=Sweden",       "semi/P2W=France",
                           "semi/P2L=Czech Republic", "fina/P1=Portugal"};

const QByteArray kPlayed4 = StageFolder::resultBytes(Scores(4, {"2", "1"}));
const QByteArray kPlayed2 = StageFolder::resultBytes(Scores(2, {"2", "1"}));
const QByteArray kPlayed1 = StageFolder::resultBytes(Scores(1, {"2", "1"}));

bool seedFiles(const StageFolder &folder)
{
    return folder.write("4tos.res", kPlayed4) && folder.write("semi.res", kPlayed2) &&
           folder.write("3rd.res", kPlayed1) && folder.write("fina.res", kPlayed1);
}

} // namespace

class TestKnockoutBracket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quarterFinalSides();
    void groupStagePlayed_data();
    void groupStagePlayed();
    void decide_data();
    void decide();
    void championMessage_data();
    void championMessage();
    void labels_data();
    void labels();
    void semiFinalSides_data();
    void semiFinalSides();
    void finalSides_data();
    void finalSides();
    void saveQuarterFinals_data();
    void saveQuarterFinals();
    void saveSemiFinals_data();
    void saveSemiFinals();
    void saveFinal_data();
    void saveFinal();
    void clearStages();
    void unlockQuarterFinals();
    void unlockSemiFinals();
    void oddFilesChangeNothing_data();
    void oddFilesChangeNothing();
    void failedStepsDoNotStopTheCascade();
};

// Catches crossed pairings (A1 meeting A2, or home and away swapped).
void TestKnockoutBracket::quarterFinalSides()
{
    const Sides expected = {{"Portugal", "England"},
                            {"France", "Greece"},
                            {"Sweden", "Netherlands"},
                            {"Czech Republic", "Denmark"}};
    QCOMPARE(quarterSides(), expected);
}

void TestKnockoutBracket::groupStagePlayed_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("played");
    QTest::newRow("every group complete") << QList<int>{12, 12, 12, 12} << true;
    QTest::newRow("one match short") << QList<int>{12, 12, 12, 10} << false;
    QTest::newRow("nothing played") << QList<int>{0, 0, 0, 0} << false;
    // Only the sum counts, as the played counts are published.
    QTest::newRow("uneven sum of 48") << QList<int>{14, 12, 12, 10} << true;
    QTest::newRow("above 48") << QList<int>{12, 12, 12, 14} << false;
}

// Catches boxes opening before the groups are played out, or a check on one group only.
void TestKnockoutBracket::groupStagePlayed()
{
    QFETCH(QList<int>, counts);
    QFETCH(bool, played);
    GroupStageHandOver p = placings();
    p.GAMEA = counts.at(0);
    p.GAMEB = counts.at(1);
    p.GAMEC = counts.at(2);
    p.GAMED = counts.at(3);
    QCOMPARE(KnockoutBracket::groupStagePlayed(p), played);
}

void TestKnockoutBracket::decide_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<KnockoutDecision>("decision");
    const KnockoutDecision homeWins{true, "Portugal", "England"};
    const KnockoutDecision awayWins{true, "England", "Portugal"};
    const KnockoutDecision none;
    QTest::newRow("home win") << "2"
                              << "1" << homeWins;
    QTest::newRow("away win") << "0"
                              << "1" << awayWins;
    QTest::newRow("draw") << "1"
                          << "1" << none;
    QTest::newRow("goalless draw") << "0"
                                   << "0" << none;
    QTest::newRow("both unplayed") << "-"
                                   << "-" << none;
    QTest::newRow("score against dash") << "2"
                                        << "-" << none;
    QTest::newRow("dash against score") << "-"
                                        << "1" << none;
    QTest::newRow("both empty") << ""
                                << "" << none;
    QTest::newRow("empty against score is no score") << ""
                                                     << "1" << none;
    QTest::newRow("letter against score is no score") << "a"
                                                      << "1" << none;
    QTest::newRow("two letters") << "x"
                                 << "y" << none;
    QTest::newRow("digit then letter is no score") << "3a"
                                                   << "2" << none;
    QTest::newRow("two digits") << "10"
                                << "9" << homeWins;
    QTest::newRow("letter against zero") << "q"
                                         << "0" << none;
}

// Catches text comparison ("10" < "9"), letters read as goals, draws or half-played matches
// naming a winner, and "Portugal or England" sent through as if it were a team.
void TestKnockoutBracket::decide()
{
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(KnockoutDecision, decision);
    QCOMPARE(KnockoutBracket::decide({"Portugal", "England"}, {home, away}), decision);
    const KnockoutMatch pending{"Portugal or England", "Sweden"};
    const KnockoutDecision forPending = KnockoutBracket::decide(pending, {home, away});
    QVERIFY(!forPending.decided || forPending.winner == u"Sweden");
}

void TestKnockoutBracket::championMessage_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("home champion") << "2"
                                   << "1"
                                   << "Congratulations Portugal, Euro 2004 Champions." << false;
    QTest::newRow("away champion") << "0"
                                   << "1"
                                   << "Congratulations Greece, Euro 2004 Champions." << false;
    QTest::newRow("emptied box crowns nobody") << ""
                                               << "1" << QString() << false;
    QTest::newRow("draw names nobody") << "1"
                                       << "1" << QString() << true;
    QTest::newRow("both empty is no draw") << ""
                                           << "" << QString() << false;
    QTest::newRow("home unplayed") << "-"
                                   << "1" << QString() << false;
    QTest::newRow("away unplayed") << "3"
                                   << "-" << QString() << false;
}

// Catches a dash read as 0 (naming a champion of an unplayed final) and a drawn final greeting a
// champion the score does not name.
void TestKnockoutBracket::championMessage()
{
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QString, message);
    QFETCH(bool, drawn);
    QCOMPARE(KnockoutBracket::championMessage({"Portugal", "Greece"}, {home, away}), message);
    QCOMPARE(KnockoutBracket::isDrawn({home, away}), drawn);
    QCOMPARE(KnockoutBracket::championText("Greece"),
             QStringLiteral("Congratulations Greece, Euro 2004 Champions."));
}

void TestKnockoutBracket::labels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("pairing");
    QTest::addColumn<bool>("undecided");
    QTest::newRow("team") << "Portugal" << false << false;
    QTest::newRow("pairing") << "Portugal or England" << true << true;
    QTest::newRow("half pairing") << " or Sweden" << true << true;
    QTest::newRow("final placeholder") << "Winner Semifinal P1" << false << true;
    QTest::newRow("or inside a word") << "Corfu" << false << false;
    QTest::newRow("nobody") << "" << false << true;
}

// Catches a game image offered for a match whose sides are not known yet.
void TestKnockoutBracket::labels()
{
    QFETCH(QString, label);
    QFETCH(bool, pairing);
    QFETCH(bool, undecided);
    QCOMPARE(KnockoutBracket::isPairing(label), pairing);
    QCOMPARE(KnockoutBracket::isUndecided(label), undecided);
}

void TestKnockoutBracket::semiFinalSides_data()
{
    QTest::addColumn<Keys>("stored");
    QTest::addColumn<Sides>("sides");
    QTest::newRow("no winners") << Keys{}
                                << Sides{{"Portugal or England", "Sweden or Netherlands"},
                                         {"France or Greece", "Czech Republic or Denmark"}};
    QTest::newRow("quarter-final 1 only")
        << Keys{"1/8/P1=England"}
        << Sides{{"England", "Sweden or Netherlands"},
                 {"France or Greece", "Czech Republic or Denmark"}};
    QTest::newRow("all decided") << Keys{"1/8/P1=Portugal", "1/8/P2=Greece", "1/8/P3=Netherlands",
                                         "1/8/P4=Czech Republic"}
                                 << Sides{{"Portugal", "Netherlands"},
                                          {"Greece", "Czech Republic"}};
    // The winners do not depend on the quarter-finals being complete.
    QTest::newRow("winners while incomplete")
        << Keys{"1/8/Complete=No", "1/8/P4=Denmark"}
        << Sides{{"Portugal or England", "Sweden or Netherlands"}, {"France or Greece", "Denmark"}};
    QTest::newRow("stored empty name") << Keys{"1/8/P2="}
                                       << Sides{{"Portugal or England", "Sweden or Netherlands"},
                                                {"", "Czech Republic or Denmark"}};
}

// Catches semi-final 1 fed by quarter-finals 1 and 2 instead of 1 and 3, and missing placeholders.
void TestKnockoutBracket::semiFinalSides()
{
    QFETCH(Keys, stored);
    QFETCH(Sides, sides);
    StageFolder folder;
    QVERIFY(folder.ok());
    seed(stored);
    QCOMPARE(KnockoutBracket().semiFinalSides(quarterSides()), sides);
}

void TestKnockoutBracket::finalSides_data()
{
    QTest::addColumn<Keys>("stored");
    QTest::addColumn<KnockoutMatch>("sides");
    const KnockoutMatch waiting{"Winner Semifinal P1", "Winner Semifinal P2"};
    const Keys winners = {"1/8/P1=Portugal",       "1/8/P2=France",     "1/8/P3=Sweden",
                          "1/8/P4=Czech Republic", "semi/P1W=Portugal", "semi/P2W=France"};
    QTest::newRow("empty store") << Keys{} << waiting;
    QTest::newRow("quarters absent, winners kept") << winners << waiting;
    QTest::newRow("quarters No") << winners + Keys{"1/8/Complete=No"} << waiting;
    QTest::newRow("quarters lower-case no") << winners + Keys{"1/8/Complete=no"} << waiting;
    QTest::newRow("quarters lower-case yes") << winners + Keys{"1/8/Complete=yes"} << waiting;
    QTest::newRow("finalists") << winners + Keys{"1/8/Complete=Yes"}
                               << KnockoutMatch{"Portugal", "France"};
    QTest::newRow("semis undecided")
        << Keys{"1/8/Complete=Yes", "1/8/P1=Portugal", "1/8/P2=France", "1/8/P3=Sweden",
                "1/8/P4=Czech Republic"}
        << KnockoutMatch{"Portugal or Sweden", "France or Czech Republic"};
    QTest::newRow("quarter-final 1 drawn")
        << Keys{"1/8/Complete=Yes", "1/8/P3=Sweden", "semi/P2W=France"}
        << KnockoutMatch{" or Sweden", "France"};
    QTest::newRow("nothing decided") << Keys{"1/8/Complete=Yes"} << KnockoutMatch{" or ", " or "};
}

// Catches the final showing semi-final winners while the quarter-finals are open, and a wrong
// fallback pairing (quarter-finals 1 and 2 instead of 1 and 3).
void TestKnockoutBracket::finalSides()
{
    QFETCH(Keys, stored);
    QFETCH(KnockoutMatch, sides);
    StageFolder folder;
    QVERIFY(folder.ok());
    seed(stored);
    QCOMPARE(KnockoutBracket().finalSides(), sides);
}

void TestKnockoutBracket::saveQuarterFinals_data()
{
    QTest::addColumn<Keys>("stored");
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<KnockoutBracket::StageState>("state");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("laterCleared");
    using S = KnockoutBracket::StageState;

    QTest::newRow("all unplayed clears the bracket")
        << kFullBracket << Scores(4, ScorePair::unplayed()) << S::Open
        << Keys{"1/8/Complete=No", "semi/Complete=No"} << true;
    QTest::newRow("score against dash leaves no winner")
        << Keys{} << Scores{{"2", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}} << S::Open
        << Keys{"1/8/Complete=No", "semi/Complete=No"} << true;
    QTest::newRow("one fixture decided")
        << Keys{} << Scores{{"2", "1"}, {"-", "-"}, {"-", "-"}, {"-", "-"}} << S::Open
        << Keys{"1/8/Complete=No", "1/8/P1=Portugal", "semi/Complete=No"} << true;
    QTest::newRow("dash removes an earlier winner")
        << kFullBracket << Scores{{"2", "1"}, {"-", "3"}, {"0", "1"}, {"4", "0"}} << S::Open
        << Keys{"1/8/Complete=No", "1/8/P1=Portugal", "1/8/P3=Netherlands", "1/8/P4=Czech Republic",
                "semi/Complete=No"}
        << true;
    QTest::newRow("eighth score locks")
        << Keys{"1/8/Complete=No", "semi/Complete=No"}
        << Scores{{"2", "1"}, {"0", "1"}, {"1", "0"}, {"0", "3"}} << S::Locked
        << Keys{"1/8/Complete=Yes", "1/8/P1=Portugal", "1/8/P2=Greece",
                "1/8/P3=Sweden",    "1/8/P4=Denmark",  "semi/Complete=No"}
        << false;
    // Portugal 2-2 England: every box filled, but nobody may go through on it.
    QTest::newRow("eighth score drawn stays open")
        << kFullBracket << Scores{{"2", "2"}, {"0", "1"}, {"1", "0"}, {"0", "1"}} << S::Open
        << Keys{"1/8/Complete=No", "1/8/P2=Greece", "1/8/P3=Sweden", "1/8/P4=Denmark",
                "semi/Complete=No"}
        << true;
    // A corrected score that is now level takes the earlier winner away.
    QTest::newRow("draw removes the earlier winner")
        << Keys{"1/8/P3=Netherlands"} << Scores{{"2", "1"}, {"0", "1"}, {"1", "1"}, {"1", "0"}}
        << S::Open
        << Keys{"1/8/Complete=No", "1/8/P1=Portugal", "1/8/P2=Greece", "1/8/P4=Czech Republic",
                "semi/Complete=No"}
        << true;
    QTest::newRow("a correction rewrites the winner")
        << kFullBracket << Scores{{"1", "2"}, {"0", "1"}, {"1", "0"}, {"0", "1"}} << S::Locked
        << Keys{"1/8/Complete=Yes",        "1/8/P1=England",  "1/8/P2=Greece",
                "1/8/P3=Sweden",           "1/8/P4=Denmark",  "semi/Complete=Yes",
                "semi/P1W=Portugal",       "semi/P1L=Sweden", "semi/P2W=France",
                "semi/P2L=Czech Republic", "fina/P1=Portugal"}
        << false;
    QTest::newRow("letters decide nothing")
        << Keys{} << Scores{{"a", "b"}, {"x", "1"}, {"", ""}, {"?", "0"}} << S::Open
        << Keys{"1/8/Complete=No", "semi/Complete=No"} << true;
}

// Catches winners of unfinished fixtures surviving, a stage locking with a gap, and later
// results kept after the quarter-finals changed.
void TestKnockoutBracket::saveQuarterFinals()
{
    QFETCH(Keys, stored);
    QFETCH(Scores, scores);
    QFETCH(KnockoutBracket::StageState, state);
    QFETCH(Keys, keys);
    QFETCH(bool, laterCleared);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFiles(folder));
    seed(stored);

    const KnockoutBracket::Outcome outcome =
        KnockoutBracket().saveQuarterFinals(quarterSides(), scores);
    QCOMPARE(outcome.errors, QStringList());
    QCOMPARE(outcome.state, state);
    QCOMPARE(storedKeys(folder), sorted(keys));
    QCOMPARE(folder.bytes("4tos.res"), StageFolder::resultBytes(scores));
    QCOMPARE(folder.bytes("semi.res"), laterCleared ? StageFolder::dashes(2) : kPlayed2);
    QCOMPARE(folder.bytes("3rd.res"), laterCleared ? StageFolder::dashes(1) : kPlayed1);
    QCOMPARE(folder.bytes("fina.res"), laterCleared ? StageFolder::dashes(1) : kPlayed1);
}

void TestKnockoutBracket::saveSemiFinals_data()
{
    QTest::addColumn<Keys>("stored");
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<KnockoutBracket::StageState>("state");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("laterCleared");
    using S = KnockoutBracket::StageState;
    const Keys quarters = {"1/8/Complete=Yes", "1/8/P1=Portugal", "1/8/P2=France", "1/8/P3=Sweden",
                           "1/8/P4=Czech Republic"};

    QTest::newRow("fourth score locks")
        << quarters << Scores{{"1", "2"}, {"3", "0"}} << S::Locked
        << quarters + Keys{"semi/Complete=Yes", "semi/P1W=Sweden", "semi/P1L=Portugal",
                           "semi/P2W=France", "semi/P2L=Czech Republic"}
        << false;
    QTest::newRow("one semi-final open")
        << kFullBracket << Scores{{"2", "1"}, {"-", "1"}} << S::Open
        << quarters + Keys{"semi/Complete=No", "semi/P1W=Portugal", "semi/P1L=Sweden"} << true;
    QTest::newRow("draws take nobody to the final")
        << kFullBracket << Scores{{"1", "1"}, {"", ""}} << S::Open
        << quarters + Keys{"semi/Complete=No"} << true;
    QTest::newRow("all unplayed") << kFullBracket << Scores(2, ScorePair::unplayed()) << S::Open
                                  << quarters + Keys{"semi/Complete=No"} << true;
}

// Catches loser keys left behind, the quarter-final keys touched by a semi-final, and the final
// kept after a semi-final changed.
void TestKnockoutBracket::saveSemiFinals()
{
    QFETCH(Keys, stored);
    QFETCH(Scores, scores);
    QFETCH(KnockoutBracket::StageState, state);
    QFETCH(Keys, keys);
    QFETCH(bool, laterCleared);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFiles(folder));
    seed(stored);

    KnockoutBracket bracket;
    const KnockoutBracket::Outcome outcome =
        bracket.saveSemiFinals(bracket.semiFinalSides(quarterSides()), scores);
    QCOMPARE(outcome.errors, QStringList());
    QCOMPARE(outcome.state, state);
    QCOMPARE(storedKeys(folder), sorted(keys));
    QCOMPARE(folder.bytes("semi.res"), StageFolder::resultBytes(scores));
    QCOMPARE(folder.bytes("4tos.res"), kPlayed4);
    QCOMPARE(folder.bytes("3rd.res"), laterCleared ? StageFolder::dashes(1) : kPlayed1);
    QCOMPARE(folder.bytes("fina.res"), laterCleared ? StageFolder::dashes(1) : kPlayed1);
}

void TestKnockoutBracket::saveFinal_data()
{
    QTest::addColumn<Keys>("stored");
    QTest::addColumn<ScorePair>("score");
    QTest::addColumn<Keys>("keys");
    QTest::newRow("home champion") << Keys{} << ScorePair{"2", "1"} << Keys{"fina/P1=Portugal"};
    QTest::newRow("emptied box crowns nobody")
        << Keys{"fina/P1=Portugal"} << ScorePair{"", "1"} << Keys{};
    QTest::newRow("draw crowns nobody") << Keys{"fina/P1=Greece"} << ScorePair{"1", "1"} << Keys{};
    QTest::newRow("unplayed crowns nobody")
        << Keys{"fina/P1=Greece"} << ScorePair::unplayed() << Keys{};
    QTest::newRow("an unplayed side decides nothing") << Keys{} << ScorePair{"-", "1"} << Keys{};
}

// Catches a champion written for a draw or kept from an earlier score, and the final's result
// file not rewritten.
void TestKnockoutBracket::saveFinal()
{
    QFETCH(Keys, stored);
    QFETCH(ScorePair, score);
    QFETCH(Keys, keys);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFiles(folder));
    seed(stored);
    QCOMPARE(KnockoutBracket().saveFinal({"Portugal", "Greece"}, score), QStringList());
    QCOMPARE(storedKeys(folder), keys);
    QCOMPARE(folder.bytes("fina.res"), StageFolder::resultBytes({score}));
    QCOMPARE(folder.bytes("3rd.res"), kPlayed1);
}

// Catches a cleared stage that keeps its scores or the winners decided from them.
void TestKnockoutBracket::clearStages()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFiles(folder));
    seed(kFullBracket);
    KnockoutBracket bracket;

    KnockoutBracket::Outcome semis = bracket.clearSemiFinals();
    QCOMPARE(semis.state, KnockoutBracket::StageState::Open);
    QCOMPARE(semis.errors, QStringList());
    QCOMPARE(folder.bytes("semi.res"), StageFolder::dashes(2));
    QCOMPARE(folder.bytes("fina.res"), StageFolder::dashes(1));
    QCOMPARE(folder.bytes("3rd.res"), StageFolder::dashes(1));
    QCOMPARE(folder.bytes("4tos.res"), kPlayed4);
    QVERIFY(!storedKeys(folder).contains("semi/P2W=France"));
    QVERIFY(storedKeys(folder).contains("1/8/P1=Portugal"));

    KnockoutBracket::Outcome quarters = bracket.clearQuarterFinals();
    QCOMPARE(quarters.state, KnockoutBracket::StageState::Open);
    QCOMPARE(quarters.errors, QStringList());
    QCOMPARE(folder.bytes("4tos.res"), StageFolder::dashes(4));
    QCOMPARE(storedKeys(folder), sorted({"1/8/Complete=No", "semi/Complete=No"}));
}

// Catches an unlock that throws away winners or results instead of only reopening the boxes.
void TestKnockoutBracket::unlockQuarterFinals()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFiles(folder));
    seed(kFullBracket);
    QCOMPARE(KnockoutBracket().unlockQuarterFinals(), QStringList());
    Keys expected = kFullBracket;
    expected.replace(0, "1/8/Complete=No");
    QCOMPARE(storedKeys(folder), sorted(expected));
    QCOMPARE(folder.bytes("4tos.res"), kPlayed4);
    QCOMPARE(folder.bytes("semi.res"), kPlayed2);
    QCOMPARE(folder.bytes("fina.res"), kPlayed1);
}

// Catches the semi-final unlock leaving the final's score, or clearing 3rd.res and the keys.
void TestKnockoutBracket::unlockSemiFinals()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFiles(folder));
    seed(kFullBracket);
    QCOMPARE(KnockoutBracket().unlockSemiFinals(), QStringList());
    Keys expected = kFullBracket;
    expected.replace(expected.indexOf("semi/Complete=Yes"), "semi/Complete=No");
    expected.removeOne("fina/P1=Portugal");
    QCOMPARE(storedKeys(folder), sorted(expected));
    QCOMPARE(folder.bytes("fina.res"), StageFolder::dashes(1));
    QCOMPARE(folder.bytes("3rd.res"), kPlayed1);
    QCOMPARE(folder.bytes("semi.res"), kPlayed2);
}

void TestKnockoutBracket::oddFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("quarters");
    QTest::addColumn<QByteArray>("semis");
    QTest::addColumn<bool>("error");
    QTest::newRow("extra fields") << StageFolder::resultBytes(Scores(5, {"1", "0"}))
                                  << StageFolder::resultBytes(Scores(3, {"1", "0"})) << false;
    QTest::newRow("missing quote")
        << QByteArray("\"2\",\"1\"\r\n\"1") << QByteArray("\"2\",\"1\r\n") << true;
    QTest::newRow("missing files") << QByteArray() << QByteArray() << true;
}

// Catches a refresh that locks or clears the later rounds when a result file holds more fields
// than it should, or cannot be read at all.
void TestKnockoutBracket::oddFilesChangeNothing()
{
    QFETCH(QByteArray, quarters);
    QFETCH(QByteArray, semis);
    QFETCH(bool, error);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFiles(folder));
    for (const auto &[name, bytes] : {std::pair{"4tos.res", quarters}, {"semi.res", semis}}) {
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(folder.dataPath(name)));
        else
            QVERIFY(folder.write(name, bytes));
    }
    seed(kFullBracket);
    KnockoutBracket bracket;
    QCOMPARE(bracket.quarterFinalCount().ok(), !error);
    const KnockoutBracket::Outcome quarterOutcome =
        bracket.refreshQuarterFinals(quarterSides(), Scores(4, {"-", "-"}));
    QCOMPARE(quarterOutcome.state, KnockoutBracket::StageState::Unchanged);
    QCOMPARE(quarterOutcome.errors.size(), error ? 1 : 0);
    if (error)
        QVERIFY(quarterOutcome.errors.first().contains("4tos.res"));
    const KnockoutBracket::Outcome semiOutcome =
        bracket.refreshSemiFinals(bracket.semiFinalSides(quarterSides()), Scores(2, {"-", "-"}));
    QCOMPARE(semiOutcome.state, KnockoutBracket::StageState::Unchanged);
    QCOMPARE(semiOutcome.errors.size(), error ? 1 : 0);
    QCOMPARE(storedKeys(folder), sorted(kFullBracket));
    QCOMPARE(folder.bytes("fina.res"), kPlayed1);
    QCOMPARE(folder.bytes("3rd.res"), kPlayed1);
}

// Catches a cascade that stops at the first file it cannot write, or reports it as success.
void TestKnockoutBracket::failedStepsDoNotStopTheCascade()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFiles(folder));
    seed(kFullBracket);
    // A folder where semi.res should be cannot be replaced by a file.
    QVERIFY(QFile::remove(folder.dataPath("semi.res")));
    QVERIFY(QDir().mkdir(folder.dataPath("semi.res")));

    const KnockoutBracket::Outcome outcome = KnockoutBracket().saveQuarterFinals(
        quarterSides(), {{"2", "1"}, {"-", "-"}, {"-", "-"}, {"-", "-"}});
    QCOMPARE(outcome.state, KnockoutBracket::StageState::Open);
    QCOMPARE(outcome.errors.size(), 1);
    QVERIFY2(outcome.errors.first().contains("semi.res"), qPrintable(outcome.errors.first()));
    QCOMPARE(folder.bytes("3rd.res"), StageFolder::dashes(1));
    QCOMPARE(folder.bytes("fina.res"), StageFolder::dashes(1));
    QCOMPARE(storedKeys(folder),
             sorted({"1/8/Complete=No", "1/8/P1=Portugal", "semi/Complete=No"}));

    // Two failures come back in the order of the steps, and the step between them still runs.
    seed({"semi/Complete=Yes"});
    QVERIFY(folder.write("3rd.res", kPlayed1));
    QVERIFY(QFile::remove(folder.dataPath("fina.res")));
    QVERIFY(QDir().mkdir(folder.dataPath("fina.res")));
    const QStringList unlockErrors = KnockoutBracket().unlockSemiFinals();
    QCOMPARE(unlockErrors.size(), 1);
    QVERIFY2(unlockErrors.first().contains("fina.res"), qPrintable(unlockErrors.first()));
    QCOMPARE(StageFolder::setting(Setting::SemisComplete), QStringLiteral("No"));
    const QStringList refreshErrors =
        KnockoutBracket()
            .refreshQuarterFinals(quarterSides(), Scores(4, ScorePair::unplayed()))
            .errors;
    QCOMPARE(refreshErrors.size(), 2);
    QVERIFY(refreshErrors.at(0).contains("semi.res"));
    QVERIFY(refreshErrors.at(1).contains("fina.res"));
    QCOMPARE(folder.bytes("3rd.res"), StageFolder::dashes(1));
}

QTEST_GUILESS_MAIN(TestKnockoutBracket)
#include "tst_knockoutbracket.moc"

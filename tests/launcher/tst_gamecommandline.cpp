// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "launcher/GameCommandLine.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

GameLauncherHandOver fixture(const QString &home, const QString &away, const QString &stadium,
                             const QString &hour)
{
    GameLauncherHandOver handOver;
    handOver.WCEQUIPO1 = home;
    handOver.WCEQUIPO2 = away;
    handOver.WCStadium = stadium;
    handOver.WCTime = hour;
    return handOver;
}

} // namespace

class tst_GameCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeLine();
    void argument_data();
    void argument();
    void optionsFromSettings();
    void programName_data();
    void programName();
};

// Portugal against Greece at Dragao at 17:00, home side, first kits, options at their defaults.
void tst_GameCommandLine::wholeLine()
{
    const GameCommandLine line(fixture(QStringLiteral("Portugal"), QStringLiteral("Greece"),
                                       QStringLiteral("Dragao"), QStringLiteral("17")),
                               GameSide::Home, 0, 0, GameOptions());
    const QString folder = QStringLiteral("C:\\Program Files\\EA SPORTS\\UEFA EURO 2004");
    QCOMPARE(line.joined(folder),
             folder + QStringLiteral("\\Euro2004.exe - SIDE_SELECT=-h skip_fe=1 windowed=0 "
                                     "EURO_SKIP_INTRO=1 HOME_TEAM=1354 AWAY_TEAM=1338 "
                                     "STADIUM_MODEL=403 RESOLUTION=640x480x16 RENDER_QUALITY=0 "
                                     "OPTIONS/HALF_LENGTH=2 OPTIONS/CAMERA=1 "
                                     "OPTIONS/DIFFICULTY_LEVEL=0 HOME_KIT=0 AWAY_KIT=0"));
    // Each piece is one argument, so nothing is split again by a shell.
    QCOMPARE(line.arguments().size(), 15);
    QCOMPARE(line.arguments().first(), QStringLiteral("-"));
    QCOMPARE(line.arguments().last(), QStringLiteral("AWAY_KIT=0"));
}

void tst_GameCommandLine::argument_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("stadium");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<bool>("awaySide");
    QTest::addColumn<int>("homeKit");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("expected");

    const QString por = QStringLiteral("Portugal");
    const QString gre = QStringLiteral("Greece");
    const QString luz = QStringLiteral("Luz");
    const QString zero = QStringLiteral("0");

    const QList<std::pair<QString, QString>> teams = {
        {"England", "1318"},     {"Bulgaria", "1327"},      {"France", "1335"},
        {"Germany", "1337"},     {"Italy", "1343"},         {"Portugal", "1354"},
        {"Russia", "1357"},      {"Spain", "1362"},         {"Sweden", "1363"},
        {"Croatia", "1328"},     {"Denmark", "1331"},       {"Greece", "1338"},
        {"Latvia", "1344"},      {"Netherlands", "105035"}, {"Czech Republic", "1330"},
        {"Switzerland", "1364"},
    };
    for (const auto &[team, id] : teams) {
        QTest::addRow("home %s", qPrintable(team))
            << team << gre << luz << QStringLiteral("20") << false << 0 << zero
            << QStringLiteral("HOME_TEAM=") + id;
        QTest::addRow("away %s", qPrintable(team))
            << por << team << luz << QStringLiteral("20") << false << 0 << zero
            << QStringLiteral("AWAY_TEAM=") + id;
    }
    QTest::newRow("home placeholder")
        << QStringLiteral("Winner Group A") << gre << luz << QStringLiteral("20") << false << 0
        << zero << QStringLiteral("HOME_TEAM=");
    QTest::newRow("away placeholder")
        << por << QStringLiteral("Runner-up Group B") << luz << QStringLiteral("20") << false << 0
        << zero << QStringLiteral("AWAY_TEAM=");
    QTest::newRow("team names match case")
        << QStringLiteral("portugal") << gre << luz << QStringLiteral("20") << false << 0 << zero
        << QStringLiteral("HOME_TEAM=");

    const QList<std::pair<QString, int>> stadiums = {
        {QStringLiteral("Aveiro"), 370},    {QStringLiteral("Braga"), 374},
        {QStringLiteral("Coimbra"), 378},   {QStringLiteral("Faro-Loulé"), 382},
        {QStringLiteral("Guimaraes"), 386}, {QStringLiteral("Leiria"), 390},
        {QStringLiteral("Alvalade"), 394},  {QStringLiteral("Luz"), 398},
        {QStringLiteral("Dragao"), 402},    {QStringLiteral("Bessa"), 406},
    };
    for (const auto &[stadium, night] : stadiums) {
        for (const int hour : {17, 18, 19}) {
            QTest::addRow("%s at %d", qPrintable(stadium), hour)
                << por << gre << stadium << QString::number(hour) << false << 0 << zero
                << QStringLiteral("STADIUM_MODEL=%1").arg(hour < 18 ? night + 1 : night);
        }
    }
    QTest::newRow("unknown stadium by day")
        << por << gre << QStringLiteral("Wembley") << QStringLiteral("17") << false << 0 << zero
        << QStringLiteral("STADIUM_MODEL=1");
    QTest::newRow("unknown stadium at night")
        << por << gre << QStringLiteral("Wembley") << QStringLiteral("20") << false << 0 << zero
        << QStringLiteral("STADIUM_MODEL=");
    QTest::newRow("no hour is midnight") << por << gre << luz << QString() << false << 0 << zero
                                         << QStringLiteral("STADIUM_MODEL=399");
    QTest::newRow("hour with minutes") << por << gre << luz << QStringLiteral("19:45") << false << 0
                                       << zero << QStringLiteral("STADIUM_MODEL=398");

    const QList<std::pair<QString, QString>> cameras = {
        {"0", "1"}, {"1", "2"}, {"2", "5"}, {"3", "7"}, {"4", "8"},
        {"9", ""},  {"5", ""},  {"-1", ""}, {"", ""},   {"x", ""},
    };
    for (const auto &[stored, code] : cameras) {
        QTest::addRow("camera \"%s\"", qPrintable(stored))
            << por << gre << luz << QStringLiteral("20") << false << 0 << stored
            << QStringLiteral("OPTIONS/CAMERA=") + code;
    }

    QTest::newRow("away side") << por << gre << luz << QStringLiteral("20") << true << 0 << zero
                               << QStringLiteral("SIDE_SELECT=-a");
    QTest::newRow("typed kit") << por << gre << luz << QStringLiteral("20") << false << -1 << zero
                               << QStringLiteral("HOME_KIT=-1");
    QTest::newRow("away kit chosen") << por << gre << luz << QStringLiteral("20") << false << 1
                                     << zero << QStringLiteral("HOME_KIT=1");
}

void tst_GameCommandLine::argument()
{
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QString, stadium);
    QFETCH(QString, hour);
    QFETCH(bool, awaySide);
    QFETCH(int, homeKit);
    QFETCH(QString, camera);
    QFETCH(QString, expected);

    GameOptions options;
    options.camera = camera;
    const GameCommandLine line(fixture(home, away, stadium, hour),
                               awaySide ? GameSide::Away : GameSide::Home, homeKit, 0, options);
    const QString key = expected.left(expected.indexOf(QLatin1Char('=')) + 1);
    const QStringList withKey = line.arguments().filter(key);
    QCOMPARE(withKey.size(), 1);
    QCOMPARE(withKey.first(), expected);
}

void tst_GameCommandLine::optionsFromSettings()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SettingsStore store(dir.filePath(QStringLiteral("settings.conf")));
    AppSettings settings(store);
    QCOMPARE(GameOptions::fromSettings(settings).resolution, QStringLiteral("640x480x16"));

    QVERIFY(settings.save(Setting::Camera, 3).ok());
    QVERIFY(settings.save(Setting::Resolution, QStringLiteral("1024x768x32")).ok());
    QVERIFY(settings.save(Setting::Detail, 2).ok());
    QVERIFY(settings.save(Setting::Level, 3).ok());
    QVERIFY(settings.save(Setting::Half, 45).ok());
    QVERIFY(settings.save(Setting::Windowed, 1).ok());
    const GameCommandLine line(fixture(QStringLiteral("Netherlands"), QStringLiteral("Latvia"),
                                       QStringLiteral("Braga"), QStringLiteral("19")),
                               GameSide::Away, 1, -1, GameOptions::fromSettings(settings));
    QCOMPARE(line.arguments().join(QLatin1Char(' ')),
             QStringLiteral("- SIDE_SELECT=-a skip_fe=1 windowed=1 EURO_SKIP_INTRO=1 "
                            "HOME_TEAM=105035 AWAY_TEAM=1344 STADIUM_MODEL=374 "
                            "RESOLUTION=1024x768x32 RENDER_QUALITY=2 OPTIONS/HALF_LENGTH=45 "
                            "OPTIONS/CAMERA=7 OPTIONS/DIFFICULTY_LEVEL=3 HOME_KIT=1 AWAY_KIT=-1"));
}

void tst_GameCommandLine::programName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("game");
    QTest::newRow("as named") << "Euro2004.exe" << true;
    QTest::newRow("capitals") << "EURO2004.EXE" << true;
    QTest::newRow("Windows path") << "C:\\Games\\euro2004.Exe" << true;
    QTest::newRow("Linux path") << "/games/EA SPORTS/Euro2004.exe" << true;
    QTest::newRow("name ending the same") << "Patched-Euro2004.exe" << false;
    QTest::newRow("longer name") << "Euro2004.exe.bak" << false;
    QTest::newRow("folder of that name") << "C:\\Euro2004.exe\\setup.exe" << false;
    QTest::newRow("empty") << "" << false;
}

// Catches two rules for one file: the start found EURO2004.EXE, F12 matched only Euro2004.exe.
void tst_GameCommandLine::programName()
{
    QFETCH(QString, path);
    QFETCH(bool, game);
    QCOMPARE(GameCommandLine::isProgramName(path), game);
}

QTEST_GUILESS_MAIN(tst_GameCommandLine)
#include "tst_gamecommandline.moc"

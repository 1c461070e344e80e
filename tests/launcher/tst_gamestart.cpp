// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "launcher/GameCommandLine.h"
#include "launcher/GameStart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kInstall = QStringLiteral("drive_c/Program Files/EA SPORTS/UEFA EURO 2004");

bool touch(const QString &path, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n") < 0)
        return false;
    file.close();
    return !executable ||
           file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

GameCommandLine someFixture()
{
    GameLauncherHandOver handOver{QStringLiteral("Portugal"), QStringLiteral("Greece"),
                                  QStringLiteral("Dragao"), QStringLiteral("17"), QString()};
    return GameCommandLine(handOver, GameSide::Home, 0, 0, GameOptions());
}

} // namespace

class tst_GameStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void plan();
    void errors_data();
    void errors();
    void windowsPath_data();
    void windowsPath();
    void fromSettings();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_prefix;
    QString m_gameFolder;
    QString m_bin;
    QProcessEnvironment m_env;
};

// A prefix with the game installed under drive_c and its usual drive links, and a stand-in
// wine in a folder of its own.
void tst_GameStart::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prefix = m_dir->filePath(QStringLiteral("prefix"));
    m_gameFolder = m_prefix + QLatin1Char('/') + kInstall;
    m_bin = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_gameFolder));
    QVERIFY(QDir().mkpath(m_prefix + QStringLiteral("/dosdevices")));
    QVERIFY(QDir().mkpath(m_bin));
    QVERIFY(QFile::link(QStringLiteral("../drive_c"), m_prefix + QStringLiteral("/dosdevices/c:")));
    QVERIFY(QFile::link(QStringLiteral("/"), m_prefix + QStringLiteral("/dosdevices/z:")));
    QVERIFY(touch(m_gameFolder + QStringLiteral("/Euro2004.exe"), false));
    QVERIFY(touch(m_bin + QStringLiteral("/wine"), true));
    m_env = QProcessEnvironment();
    m_env.insert(QStringLiteral("PATH"), QStringLiteral("/nonexistent:") + m_bin);
    m_env.insert(QStringLiteral("HOME"), m_dir->path());
}

void tst_GameStart::plan()
{
    const GameCommandLine line = someFixture();
    const Result<GameStartPlan> plan =
        GameStart(m_prefix, m_gameFolder, QStringLiteral("wine"), m_env).plan(line);
    QVERIFY2(plan.ok(), qPrintable(plan.error()));
    QCOMPARE(plan.value().program, m_bin + QStringLiteral("/wine"));
    QCOMPARE(
        plan.value().arguments,
        QStringList{QStringLiteral("C:\\Program Files\\EA SPORTS\\UEFA EURO 2004\\Euro2004.exe")} +
            line.arguments());
    QCOMPARE(plan.value().environment.value(QStringLiteral("WINEPREFIX")), m_prefix);
    QCOMPARE(plan.value().environment.value(QStringLiteral("HOME")), m_dir->path());
    QCOMPARE(QFileInfo(plan.value().workingFolder).canonicalFilePath(),
             QFileInfo(m_gameFolder).canonicalFilePath());
}

void tst_GameStart::errors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("wine");     // "<bin>" is the stand-in's folder
    QTest::addColumn<QString>("folder");   // "<game>" is the game's folder
    QTest::addColumn<QString>("expected"); // part of the error text

    QTest::newRow("empty PATH") << QString() << QStringLiteral("wine") << QStringLiteral("<game>")
                                << QStringLiteral("\"wine\" was not found on PATH");
    QTest::newRow("wine not on PATH")
        << QStringLiteral("/nonexistent") << QStringLiteral("wine") << QStringLiteral("<game>")
        << QStringLiteral("\"wine\" was not found on PATH");
    QTest::newRow("named program missing")
        << QStringLiteral("<bin>") << QStringLiteral("<bin>/wine-staging")
        << QStringLiteral("<game>") << QStringLiteral("wine-staging\" is not a program");
    QTest::newRow("game file missing")
        << QStringLiteral("<bin>") << QStringLiteral("wine") << QStringLiteral("<bin>")
        << QStringLiteral("/bin/Euro2004.exe is missing");
    QTest::newRow("game folder gone")
        << QStringLiteral("<bin>") << QStringLiteral("wine") << QStringLiteral("<bin>/old")
        << QStringLiteral("/bin/old/Euro2004.exe is missing");
    QTest::newRow("no game folder") << QStringLiteral("<bin>") << QStringLiteral("wine")
                                    << QString() << QStringLiteral("its folder is not known");
}

void tst_GameStart::errors()
{
    QFETCH(QString, path);
    QFETCH(QString, wine);
    QFETCH(QString, folder);
    QFETCH(QString, expected);

    const auto fill = [this](QString text) {
        return text.replace(QStringLiteral("<bin>"), m_bin)
            .replace(QStringLiteral("<game>"), m_gameFolder);
    };
    m_env.insert(QStringLiteral("PATH"), fill(path));
    // Only the PATH the game gets counts, never the one this program runs with.
    const QByteArray ownPath = qgetenv("PATH");
    qputenv("PATH", m_bin.toLocal8Bit());
    const Result<GameStartPlan> plan =
        GameStart(m_prefix, fill(folder), fill(wine), m_env).plan(someFixture());
    qputenv("PATH", ownPath);
    QVERIFY(!plan.ok());
    QVERIFY2(plan.error().contains(expected), qPrintable(plan.error()));
}

void tst_GameStart::windowsPath_data()
{
    QTest::addColumn<bool>("driveLinks");
    QTest::addColumn<QString>("path"); // "<prefix>" and "<tmp>" are replaced
    QTest::addColumn<QString>("expected");

    QTest::newRow("drive C") << true << QStringLiteral("<prefix>/drive_c/Games/Euro2004.exe")
                             << QStringLiteral("C:\\Games\\Euro2004.exe");
    QTest::newRow("drive C without links")
        << false << QStringLiteral("<prefix>/drive_c/Games/Euro2004.exe")
        << QStringLiteral("C:\\Games\\Euro2004.exe");
    QTest::newRow("outside the prefix") << true << QStringLiteral("/opt/games/Euro2004.exe")
                                        << QStringLiteral("Z:\\opt\\games\\Euro2004.exe");
    QTest::newRow("outside the prefix without links")
        << false << QStringLiteral("/opt/games/Euro2004.exe")
        << QStringLiteral("Z:\\opt\\games\\Euro2004.exe");
    QTest::newRow("own drive") << true << QStringLiteral("<tmp>/cdrom/Euro2004.exe")
                               << QStringLiteral("D:\\Euro2004.exe");
}

void tst_GameStart::windowsPath()
{
    QFETCH(bool, driveLinks);
    QFETCH(QString, path);
    QFETCH(QString, expected);

    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("cdrom"))));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("cdrom")),
                        m_prefix + QStringLiteral("/dosdevices/d:")));
    if (!driveLinks)
        QVERIFY(QDir(m_prefix + QStringLiteral("/dosdevices")).removeRecursively());
    path.replace(QStringLiteral("<prefix>"), m_prefix)
        .replace(QStringLiteral("<tmp>"), m_dir->path());
    QCOMPARE(GameStart(m_prefix, m_gameFolder, QStringLiteral("wine"), m_env).windowsPath(path),
             expected);
}

// The stored game path and Wine program are used, and the game file is found whatever its case.
void tst_GameStart::fromSettings()
{
    QVERIFY(QFile::rename(m_gameFolder + QStringLiteral("/Euro2004.exe"),
                          m_gameFolder + QStringLiteral("/EURO2004.EXE")));
    SettingsStore store(m_dir->filePath(QStringLiteral("settings.conf")));
    AppSettings settings(store);
    QCOMPARE(settings.get(Setting::WineProgram), QStringLiteral("wine"));
    QVERIFY(settings.save(Setting::GamePath, m_gameFolder).ok());
    QVERIFY(settings.save(Setting::WineProgram, m_bin + QStringLiteral("/wine")).ok());
    qputenv("WINEPREFIX", m_prefix.toLocal8Bit());

    const Result<GameStartPlan> plan = GameStart::fromSettings(settings).plan(someFixture());
    QVERIFY2(plan.ok(), qPrintable(plan.error()));
    QCOMPARE(plan.value().program, m_bin + QStringLiteral("/wine"));
    QCOMPARE(plan.value().arguments.first(),
             QStringLiteral("C:\\Program Files\\EA SPORTS\\UEFA EURO 2004\\EURO2004.EXE"));
    QCOMPARE(plan.value().environment.value(QStringLiteral("WINEPREFIX")), m_prefix);
}

QTEST_GUILESS_MAIN(tst_GameStart)
#include "tst_gamestart.moc"

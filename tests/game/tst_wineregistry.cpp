// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinePrefixWriter.h"
#include "game/WineRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kHeader =
    "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n";

// The file is read 64 KiB at a time.
constexpr qsizetype kReadBytes = 64 * 1024;

// Exactly bytes of another key's lines, to move what follows to a chosen place in the file.
QByteArray filler(qsizetype bytes)
{
    QByteArray out = "[Software\\\\Classes\\\\Filler] 1\n";
    const QByteArray entry = "\"Entry\"=\"C:\\\\windows\\\\system32\\\\filler.dll\"\n";
    while (out.size() + entry.size() + 10 < bytes)
        out += entry;
    return out + "\"Last\"=\"" + QByteArray(bytes - out.size() - 10, 'x') + "\"\n";
}

} // namespace

class tst_WineRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void installFolder_data();
    void installFolder();
    void largeRegistry_data();
    void largeRegistry();
    void otherDrivesNeedTheirLink();
    void missingPrefixGivesNothing();
    void unescape_data();
    void unescape();
    void defaultPrefix();

private:
    void writeRegistry(const QByteArray &body);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_prefix;
};

void tst_WineRegistry::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prefix = m_dir->filePath(QStringLiteral("prefix"));
    QVERIFY(QDir().mkpath(m_prefix +
                          QStringLiteral("/drive_c/Program Files/EA SPORTS/UEFA EURO 2004")));
}

void tst_WineRegistry::writeRegistry(const QByteArray &body)
{
    QFile file(m_prefix + QStringLiteral("/system.reg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kHeader);
    file.write(body);
}

void tst_WineRegistry::installFolder_data()
{
    QTest::addColumn<QByteArray>("registry");
    QTest::addColumn<QString>("expected"); // relative to the prefix; "-" for an empty result

    const QByteArray otherKey = "[Software\\\\EA SPORTS\\\\FIFA 2004] 1234567890\n"
                                "\"Install Dir\"=\"C:\\\\Games\\\\FIFA\"\n\n";
    const QString folder = QStringLiteral("drive_c/Program Files/EA SPORTS/UEFA EURO 2004");

    QTest::newRow("as installed")
        << QByteArray(otherKey +
                      "[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1234567890\n#time=1d\n"
                      "\"Install Dir\"=\"C:\\\\Program Files\\\\EA SPORTS\\\\UEFA EURO 2004\"\n")
        << folder;
    // Registry key names and Windows folders ignore letter case.
    QTest::newRow("key and folder in other case")
        << QByteArray(
               "[SOFTWARE\\\\ea sports\\\\Uefa Euro 2004] 1\n"
               "\"install dir\"=\"c:\\\\PROGRAM FILES\\\\ea sports\\\\uefa euro 2004\\\\\"\n")
        << folder;
    // A 32-bit installer on a 64-bit prefix writes below Wow6432Node.
    QTest::newRow("wow6432node")
        << QByteArray("[Software\\\\Wow6432Node\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n"
                      "\"Install Dir\"=\"C:\\\\Program Files\\\\EA SPORTS\\\\UEFA EURO 2004\"\n")
        << folder;
    QTest::newRow("expandable text")
        << QByteArray(
               "[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n"
               "\"Install Dir\"=str(2):\"C:\\\\Program Files\\\\EA SPORTS\\\\UEFA EURO 2004\"\n")
        << folder;
    // The value of another key must not be taken for the game's.
    QTest::newRow("value only under another key") << otherKey << "-";
    QTest::newRow("key without the value")
        << QByteArray("[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n\"Version\"=\"1.0\"\n"
                      "[Software\\\\Other] 1\n\"Install Dir\"=\"C:\\\\Other\"\n")
        << "-";
    QTest::newRow("empty value")
        << QByteArray("[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n\"Install Dir\"=\"\"\n") << "-";
    QTest::newRow("number value")
        << QByteArray(
               "[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n\"Install Dir\"=dword:00000001\n")
        << "-";
    QTest::newRow("a subkey is not the key")
        << QByteArray("[Software\\\\EA SPORTS\\\\UEFA EURO 2004\\\\Patch] 1\n"
                      "\"Install Dir\"=\"C:\\\\Program Files\"\n")
        << "-";
    QTest::newRow("unterminated value")
        << QByteArray("[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n\"Install Dir\"=\"C:\\\\Pro\n")
        << "-";
    // Wine writes CR LF nowhere, but a hand-edited file may have them.
    QTest::newRow("crlf lines")
        << QByteArray("[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\r\n"
                      "\"Install Dir\"=\"C:\\\\Program Files\\\\EA SPORTS\\\\UEFA EURO 2004\"\r\n")
        << folder;
    QTest::newRow("not a drive path") << QByteArray("[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n"
                                                    "\"Install Dir\"=\"\\\\\\\\server\\\\games\"\n")
                                      << "-";
    QTest::newRow("climbs out of the drive")
        << QByteArray("[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n"
                      "\"Install Dir\"=\"C:\\\\..\\\\..\\\\etc\"\n")
        << "-";
    QTest::newRow("no registry file") << QByteArray() << "-";

    const QByteArray gameKey = "[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n";
    const QByteArray installDir =
        "\"Install Dir\"=\"C:\\\\Program Files\\\\EA SPORTS\\\\UEFA EURO 2004\"\n";
    const QByteArray wowKey = "[Software\\\\Wow6432Node\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n";
    // Wine sorts the keys, but a hand-edited file need not be: the key of the 64-bit view still
    // wins over the 32-bit one wherever each lies.
    QTest::newRow("native key after the wow6432node one")
        << QByteArray(wowKey + "\"Install Dir\"=\"C:\\\\Games\\\\Wow\"\n" + gameKey + installDir)
        << folder;
    QTest::newRow("wow6432node when the native key lacks the value")
        << QByteArray(gameKey + "\"Version\"=\"1.0\"\n" + wowKey + installDir) << folder;
    // Only a line that starts with "[" opens a key.
    QTest::newRow("key name inside a value") << QByteArray("[Software\\\\Other] 1\n\"Note\"=\"" +
                                                           gameKey.trimmed() + "\"\n" + installDir)
                                             << "-";
    QTest::newRow("indented key line") << QByteArray("  " + gameKey + installDir) << folder;
    // Escapes Wine never writes still name the same key.
    QTest::newRow("key name with a hex escape")
        << QByteArray("[Software\\\\\\x0045A SPORTS\\\\UEFA EURO 2\\x003004] 1\n" + installDir)
        << folder;
    QTest::newRow("key name with an accent is another key")
        << QByteArray("[Software\\\\EA SPORTS\\\\UEFA EURO 2004\\x00e9] 1\n" + installDir) << "-";
    QTest::newRow("last line without a line break")
        << QByteArray(gameKey + installDir.trimmed()) << folder;
    // Lines cut by the end of a read must be read whole.
    QTest::newRow("key line across a read's end")
        << QByteArray(filler(kReadBytes - kHeader.size() - 12) + gameKey + installDir) << folder;
    QTest::newRow("value line across a read's end")
        << QByteArray(filler(kReadBytes - kHeader.size() - gameKey.size() - 20) + gameKey +
                      installDir)
        << folder;
    QTest::newRow("line longer than a read")
        << QByteArray("[Software\\\\Other] 1\n\"Blob\"=hex:" + QByteArray(3 * kReadBytes, '0') +
                      "\n" + gameKey + installDir)
        << folder;
}

// The install folder is found only where the game's own key holds a usable text value.
void tst_WineRegistry::installFolder()
{
    QFETCH(QByteArray, registry);
    QFETCH(QString, expected);
    if (!registry.isEmpty())
        writeRegistry(registry);
    const WineRegistry wine(m_prefix);
    const QString found = wine.gameInstallFolder();
    if (expected == u"-")
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QCOMPARE(found, QDir(m_prefix).canonicalPath() + u'/' + expected);
}

// In a registry of many reads the key is found wherever Wine has put it, and only there.
void tst_WineRegistry::largeRegistry_data()
{
    QTest::addColumn<WinePrefixWriter::GameKey>("game");
    QTest::newRow("native") << WinePrefixWriter::GameKey::Native;
    QTest::newRow("wow6432node") << WinePrefixWriter::GameKey::Wow6432Node;
    QTest::newRow("no game") << WinePrefixWriter::GameKey::None;
}

void tst_WineRegistry::largeRegistry()
{
    QFETCH(WinePrefixWriter::GameKey, game);
    QVERIFY(WinePrefixWriter::write(m_prefix, 1 << 20, game));
    const QString found = WineRegistry(m_prefix).gameInstallFolder();
    if (game == WinePrefixWriter::GameKey::None)
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QCOMPARE(found, QDir(m_prefix).canonicalPath() + QStringLiteral("/drive_c/") +
                            WinePrefixWriter::installFolder());
}

// A drive other than C: exists only through its dosdevices link, which may point anywhere.
void tst_WineRegistry::otherDrivesNeedTheirLink()
{
    writeRegistry("[Software\\\\EA SPORTS\\\\UEFA EURO 2004] 1\n"
                  "\"Install Dir\"=\"D:\\\\Games\\\\Euro\"\n");
    QVERIFY(WineRegistry(m_prefix).gameInstallFolder().isEmpty());

    const QString games = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(games + QStringLiteral("/Games/Euro")));
    QVERIFY(QDir().mkpath(m_prefix + QStringLiteral("/dosdevices")));
    QVERIFY(QFile::link(games, m_prefix + QStringLiteral("/dosdevices/d:")));
    QCOMPARE(WineRegistry(m_prefix).gameInstallFolder(),
             QDir(games).canonicalPath() + QStringLiteral("/Games/Euro"));

    // C: through its link wins over drive_c when both exist.
    const QString otherC = m_dir->filePath(QStringLiteral("otherc"));
    QVERIFY(QDir().mkpath(otherC));
    QVERIFY(QFile::link(otherC, m_prefix + QStringLiteral("/dosdevices/c:")));
    QCOMPARE(WineRegistry(m_prefix).toLinuxPath(QStringLiteral("C:\\Games")),
             QDir(otherC).canonicalPath() + QStringLiteral("/Games"));
}

// No prefix at all is the usual case on a machine without the game.
void tst_WineRegistry::missingPrefixGivesNothing()
{
    const WineRegistry wine(m_dir->filePath(QStringLiteral("no-such-prefix")));
    QVERIFY(!wine.machineString(QStringLiteral("Software\\EA SPORTS\\UEFA EURO 2004"),
                                QStringLiteral("Install Dir")));
    QVERIFY(wine.gameInstallFolder().isEmpty());
    QVERIFY(wine.toLinuxPath(QStringLiteral("C:\\Program Files")).isEmpty());
}

void tst_WineRegistry::unescape_data()
{
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QString>("plain");
    QTest::newRow("backslashes") << "C:\\\\Games\\\\Euro"
                                 << "C:\\Games\\Euro";
    QTest::newRow("quote") << "say \\\"hi\\\""
                           << "say \"hi\"";
    QTest::newRow("hex") << "Caf\\x00e9 Ol\\xe9" << QStringLiteral("Caf\u00e9 Ol\u00e9");
    QTest::newRow("octal") << "a\\011b"
                           << "a\tb";
    QTest::newRow("controls") << "a\\nb\\tc"
                              << "a\nb\tc";
    QTest::newRow("trailing backslash") << "end\\"
                                        << "end\\";
}

// Wine escapes non-ASCII characters; an install folder with an accent must survive.
void tst_WineRegistry::unescape()
{
    QFETCH(QString, escaped);
    QFETCH(QString, plain);
    QCOMPARE(WineRegistry::unescape(escaped), plain);
}

void tst_WineRegistry::defaultPrefix()
{
    const QByteArray saved = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", "/opt/prefix");
    QCOMPARE(WineRegistry::defaultPrefix(), QStringLiteral("/opt/prefix"));
    qputenv("WINEPREFIX", "");
    QCOMPARE(WineRegistry::defaultPrefix(), QDir::homePath() + QStringLiteral("/.wine"));
    qputenv("WINEPREFIX", saved);
}

QTEST_GUILESS_MAIN(tst_WineRegistry)
#include "tst_wineregistry.moc"

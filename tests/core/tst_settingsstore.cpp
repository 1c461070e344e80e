// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppSettings.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>

class tst_SettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void namesIgnoreCase_data();
    void namesIgnoreCase();
    void defaultsAndNumbers();
    void readingCreatesNothing();
    void deletingAbsentKeyChangesNothing();
    void valuesSurviveExactly();
    void neverReadableByOthers();
    void slashSectionsStaySingle();
    void damagedFileIsSetAside();
    void nulLineIsSetAsideOnce();
    void longFileKeepsLastOfEachKey();
    void typedSettingsTable();
    void defaultFileFollowsXdg();
    void twoProcessesKeepEachOthersKeys();

private:
    QByteArray fileBytes() const;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void tst_SettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("config/calvento2004/settings.conf"));
}

QByteArray tst_SettingsStore::fileBytes() const
{
    QFile file(m_file);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_SettingsStore::namesIgnoreCase_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::newRow("as saved") << "CALVENTOAPP"
                              << "Options"
                              << "TimeDif";
    QTest::newRow("upper section") << "CALVENTOAPP"
                                   << "OPTIONS"
                                   << "TimeDif";
    QTest::newRow("lower key") << "CALVENTOAPP"
                               << "Options"
                               << "timedif";
    QTest::newRow("all lower") << "calventoapp"
                               << "options"
                               << "timedif";
}

// "Options"/"OPTIONS" and "TimeDif"/"timedif" both occur in the program and must meet.
void tst_SettingsStore::namesIgnoreCase()
{
    QFETCH(QString, app);
    QFETCH(QString, section);
    QFETCH(QString, key);
    SettingsStore store(m_file);
    QVERIFY(store.save(QStringLiteral("CALVENTOAPP"), QStringLiteral("Options"),
                       QStringLiteral("TimeDif"), -5));
    QCOMPARE(store.get(app, section, key, 0), QStringLiteral("-5"));

    // Saving through another spelling replaces the one value instead of adding a second.
    QVERIFY(store.save(app, section, key, QStringLiteral("3")));
    QCOMPARE(store.get(QStringLiteral("CALVENTOAPP"), QStringLiteral("Options"),
                       QStringLiteral("TimeDif"), 0),
             QStringLiteral("3"));
    QCOMPARE(fileBytes().count("\t3\n"), 1);
}

void tst_SettingsStore::defaultsAndNumbers()
{
    SettingsStore store(m_file);
    QCOMPARE(store.get("CALVENTOAPP", "OPTIONS", "HALF", 2), QStringLiteral("2"));
    QCOMPARE(store.get("CALVENTOAPP", "OPTIONS", "TimeDif", -7), QStringLiteral("-7"));
    QCOMPARE(store.get("CALVENTOAPP", "1/8", "P1", "Portugal or England"),
             QStringLiteral("Portugal or England"));
    QVERIFY(store.save("CALVENTOAPP", "Options", "WCpath", QString()));
    // An empty stored value is a value, not an absence.
    QCOMPARE(store.get("CALVENTOAPP", "Options", "WCpath", "unset"), QString());
}

// A first start reads every key; none of that may create the file or its folder.
void tst_SettingsStore::readingCreatesNothing()
{
    SettingsStore store(m_file);
    QCOMPARE(store.get("CALVENTOAPP", "nosuch", "key", "d"), QStringLiteral("d"));
    QVERIFY(!QFile::exists(m_file));
    QVERIFY(!QDir(QFileInfo(m_file).absolutePath()).exists());

    QVERIFY(store.save("CALVENTOAPP", "semi", "P1W", "Greece"));
    const QByteArray before = fileBytes();
    QCOMPARE(store.get("CALVENTOAPP", "semi", "P2W", "x"), QStringLiteral("x"));
    QCOMPARE(fileBytes(), before);
}

void tst_SettingsStore::deletingAbsentKeyChangesNothing()
{
    SettingsStore store(m_file);
    QVERIFY(store.deleteKey("CALVENTOAPP", "1/8", "P1"));
    QVERIFY(!QFile::exists(m_file));

    QVERIFY(store.save("CALVENTOAPP", "1/8", "P1", "Portugal"));
    QVERIFY(store.save("CALVENTOAPP", "1/8", "P2", "Greece"));
    const QByteArray before = fileBytes();
    QVERIFY(store.deleteKey("CALVENTOAPP", "1/8", "P3"));
    QCOMPARE(fileBytes(), before);

    QVERIFY(store.deleteKey("calventoapp", "1/8", "p1"));
    QCOMPARE(store.get("CALVENTOAPP", "1/8", "P1", "gone"), QStringLiteral("gone"));
    QCOMPARE(store.get("CALVENTOAPP", "1/8", "P2", ""), QStringLiteral("Greece"));
}

// Values keep case and odd characters; a fresh instance (a later run) sees them.
void tst_SettingsStore::valuesSurviveExactly()
{
    const QString odd = QStringLiteral("C:\\Games\\EA\tx \u00e9\\n");
    {
        SettingsStore store(m_file);
        QVERIFY(store.save("CALVENTOAPP", "1/16", "Complete", "yes"));
        QVERIFY(store.save("CALVENTOAPP", "Options", "WCpath", odd));
    }
    SettingsStore later(m_file);
    QCOMPARE(later.get("CALVENTOAPP", "1/16", "Complete", "No"), QStringLiteral("yes"));
    QCOMPARE(later.get("CALVENTOAPP", "Options", "WCpath", ""), odd);
    QCOMPARE(QFile::permissions(m_file) & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
}

// Catches a file that is written readable and only made private afterwards: a watcher that
// looks at it all through a run of saves must never see it open to others, even under a
// permissive umask. (It can miss a short window; it never fails on a sound store.)
void tst_SettingsStore::neverReadableByOthers()
{
    const mode_t oldMask = ::umask(0);
    std::atomic<bool> done = false;
    std::atomic<int> exposed = 0;
    const QByteArray path = QFile::encodeName(m_file);
    std::thread watcher([&] {
        struct stat info;
        while (!done) {
            if (::stat(path.constData(), &info) == 0 && (info.st_mode & 0077) != 0)
                ++exposed;
        }
    });
    bool saved = true;
    // A rewrite takes over the old file's mode; the first write of a file is the one at risk.
    for (int i = 0; i < 300; ++i) {
        SettingsStore store(m_file);
        QFile::remove(m_file);
        saved = saved && store.save("CALVENTOAPP", "Options", "TimeDif", QString::number(i)).ok();
    }
    done = true;
    watcher.join();
    ::umask(oldMask);
    QVERIFY(saved);
    QCOMPARE(exposed.load(), 0);
    QCOMPARE(QFile::permissions(m_file) &
                 ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
}

// "1/16" and "1/8" are section names, not a section "1" with subsections.
void tst_SettingsStore::slashSectionsStaySingle()
{
    SettingsStore store(m_file);
    QVERIFY(store.save("CALVENTOAPP", "1/16", "Complete", "Yes"));
    QVERIFY(store.save("CALVENTOAPP", "1/8", "Complete", "No"));
    QVERIFY(store.save("CALVENTOAPP", "1", "Complete", "?"));
    QCOMPARE(store.get("CALVENTOAPP", "1/16", "Complete", ""), QStringLiteral("Yes"));
    QCOMPARE(store.get("CALVENTOAPP", "1/8", "Complete", ""), QStringLiteral("No"));
    QCOMPARE(store.get("CALVENTOAPP", "1", "Complete", ""), QStringLiteral("?"));
    QVERIFY(fileBytes().contains("CALVENTOAPP\t1/16\tComplete\tYes\n"));
}

// A damaged file gives defaults for what cannot be read, keeps what can, and is moved aside
// intact before the first write replaces it.
void tst_SettingsStore::damagedFileIsSetAside()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
    const QByteArray damaged = "CALVENTOAPP\tOptions\tMusic\tDisabled\n"
                               "garbage without tabs\n"
                               "CALVENTOAPP\tOptions\tTimeDif\t\\q\n"
                               "\xff\xfe\n";
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    SettingsStore store(m_file);
    QCOMPARE(store.get("CALVENTOAPP", "Options", "Music", "Enabled"), QStringLiteral("Disabled"));
    QCOMPARE(store.get("CALVENTOAPP", "Options", "TimeDif", 0), QStringLiteral("0"));
    QVERIFY(store.setAsidePath().isEmpty());
    QCOMPARE(fileBytes(), damaged);

    QVERIFY(store.save("CALVENTOAPP", "Options", "TimeDif", 2));
    QVERIFY(!store.setAsidePath().isEmpty());
    QFile aside(store.setAsidePath());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
    QCOMPARE(store.get("CALVENTOAPP", "Options", "Music", ""), QStringLiteral("Disabled"));
    QCOMPARE(store.get("CALVENTOAPP", "Options", "TimeDif", 0), QStringLiteral("2"));
}

// A line holding a NUL is not kept: written back, it would make the new file damaged too, and
// every later save would set another copy aside.
void tst_SettingsStore::nulLineIsSetAsideOnce()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
    const QByteArray damaged = QByteArray("CALVENTOAPP\tOptions\tSkin\tbl") + '\0' +
                               "ue\nCALVENTOAPP\tOptions\tMusic\tDisabled\n";
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    SettingsStore store(m_file);
    QCOMPARE(store.get("CALVENTOAPP", "Options", "Skin", "none"), QStringLiteral("none"));
    QVERIFY(store.save("CALVENTOAPP", "Options", "TimeDif", 2));
    const QString aside = store.setAsidePath();
    QVERIFY(!aside.isEmpty());
    QVERIFY(!fileBytes().contains('\0'));

    SettingsStore again(m_file);
    QVERIFY(again.save("CALVENTOAPP", "Options", "TimeDif", 3));
    QVERIFY(again.setAsidePath().isEmpty());
    QCOMPARE(QDir(QFileInfo(m_file).absolutePath()).entryList({"*.damaged-*"}).size(), 1);
    QCOMPARE(again.get("CALVENTOAPP", "Options", "Music", ""), QStringLiteral("Disabled"));
}

// A file of many keys, each twice (in other letter case the second time): every key reads
// its later value, and a save keeps them all.
void tst_SettingsStore::longFileKeepsLastOfEachKey()
{
    constexpr int kKeys = 200000;
    QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
    QByteArray bytes;
    for (const char *pass : {"Key", "KEY"}) {
        for (int i = 0; i < kKeys; ++i)
            bytes +=
                "App\tSection\t" + QByteArray(pass) + QByteArray::number(i) + '\t' + pass + '\n';
    }
    {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    SettingsStore store(m_file);
    QCOMPARE(store.get("app", "section", "key0", ""), QStringLiteral("KEY"));
    QCOMPARE(store.get("app", "section", QStringLiteral("key%1").arg(kKeys - 1), ""),
             QStringLiteral("KEY"));
    QVERIFY(store.save("App", "Section", "New", "1"));
    QVERIFY(store.setAsidePath().isEmpty());
    QCOMPARE(fileBytes().count('\n'), kKeys + 2); // the heading, each key once, the new one
    QCOMPARE(store.get("app", "section", QStringLiteral("key%1").arg(kKeys / 2), ""),
             QStringLiteral("KEY"));
}

void tst_SettingsStore::typedSettingsTable()
{
    SettingsStore store(m_file);
    AppSettings settings(store);
    QCOMPARE(settings.get(Setting::Music), QStringLiteral("Enabled"));
    QCOMPARE(settings.get(Setting::Skin), QStringLiteral("ORIGINAL"));
    QCOMPARE(settings.get(Setting::Resolution), QStringLiteral("640x480x16"));
    QVERIFY(settings.save(Setting::TimeShift, -5));
    QCOMPARE(store.get("CALVENTOAPP", "OPTIONS", "timedif", 0), QStringLiteral("-5"));
    QVERIFY(settings.save(Setting::QuarterWinner3, "Netherlands"));
    QCOMPARE(store.get("CALVENTOAPP", "1/8", "P3", ""), QStringLiteral("Netherlands"));
    QVERIFY(settings.remove(Setting::QuarterWinner3));
    QCOMPARE(settings.get(Setting::QuarterWinner3, "Sweden or Netherlands"),
             QStringLiteral("Sweden or Netherlands"));
}

void tst_SettingsStore::defaultFileFollowsXdg()
{
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    QCOMPARE(SettingsStore::defaultFilePath(), m_dir->filePath("calvento2004/settings.conf"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(SettingsStore::defaultFilePath(),
             QDir::homePath() + "/.config/calvento2004/settings.conf");
}

// Two copies of the program saving at once: a lost update would drop the other's keys.
void tst_SettingsStore::twoProcessesKeepEachOthersKeys()
{
    constexpr int kKeys = 40;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(SETTINGS_WRITER), {m_file, "first", QString::number(kKeys)});
    second.start(QStringLiteral(SETTINGS_WRITER), {m_file, "second", QString::number(kKeys)});
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    SettingsStore store(m_file);
    for (int i = 0; i < kKeys; ++i) {
        QCOMPARE(store.get("CALVENTOAPP", "1/8", "first" + QString::number(i), -1),
                 QString::number(i));
        QCOMPARE(store.get("CALVENTOAPP", "1/8", "second" + QString::number(i), -1),
                 QString::number(i));
    }
}

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"

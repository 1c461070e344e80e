// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppSettings.h"
#include "core/SettingsStore.h"

#include "ScratchMount.h"
#include "SourceTree.h"
#include "WriterScores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>

class tst_SettingsStore : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScratchMount::enterPrivateNamespace(); }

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
    void lockOfKilledWriterDoesNotBlock_data();
    void lockOfKilledWriterDoesNotBlock();
    void twoProcessesKeepEachOthersKeys();
    void saveOnAFaultyDisk_data();
    void saveOnAFaultyDisk();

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
void tst_SettingsStore::lockOfKilledWriterDoesNotBlock_data()
{
    QTest::addColumn<QByteArray>("lock");
    // Killed between creating the lock file and writing its owner into it, as QLockFile did.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("owner gone") << QByteArray("2147483647\nsave_writer\n\n");
}

// A copy killed while it held the lock leaves the file behind; the next save, moments later,
// must go ahead instead of giving up after the lock timeout.
void tst_SettingsStore::lockOfKilledWriterDoesNotBlock()
{
    QFETCH(QByteArray, lock);
    QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
    QFile lockFile(m_file + QStringLiteral(".lock"));
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    QCOMPARE(lockFile.write(lock), lock.size());
    lockFile.close();

    SettingsStore store(m_file);
    const Status saved = store.save("CALVENTOAPP", "Options", "TimeDif", 2);
    QVERIFY2(saved, qPrintable(saved.error()));
    QCOMPARE(store.get("CALVENTOAPP", "Options", "TimeDif", 0), QStringLiteral("2"));
}

// Two copies saving at once: every key of both stays, and a result file both replace is always
// one copy's whole save, the last one written in the end.
void tst_SettingsStore::twoProcessesKeepEachOthersKeys()
{
    constexpr int kSaves = 40;
    const QString root = m_dir->filePath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/data")));
    for (const QString &name : writerResultFiles()) {
        QVERIFY(QFile::copy(SourceTree::path(u"/content/data/") + name,
                            root + QStringLiteral("/data/") + name));
    }
    const auto shipped = [](const QString &name) {
        QFile file(SourceTree::path(u"/content/data/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    QProcess writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w].start(writerProgram(), {root, m_file, QString::number(w + 1), "0",
                                           QString::number(kSaves), "each"});
        QVERIFY2(writers[w].waitForStarted(), qPrintable(writers[w].errorString()));
    }
    // Read the result files all along: a reader must never catch one torn or mixed.
    int reads = 0;
    while (writers[0].state() != QProcess::NotRunning ||
           writers[1].state() != QProcess::NotRunning) {
        for (const QString &name : writerResultFiles()) {
            QFile file(root + QStringLiteral("/data/") + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes == shipped(name) || writerSaveIn(bytes), bytes.constData());
            ++reads;
        }
        for (QProcess &writer : writers)
            writer.waitForFinished(2);
    }
    qInfo("%d reads of the result files while both copies saved", reads);
    for (QProcess &writer : writers) {
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
    }

    SettingsStore store(m_file);
    for (int w = 1; w <= 2; ++w) {
        for (int i = 0; i < kSaves; ++i)
            QCOMPARE(store.get("CALVENTOAPP", "1/8", writerKey(w, i, true), -1),
                     QString::number(i));
    }
    const TournamentStorage storage{AppPaths(root)};
    for (const QString &name : writerResultFiles()) {
        QFile file(root + QStringLiteral("/data/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<std::pair<int, int>> last = writerSaveIn(file.readAll());
        QVERIFY(last);
        QCOMPARE(last->first, kSaves - 1);
        const Result<QList<ScorePair>> read = storage.readResults(name, 6);
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read.value(), writerScores(kSaves - 1, last->second));
    }
}

void tst_SettingsStore::saveOnAFaultyDisk_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("firstSave"); // the store's folder is not there yet
    QTest::newRow("read-only folder") << false << false;
    QTest::newRow("full file system") << true << false;
    QTest::newRow("read-only, first save") << false << true;
    QTest::newRow("full, first save") << true << true;
}

// Catches the lock file's failure told as another program holding the lock, a message without
// the file or the system's reason, and a store or lock file left cut short or behind.
void tst_SettingsStore::saveOnAFaultyDisk()
{
    QFETCH(bool, full);
    QFETCH(bool, firstSave);
    ScratchMount mount;
    SCRATCH_MOUNT_OR_SKIP(mount);
    const QString file = mount.filePath(QStringLiteral("config/calvento2004/settings.conf"));
    SettingsStore store(file);
    if (!firstSave)
        QVERIFY(store.save("CALVENTOAPP", "Options", "Music", "Disabled").ok());
    QVERIFY2(full ? mount.fill() : mount.setReadOnly(true), qPrintable(mount.error()));
    const QMap<QString, QByteArray> before = mount.files();
    const QString reason = full ? ScratchMount::fullReason() : ScratchMount::readOnlyReason();

    const Status saved = store.save("CALVENTOAPP", "Options", "TimeDif", 2);
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error().startsWith(QStringLiteral("Cannot write ") + file),
             qPrintable(saved.error()));
    QVERIFY2(saved.error().endsWith(QStringLiteral(": ") + reason), qPrintable(saved.error()));
    if (!firstSave) {
        const Status removed = store.deleteKey("CALVENTOAPP", "Options", "Music");
        QVERIFY(!removed.ok());
        QCOMPARE(removed.error(), saved.error());
    }

    // The lock file is meant to stay: an empty one takes no block and holds no save back, as
    // the kernel drops the lock with its holder.
    QMap<QString, QByteArray> after = mount.files();
    if (!before.contains(file + QStringLiteral(".lock")))
        QCOMPARE(after.take(file + QStringLiteral(".lock")), QByteArray());
    QCOMPARE(after, before);
    QCOMPARE(store.get("CALVENTOAPP", "Options", "Music", "Enabled"),
             firstSave ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
    QCOMPARE(store.get("CALVENTOAPP", "Options", "TimeDif", 0), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"

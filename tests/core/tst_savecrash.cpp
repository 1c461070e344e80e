// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the program killed at random moments while it saves results and settings: each file
// it was writing holds, byte for byte, the last save it acknowledged or the one under way, and the
// next copy saves on over whatever the killed one left behind.
#include "SourceTree.h"
#include "WriterScores.h"

#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>

#include <signal.h>

class tst_SaveCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWhileSaving();
};

namespace {

constexpr int kKills = 200;
constexpr int kWriter = 1;
// Kills land up to this long after the first save of a run: a few saves' worth.
constexpr int kLongestDelayUs = 40000;

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file the writer saves, and what a complete save of value n puts in it.
struct Saved
{
    QString name; // as the writer acknowledges it
    QString path;
    std::function<QByteArray(int)> bytesFor;
    QByteArray onDisk;
    int value = -1; // -1 while it holds what was there before any save
};

} // namespace

void tst_SaveCrash::killedWhileSaving()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.filePath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/data")));
    QList<Saved> files;
    for (const QString &name : writerResultFiles()) {
        const QString path = root + QStringLiteral("/data/") + name;
        QVERIFY(QFile::copy(SourceTree::path(u"/content/data/") + name, path));
        files.append(
            {name, path, [](int n) { return writerResultBytes(n, kWriter); }, bytesOf(path)});
    }
    // A clean save of the one key into a store of its own gives the bytes to expect.
    const QString settingsPath = dir.filePath(QStringLiteral("config/settings.conf"));
    const QString scratch = dir.filePath(QStringLiteral("scratch"));
    QHash<int, QByteArray> settingsBytes;
    const auto settingsFor = [&](int n) {
        if (!settingsBytes.contains(n)) {
            const QString path = scratch + QStringLiteral("/%1.conf").arg(n);
            if (!SettingsStore(path).save("CALVENTOAPP", "1/8", writerKey(kWriter, n, false), n))
                return QByteArray("<scratch save failed>");
            settingsBytes.insert(n, bytesOf(path));
        }
        return settingsBytes.value(n);
    };
    files.append({QStringLiteral("settings"), settingsPath, settingsFor, {}});

    const quint32 seed = qEnvironmentVariableIsSet("CALVENTO_CRASH_SEED")
                             ? quint32(qEnvironmentVariableIntValue("CALVENTO_CRASH_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (CALVENTO_CRASH_SEED repeats a run)", seed);
    QRandomGenerator random(seed);

    // One writer forks a child per run, so a run costs no program start; the test kills the child.
    QProcess writer;
    writer.start(writerProgram(),
                 {root, settingsPath, QString::number(kWriter), QStringLiteral("fork")});
    QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
    const auto nextLine = [&writer]() -> QByteArray {
        while (!writer.canReadLine()) {
            if (!writer.waitForReadyRead(30000))
                return QByteArray("<no answer> ") + writer.readAllStandardError();
        }
        return writer.readLine().trimmed();
    };

    int first = 0;
    int acknowledged = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        writer.write(QByteArray::number(first) + '\n');
        QHash<QString, int> lastAck;
        const auto take = [&](const QByteArray &line) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 2 || fields.at(0) == "pid")
                return false;
            lastAck.insert(QString::fromLatin1(fields.at(0)), fields.at(1).toInt());
            ++acknowledged;
            return true;
        };
        qint64 pid = 0;
        while (pid == 0) {
            const QByteArray line = nextLine();
            QVERIFY2(line.startsWith("pid ") || take(line), line.constData());
            if (line.startsWith("pid "))
                pid = line.mid(4).toLongLong();
        }
        // Most kills come once the copy is saving; some while it makes its first save over what
        // the last one left.
        if (random.bounded(8) != 0) {
            while (lastAck.isEmpty()) {
                const QByteArray line = nextLine();
                QVERIFY2(
                    take(line),
                    qPrintable(QStringLiteral("kill %1: no save: %2 %3")
                                   .arg(kill)
                                   .arg(QString::fromLocal8Bit(line),
                                        QString::fromLocal8Bit(writer.readAllStandardError()))));
            }
        }
        QThread::usleep(random.bounded(kLongestDelayUs));
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        for (QByteArray line = nextLine(); line != "gone"; line = nextLine())
            QVERIFY2(take(line), line.constData());

        int next = first + 1;
        for (Saved &file : files) {
            const bool acked = lastAck.contains(file.name);
            const int underWay = acked ? lastAck.value(file.name) + 1 : first;
            const QByteArray before = acked ? file.bytesFor(underWay - 1) : file.onDisk;
            const QByteArray after = file.bytesFor(underWay);
            const QByteArray now = bytesOf(file.path);
            QVERIFY2(now == before || now == after,
                     qPrintable(QStringLiteral("kill %1 (seed %2): %3 holds neither save %4 nor "
                                               "%5:\n%6")
                                    .arg(kill)
                                    .arg(seed)
                                    .arg(file.name)
                                    .arg(underWay - 1)
                                    .arg(underWay)
                                    .arg(QString::fromLatin1(now))));
            if (now == after)
                file.value = underWay;
            else if (acked)
                file.value = underWay - 1;
            file.onDisk = now;
            next = std::max(next, underWay + 1);
        }
        first = next;

        // And the files read back as what was saved.
        const TournamentStorage storage{AppPaths(root)};
        for (const Saved &file : files) {
            if (file.value < 0)
                continue;
            if (file.name == u"settings") {
                QCOMPARE(SettingsStore(settingsPath)
                             .get("CALVENTOAPP", "1/8", writerKey(kWriter, 0, false), -1),
                         QString::number(file.value));
            } else {
                const Result<QList<ScorePair>> read = storage.readResults(file.name, 6);
                QVERIFY2(read, qPrintable(read.error()));
                QCOMPARE(read.value(), writerScores(file.value, kWriter));
            }
        }
    }

    writer.closeWriteChannel();
    QVERIFY(writer.waitForFinished(30000));

    // What the killed copies left behind (QSaveFile's temporary files, when killed between
    // linking one and renaming it) must not stop a copy that runs to the end.
    QStringList leftovers;
    for (const QString &folder : {root + QStringLiteral("/data"), dir.filePath("config")}) {
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            if (!name.endsWith(u".res") && !name.endsWith(u".conf") && !name.endsWith(u".lock"))
                leftovers.append(QStringLiteral("%1 (%2 bytes)")
                                     .arg(name)
                                     .arg(QFileInfo(folder + u'/' + name).size()));
    }
    qInfo("%d kills, %d saves acknowledged, left over: %s", kKills, acknowledged,
          qPrintable(leftovers.join(u' ')));
    QProcess last;
    last.start(writerProgram(),
               {root, settingsPath, QString::number(kWriter), QString::number(first), "3", "one"});
    QVERIFY(last.waitForFinished(30000));
    QVERIFY2(last.exitCode() == 0, last.readAllStandardError().constData());
    for (const Saved &file : files)
        QCOMPARE(bytesOf(file.path), file.bytesFor(first + 2));
}

QTEST_GUILESS_MAIN(tst_SaveCrash)
#include "tst_savecrash.moc"

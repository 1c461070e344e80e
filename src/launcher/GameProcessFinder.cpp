// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/GameProcessFinder.h"

#include "launcher/GameCommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include "launcher/Pidfd.h"
#include <cerrno>
#include <cstring>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace {

QByteArray readSmallFile(const QString &path, qint64 limit = 8192)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // /proc files report size 0: read until the end, never more than the limit.
    QByteArray bytes;
    while (bytes.size() < limit) {
        const QByteArray chunk = file.read(qMin<qint64>(65536, limit - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    return bytes;
}

// An environment of a few hundred variables is tens of kilobytes; the kernel allows more.
constexpr qint64 kEnvironmentLimit = 1 << 20;

// A folder as it is on disk when it is there, else as written, without a trailing slash.
QString normalFolder(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// The process's WINEPREFIX, from the NUL-separated "NAME=value" list of its environ file.
std::optional<QString> winePrefixOf(const QByteArray &environ)
{
    for (const QByteArray &entry : environ.split('\0')) {
        if (entry.startsWith("WINEPREFIX="))
            return QFile::decodeName(entry.mid(11));
    }
    return std::nullopt;
}

// The effective uid from the "Uid:" line (real, effective, saved, filesystem).
std::optional<uid_t> effectiveUid(const QByteArray &status)
{
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        bool ok = false;
        const uint uid = ids.value(1).toUInt(&ok);
        if (ok)
            return uid_t(uid);
    }
    return std::nullopt;
}

// The state (field 3) and start time (field 22) of a stat line. The name in field 2 is in
// parentheses and may itself hold spaces and parentheses, so fields are counted after the last ')'.
bool parseStat(const QByteArray &stat, char &state, quint64 &startTime)
{
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 20 || fields.first().isEmpty())
        return false;
    bool ok = false;
    state = fields.first().at(0);
    startTime = fields.at(22 - 3).toULongLong(&ok);
    return ok;
}

// Holds the process by a pidfd (immune to the pid being reused) until it has ended or the grace
// is over, when it is forced. Lives on the application, so it outlasts the window that asked.
class Ending : public QObject
{
public:
    Ending(int pidfd, std::chrono::milliseconds grace)
        : QObject(QCoreApplication::instance())
        , m_pidfd(pidfd)
        , m_ended(pidfd, QSocketNotifier::Read)
    {
        // A pidfd turns readable when its process has ended.
        connect(&m_ended, &QSocketNotifier::activated, this, [this] { deleteLater(); });
        m_force.setSingleShot(true);
        connect(&m_force, &QTimer::timeout, this, [this] {
            Pidfd::sendSignal(m_pidfd, SIGKILL);
            deleteLater();
        });
        m_force.start(grace);
    }
    ~Ending() override { ::close(m_pidfd); }

private:
    int m_pidfd;
    QSocketNotifier m_ended;
    QTimer m_force;
};

} // namespace

GameProcessFinder::GameProcessFinder(QString procRoot, uid_t owner)
    : m_procRoot(std::move(procRoot))
    , m_owner(owner)
{
}

quint64 GameProcessFinder::ticksNow()
{
    timespec now = {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const quint64 perSecond = quint64(::sysconf(_SC_CLK_TCK));
    return quint64(now.tv_sec) * perSecond + quint64(now.tv_nsec) * perSecond / 1000000000U;
}

std::optional<quint64> GameProcessFinder::startTicksOf(pid_t pid) const
{
    char state = 0;
    quint64 startTime = 0;
    if (!parseStat(readSmallFile(m_procRoot + QLatin1Char('/') + QString::number(pid) +
                                 QStringLiteral("/stat")),
                   state, startTime))
        return std::nullopt;
    return startTime;
}

std::optional<pid_t> GameProcessFinder::newestGame(const std::optional<GameOrigin> &origin) const
{
    std::optional<Candidate> newest;
    const QStringList entries = QDir(m_procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool ok = false;
        const int pid = entry.toInt(&ok);
        if (!ok || pid <= 0)
            continue;
        const std::optional<Candidate> found =
            candidate(m_procRoot + QLatin1Char('/') + entry, pid, origin);
        // Equal start times (same clock tick): the higher pid is the later one.
        if (found && (!newest || found->startTime > newest->startTime ||
                      (found->startTime == newest->startTime && found->pid > newest->pid)))
            newest = found;
    }
    if (!newest)
        return std::nullopt;
    return newest->pid;
}

std::optional<GameProcessFinder::Candidate>
GameProcessFinder::candidate(const QString &folder, pid_t pid,
                             const std::optional<GameOrigin> &origin) const
{
    // A process may end while it is looked at; any file that cannot be read skips it.
    const std::optional<uid_t> uid =
        effectiveUid(readSmallFile(folder + QStringLiteral("/status")));
    if (!uid || *uid != m_owner)
        return std::nullopt;

    const QByteArray cmdline = readSmallFile(folder + QStringLiteral("/cmdline"));
    const QString program = QString::fromLocal8Bit(cmdline.left(cmdline.indexOf('\0')));
    const QString comm =
        QString::fromLocal8Bit(readSmallFile(folder + QStringLiteral("/comm"))).trimmed();
    if (!GameCommandLine::isProgramName(program) && !GameCommandLine::isProgramName(comm))
        return std::nullopt;

    char state = 0;
    quint64 startTime = 0;
    if (!parseStat(readSmallFile(folder + QStringLiteral("/stat")), state, startTime) ||
        state == 'Z' || state == 'X')
        return std::nullopt;
    if (origin) {
        if (startTime < origin->startTicks)
            return std::nullopt;
        const std::optional<QString> prefix =
            winePrefixOf(readSmallFile(folder + QStringLiteral("/environ"), kEnvironmentLimit));
        if (!prefix || normalFolder(*prefix) != normalFolder(origin->winePrefix))
            return std::nullopt;
    }
    return Candidate{pid, startTime};
}

Status GameProcessFinder::end(pid_t pid, std::chrono::milliseconds grace)
{
    if (pid <= 0)
        return Status::failure(QStringLiteral("No game process to end (process %1).").arg(pid));
    const int pidfd = Pidfd::open(pid);
    if (pidfd < 0) {
        if (errno == ESRCH)
            return Status::success(); // it ended by itself meanwhile
        return Status::failure(QStringLiteral("Could not end the game (process %1): %2")
                                   .arg(pid)
                                   .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (Pidfd::sendSignal(pidfd, SIGTERM) != 0) {
        const int error = errno;
        ::close(pidfd);
        if (error == ESRCH)
            return Status::success();
        return Status::failure(QStringLiteral("Could not end the game (process %1): %2")
                                   .arg(pid)
                                   .arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    if (QCoreApplication::instance() == nullptr) {
        ::close(pidfd);
        return Status::success();
    }
    new Ending(pidfd, grace);
    return Status::success();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/RosterFile.h"

#include "core/AppPaths.h"
#include "core/DataFileLimit.h"
#include "core/Windows1252.h"

#include <QFile>

#include <chrono>

#include <sys/stat.h>

namespace {

// File times advance in clock ticks of a few milliseconds: a file changed within one tick of
// its reading could change again unseen, keeping the same times. Such a reading is not trusted.
constexpr qint64 kTimeGrainNs = 20'000'000;

} // namespace

qint64 RosterFile::systemNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

RosterFile &RosterFile::shared()
{
    static RosterFile file = [] {
        RosterFile f;
        f.m_followsAppPath = true;
        return f;
    }();
    return file;
}

RosterFile::RosterFile(QString path, WallClock now)
    : m_path(std::move(path))
    , m_now(now ? std::move(now) : WallClock(&RosterFile::systemNowNs))
{
}

RosterFile::Stamp RosterFile::stampOf(const QString &path)
{
    Stamp stamp;
    struct stat info
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
        return stamp;
    }
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

std::shared_ptr<const Roster> RosterFile::read()
{
    if (m_followsAppPath) {
        const QString path = AppPaths::current().dataFile(QStringLiteral("roosters.txt"));
        if (path != m_path) {
            m_path = path;
            m_roster.reset();
        }
    }
    const qint64 readStart = m_now();
    const Stamp before = stampOf(m_path);
    if (m_roster && before == m_stamp)
        return m_roster;

    QFile file(m_path);
    std::shared_ptr<const Roster> roster;
    if (!before.exists || !file.open(QIODevice::ReadOnly)) {
        roster = std::make_shared<const Roster>(Roster::unreadable(
            QStringLiteral("Cannot open %1: %2")
                .arg(m_path, before.exists ? file.errorString() : QStringLiteral("no such file"))));
    } else if (before.size > DataFileLimit::kMaxBytes) {
        roster = std::make_shared<const Roster>(
            Roster::unreadable(QStringLiteral("Cannot read ") + DataFileLimit::tooLarge(m_path)));
    } else {
        const QByteArray bytes = file.readAll();
        file.close();
        roster = std::make_shared<const Roster>(Roster::parse(Windows1252::decode(bytes)));
        ++m_parseCount;
    }
    m_roster = roster;
    // A file rewritten while it was read, or too recently to tell, is parsed again next time.
    const bool settled = stampOf(m_path) == before &&
                         readStart - qMax(before.modified, before.changed) > kTimeGrainNs;
    m_stamp = settled ? before : Stamp{};
    if (!m_stamp.exists)
        m_roster.reset();
    return roster;
}

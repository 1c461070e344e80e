// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/RunningLock.h"

#include "core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace {

// An import holds the lock for some milliseconds; a program starting meanwhile waits that out.
constexpr int kStartWaitMs = 3000;

Status makeFolder(const QString &path)
{
    std::error_code made;
    std::filesystem::create_directories(
        QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), made);
    if (made) {
        return Status::failure(QStringLiteral("Cannot make the folder of %1: %2")
                                   .arg(path, QString::fromStdString(made.message())));
    }
    return Status::success();
}

} // namespace

QString RunningLock::path()
{
    return QFileInfo(SettingsStore::shared().filePath())
        .absoluteDir()
        .filePath(QStringLiteral("running.lock"));
}

void RunningLock::holdWhileRunning()
{
    if (isHeld() || !makeFolder(path()))
        return;
    m_lock = std::make_unique<FileLock>(path(), kStartWaitMs, FileLock::Mode::Shared);
}

RunningLock::Exclusive::Exclusive(std::unique_ptr<FileLock> lock, RunningLock *owner)
    : m_lock(std::move(lock))
    , m_owner(owner)
{
}

RunningLock::Exclusive::~Exclusive()
{
    if (!m_lock)
        return; // moved from
    m_lock.reset();
    if (m_owner)
        m_owner->holdWhileRunning();
}

Result<RunningLock::Exclusive> RunningLock::takeExclusive(RunningLock *own)
{
    const QString file = path();
    if (const Status folder = makeFolder(file); !folder)
        return Result<Exclusive>::failure(folder.error());
    const bool stepBack = own && own->isHeld();
    if (stepBack)
        own->m_lock.reset();
    auto lock = std::make_unique<FileLock>(file, 0, FileLock::Mode::Exclusive);
    if (!lock->isLocked()) {
        QString reason = QStringLiteral("Cannot lock %1: %2").arg(file, lock->errorString());
        if (lock->isHeldElsewhere()) {
            reason = QStringLiteral("%1 is running (it holds %2): close it first, or its open "
                                    "windows would write their results back over the import.")
                         .arg(own ? QStringLiteral("Another copy of Calvento 2004")
                                  : QStringLiteral("Calvento 2004"),
                              file);
        }
        if (stepBack)
            own->holdWhileRunning();
        return Result<Exclusive>::failure(reason);
    }
    return Result<Exclusive>::success(Exclusive(std::move(lock), stepBack ? own : nullptr));
}

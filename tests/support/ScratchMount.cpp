// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchMount.h"

#include <QDirIterator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString &unavailable()
{
    static QString reason; // null: not tried yet
    return reason;
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Mounts made here must not reach the namespace the test was started in.
QString makePrivate()
{
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("make / private: ") + errnoText();
    return QString(""); // empty, not null: tried and possible
}

QString enter()
{
    QString rootReason;
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) == 0)
            return makePrivate();
        rootReason =
            QStringLiteral("unshare(CLONE_NEWNS) as root: ") + errnoText() + QStringLiteral("; ");
    }
    const QByteArray uid = QByteArray::number(::geteuid());
    const QByteArray gid = QByteArray::number(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return rootReason + QStringLiteral("unshare(CLONE_NEWUSER | CLONE_NEWNS): ") + errnoText();
    if (!writeProcFile("/proc/self/setgroups", "deny") ||
        !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
        !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
        return QStringLiteral("cannot map the user to root in the new namespace: ") + errnoText();
    return makePrivate();
}

} // namespace

QString ScratchMount::enterPrivateNamespace()
{
    QString &reason = unavailable();
    if (!reason.isNull())
        return reason;
    reason = enter();
    return reason;
}

QString ScratchMount::unavailableReason()
{
    return unavailable();
}

ScratchMount::ScratchMount(qint64 bytes)
{
    if (unavailable().isNull())
        m_error = QStringLiteral("enterPrivateNamespace() was not called from initMain()");
    else if (!unavailable().isEmpty())
        m_error = unavailable();
    else if (!m_dir.isValid())
        m_error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
    else if (const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
             ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                     options.constData()) != 0)
        m_error = QStringLiteral("mount tmpfs: ") + errnoText();
    else
        m_mounted = true;
}

ScratchMount::~ScratchMount()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool ScratchMount::setReadOnly(bool readOnly)
{
    const unsigned long flags = MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0);
    if (::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, flags, nullptr) !=
        0) {
        m_error = QStringLiteral("remount: ") + errnoText();
        return false;
    }
    return true;
}

bool ScratchMount::fill(const QString &fillerName)
{
    const int fd = ::open(QFile::encodeName(filePath(fillerName)).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = QStringLiteral("open the filler: ") + errnoText();
        return false;
    }
    const QByteArray block(4096, 'f');
    // Single bytes after the blocks: the last page is taken too.
    for (qsizetype chunk : {block.size(), qsizetype(1)}) {
        while (::write(fd, block.constData(), size_t(chunk)) > 0) {
        }
    }
    const int lastErrno = errno;
    ::close(fd);
    struct statvfs fs
    {
    };
    if (lastErrno != ENOSPC || ::statvfs(QFile::encodeName(m_dir.path()).constData(), &fs) != 0 ||
        fs.f_bfree != 0) {
        m_error = QStringLiteral("the file system did not fill up: ") +
                  QString::fromLocal8Bit(std::strerror(lastErrno));
        return false;
    }
    return true;
}

QMap<QString, QByteArray> ScratchMount::files() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(file.fileName(),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

QString ScratchMount::readOnlyReason()
{
    return QString::fromLocal8Bit(std::strerror(EROFS));
}

QString ScratchMount::fullReason()
{
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
}

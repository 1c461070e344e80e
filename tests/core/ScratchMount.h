// SPDX-License-Identifier: GPL-3.0-or-later
// A small tmpfs of the test's own, which it can fill to the last block or make read-only. The
// tests run as root in CI, and file modes do not stop root: only a read-only mount does.
//
// Mounting needs a private mount namespace, entered from the test class's initMain() while the
// process has one thread: root unshares one directly, anyone else first maps himself to root in
// a new user namespace. Where neither is allowed, tests skip with the reason.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class ScratchMount
{
public:
    // Call from initMain(). Returns why mounts are not possible, or an empty text.
    static QString enterPrivateNamespace()
    {
        QString &reason = unavailable();
        if (!reason.isNull())
            return reason;
        reason = enter();
        return reason;
    }

    // Why mounts are not possible: empty when they are, null before enterPrivateNamespace().
    static QString unavailableReason() { return unavailable(); }

    explicit ScratchMount(qint64 bytes = 64 * 1024)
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
    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool isValid() const { return m_mounted; }
    const QString &error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    // The mount as a whole turns read-only: root is refused like everyone else.
    bool setReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0);
        if (::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, flags,
                    nullptr) != 0) {
            m_error = QStringLiteral("remount: ") + errnoText();
            return false;
        }
        return true;
    }

    // Writes fillerName until not one block is left, then checks the file system agrees.
    bool fill(const QString &fillerName = QStringLiteral(".filler"))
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
        if (lastErrno != ENOSPC ||
            ::statvfs(QFile::encodeName(m_dir.path()).constData(), &fs) != 0 || fs.f_bfree != 0) {
            m_error = QStringLiteral("the file system did not fill up: ") +
                      QString::fromLocal8Bit(std::strerror(lastErrno));
            return false;
        }
        return true;
    }

    // Every file on the mount with its bytes: a changed, cut or extra file (a temporary one left
    // behind) shows as a difference.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            files.insert(file.fileName(), file.open(QIODevice::ReadOnly)
                                              ? file.readAll()
                                              : QByteArray("<unreadable>"));
        }
        return files;
    }

    // The texts the system gives for these failures, which a message must pass on.
    static QString readOnlyReason() { return QString::fromLocal8Bit(std::strerror(EROFS)); }
    static QString fullReason() { return QString::fromLocal8Bit(std::strerror(ENOSPC)); }

private:
    static QString &unavailable()
    {
        static QString reason; // null: not tried yet
        return reason;
    }

    static QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

    static bool writeProcFile(const char *path, const QByteArray &text)
    {
        const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
        ::close(fd);
        return ok;
    }

    static QString enter()
    {
        QString rootReason;
        if (::geteuid() == 0) {
            if (::unshare(CLONE_NEWNS) == 0)
                return makePrivate();
            rootReason = QStringLiteral("unshare(CLONE_NEWNS) as root: ") + errnoText() +
                         QStringLiteral("; ");
        }
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return rootReason + QStringLiteral("unshare(CLONE_NEWUSER | CLONE_NEWNS): ") +
                   errnoText();
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
            return QStringLiteral("cannot map the user to root in the new namespace: ") +
                   errnoText();
        return makePrivate();
    }

    // Mounts made here must not reach the namespace the test was started in.
    static QString makePrivate()
    {
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("make / private: ") + errnoText();
        return QString(""); // empty, not null: tried and possible
    }

    QTemporaryDir m_dir;
    QString m_error;
    bool m_mounted = false;
};

// Skips the test when the system allows no mount, with the reason; fails when it allows one and
// the mount still cannot be made.
#define SCRATCH_MOUNT_OR_SKIP(mount)                                                               \
    do {                                                                                           \
        const QString unavailableReason = ScratchMount::unavailableReason();                       \
        if (unavailableReason.isNull())                                                            \
            QFAIL("initMain() must call ScratchMount::enterPrivateNamespace()");                   \
        if (!unavailableReason.isEmpty())                                                          \
            QSKIP(qPrintable(QStringLiteral("no private mounts: ") + unavailableReason));          \
        QVERIFY2((mount).isValid(), qPrintable((mount).error()));                                  \
    } while (false)

// SPDX-License-Identifier: GPL-3.0-or-later
// A small tmpfs of the test's own, which it can fill to the last block or make read-only. The
// tests run as root in CI, and file modes do not stop root: only a read-only mount does.
//
// Mounting needs a private mount namespace, entered from the test class's initMain() while the
// process has one thread: root unshares one directly, anyone else first maps himself to root in
// a new user namespace. Where neither is allowed, tests skip with the reason.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

class ScratchMount
{
public:
    // Call from initMain(). Returns why mounts are not possible, or an empty text.
    static QString enterPrivateNamespace();

    // Why mounts are not possible: empty when they are, null before enterPrivateNamespace().
    static QString unavailableReason();

    explicit ScratchMount(qint64 bytes = 64 * 1024);
    ~ScratchMount();
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool isValid() const { return m_mounted; }
    const QString &error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    // The mount as a whole turns read-only: root is refused like everyone else.
    bool setReadOnly(bool readOnly);

    // Writes fillerName until not one block is left, then checks the file system agrees.
    bool fill(const QString &fillerName = QStringLiteral(".filler"));

    // Every file on the mount with its bytes: a changed, cut or extra file (a temporary one left
    // behind) shows as a difference.
    QMap<QString, QByteArray> files() const;

    // The texts the system gives for these failures, which a message must pass on.
    static QString readOnlyReason();
    static QString fullReason();

private:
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

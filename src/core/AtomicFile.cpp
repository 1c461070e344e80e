// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// QSaveFile words a read-only disk as "Existing file ... is not writable"; the system's own
// reason tells the user what is wrong.
QString openFailure(const QString &path, const QString &qtReason)
{
    const QByteArray file = QFile::encodeName(path);
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), W_OK) != 0)
        return systemReason(errno);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return systemReason(errno);
    return qtReason;
}

} // namespace

Status AtomicFile::write(const QString &path, const QByteArray &bytes,
                         QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(openFailure(path, file.errorString()));
    if (permissions && !file.setPermissions(permissions)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::failure(QStringLiteral("cannot set its permissions: ") + reason);
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Status::failure(reason);
    }
    // A file system that allocates late reports a full disk only here. EINVAL: no sync there.
    if (::fdatasync(file.handle()) != 0 && errno != EINVAL) {
        const QString reason = systemReason(errno);
        file.cancelWriting();
        return Status::failure(reason);
    }
    // The folder entry is not synced after the rename: the file system commits it a few seconds
    // on (the whole old file until then), and syncing it would cost every typed key a journal
    // commit.
    if (!file.commit())
        return Status::failure(file.errorString());
    return Status::success();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettledClock.h"

#include <QFile>

#include <sys/stat.h>

std::function<qint64()> SettledClock::after(const QString &path)
{
    return [path] {
        struct stat info
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return qint64(0);
        const qint64 changed =
            qMax(qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                 qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec);
        return changed + 1'000'000'000;
    };
}

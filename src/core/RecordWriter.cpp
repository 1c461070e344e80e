// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordWriter.h"

#include "core/AtomicFile.h"
#include "core/Windows1252.h"

#include <QFile>

QString RecordWriter::problemWith(QStringView field)
{
    for (const QChar c : field) {
        if (c == u'"')
            return QStringLiteral("a double quote cannot be stored in a data file");
        if (c == u'\r' || c == u'\n')
            return QStringLiteral("a line break cannot be stored in a data file");
        if (!Windows1252::canEncode(c)) {
            return QStringLiteral("the character \"%1\" cannot be stored in a Windows-1252 "
                                  "data file")
                .arg(c);
        }
    }
    return {};
}

Result<QByteArray> RecordWriter::encode(const QList<QStringList> &records)
{
    QString text;
    for (const QStringList &record : records) {
        for (qsizetype i = 0; i < record.size(); ++i) {
            const QString problem = problemWith(record.at(i));
            if (!problem.isEmpty())
                return Result<QByteArray>::failure(problem);
            if (i > 0)
                text += u',';
            text += u'"';
            text += record.at(i);
            text += u'"';
        }
        text += QLatin1String("\r\n");
    }
    return Windows1252::encode(text);
}

Status RecordWriter::write(const QString &path, const QList<QStringList> &records)
{
    const Result<QByteArray> bytes = encode(records);
    if (!bytes)
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, bytes.error()));

    // Resets rewrite files that often hold these very bytes already; each real write syncs the
    // disk, a read does not.
    {
        QFile current(path);
        if (current.open(QIODevice::ReadOnly) && current.size() == bytes.value().size() &&
            current.readAll() == bytes.value()) {
            return Status::success();
        }
    }

    const Status written = AtomicFile::write(path, bytes.value());
    if (!written)
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, written.error()));
    return Status::success();
}

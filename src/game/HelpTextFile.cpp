// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpTextFile.h"

#include "core/DataFileLimit.h"
#include "core/Windows1252.h"

#include <QFile>
#include <QStringList>

Result<QString> HelpTextFile::read(const QString &path)
{
    if (path.isEmpty())
        return Result<QString>::failure(QStringLiteral("help text: no file name"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QString>::failure(path + QStringLiteral(": ") + file.errorString());
    if (file.size() > DataFileLimit::kMaxBytes)
        return Result<QString>::failure(DataFileLimit::tooLarge(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result<QString>::failure(path + QStringLiteral(": ") + file.errorString());
    file.close();
    return Result<QString>::success(join(bytes));
}

QString HelpTextFile::join(QByteArrayView bytes)
{
    const QString decoded = Windows1252::decode(bytes);
    QString text;
    qsizetype start = 0;
    const qsizetype size = decoded.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && decoded.at(end) != u'\r' && decoded.at(end) != u'\n')
            ++end;
        const QStringView line = QStringView(decoded).mid(start, end - start);
        // Until something was kept, an empty line adds nothing.
        if (text.isEmpty())
            text = line.toString();
        else
            text += QStringLiteral("\r\n") + line.toString();
        if (end < size && decoded.at(end) == u'\r' && end + 1 < size &&
            decoded.at(end + 1) == u'\n')
            ++end;
        start = end + 1;
    }
    return text;
}

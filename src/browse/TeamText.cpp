// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/TeamText.h"

#include "core/DataFileLimit.h"
#include "core/Windows1252.h"

#include <QFile>

namespace TeamText {

std::optional<QStringList> readLines(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > DataFileLimit::kMaxBytes)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return splitLines(bytes);
}

QStringList splitLines(QByteArrayView bytes)
{
    const QString text = Windows1252::decode(bytes);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(QStringLiteral("\r\n"), start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        lines.append(text.mid(start, end - start));
        start = end + 2;
    }
    return lines;
}

QString joined(const QStringList &lines)
{
    return lines.join(QString());
}

QString eachOnNewLine(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += QStringLiteral("\r\n") + line;
    return text;
}

} // namespace TeamText

// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/StadiumSheet.h"

#include "browse/TeamText.h"
#include "core/AppPaths.h"
#include "core/RecordReader.h"

StadiumSheet StadiumSheet::read(const AppPaths &paths, const QString &stadium)
{
    StadiumSheet sheet;
    const QString matchesPath = paths.stadiumFile(stadium, QStringLiteral("matches.txt"));
    if (!matchesPath.isEmpty()) {
        if (Result<RecordReader> reader = RecordReader::fromFile(matchesPath))
            sheet.takeMatchValues(reader.value());
    }
    if (const std::optional<QStringList> lines =
            TeamText::readLines(paths.stadiumFile(stadium, QStringLiteral("texto.txt"))))
        sheet.description = TeamText::joined(*lines);
    return sheet;
}

void StadiumSheet::takeMatchValues(RecordReader &reader)
{
    // Taken as read: a huge file would otherwise be held twice, once as values.
    qsizetype index = 0;
    while (std::optional<QString> value = reader.next())
        takeMatchValue(index++, std::move(*value));
}

void StadiumSheet::takeMatchValue(qsizetype index, QString value)
{
    const qsizetype slot = index % 8;
    if (slot < 5)
        matches[slot] = std::move(value);
    else if (slot == 5)
        title = std::move(value);
    else if (slot == 6)
        seats = std::move(value);
    else
        owners = std::move(value);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What save_writer puts in the result files for its n-th save, shared with the tests that check
// the files: every match of one save holds the same two numbers, so a file mixing two saves shows.
#pragma once

#include "core/RecordWriter.h"
#include "core/TournamentStorage.h"

#include <optional>
#include <utility>

inline QList<ScorePair> writerScores(int save, int writer)
{
    return QList<ScorePair>(TournamentStorage::kGroupFixtures,
                            ScorePair{QString::number(save), QString::number(writer)});
}

inline QStringList writerResultFiles()
{
    return {QStringLiteral("groupa.res"), QStringLiteral("groupb.res")};
}

inline QString writerKey(int writer, int save, bool keyPerSave)
{
    return keyPerSave ? QStringLiteral("Writer%1_%2").arg(writer).arg(save)
                      : QStringLiteral("Writer%1").arg(writer);
}

inline QByteArray writerResultBytes(int save, int writer)
{
    QList<QStringList> records;
    for (const ScorePair &pair : writerScores(save, writer))
        records.append({pair.home, pair.away});
    return RecordWriter::encode(records).value();
}

// The save and writer whose complete file these bytes are, or nothing when they are not one
// whole file save_writer wrote.
inline std::optional<std::pair<int, int>> writerSaveIn(const QByteArray &bytes)
{
    const QList<QByteArray> first = bytes.left(bytes.indexOf('\r')).split(',');
    if (first.size() != 2)
        return std::nullopt;
    bool saveOk = false;
    bool writerOk = false;
    const int save = QByteArray(first.at(0)).replace('"', "").toInt(&saveOk);
    const int writer = QByteArray(first.at(1)).replace('"', "").toInt(&writerOk);
    if (!saveOk || !writerOk || bytes != writerResultBytes(save, writer))
        return std::nullopt;
    return std::pair{save, writer};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriterScores.h"

#include "core/RecordWriter.h"

#include <QCoreApplication>

QString writerProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/save_writer");
}

QList<ScorePair> writerScores(int save, int writer)
{
    return QList<ScorePair>(TournamentStorage::kGroupFixtures,
                            ScorePair{QString::number(save), QString::number(writer)});
}

QStringList writerResultFiles()
{
    return {QStringLiteral("groupa.res"), QStringLiteral("groupb.res")};
}

QString writerKey(int writer, int save, bool keyPerSave)
{
    return keyPerSave ? QStringLiteral("Writer%1_%2").arg(writer).arg(save)
                      : QStringLiteral("Writer%1").arg(writer);
}

QByteArray writerResultBytes(int save, int writer)
{
    QList<QStringList> records;
    for (const ScorePair &pair : writerScores(save, writer))
        records.append({pair.home, pair.away});
    return RecordWriter::encode(records).value();
}

std::optional<std::pair<int, int>> writerSaveIn(const QByteArray &bytes)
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

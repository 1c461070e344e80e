// SPDX-License-Identifier: GPL-3.0-or-later
#include "StageFolder.h"

#include "SourceTree.h"

StageFolder::StageFolder(Content content, const QString &root)
    : m_root(root.isEmpty() ? m_dir.path() : root)
{
    m_ok = m_dir.isValid() && copyFolder(QStringLiteral("data"));
    if (content == WithMedia) {
        m_ok = m_ok && copyFolder(QStringLiteral("banderas")) &&
               copyFolder(QStringLiteral("results")) && copyFolder(QStringLiteral("help"));
    }
    AppPaths::setCurrent(m_root.path());
    SettingsStore::setSharedFile(m_root.filePath(QStringLiteral("settings.conf")));
}

QByteArray StageFolder::bytes(const QString &fileName) const
{
    QFile file(dataPath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool StageFolder::write(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(dataPath(fileName));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray StageFolder::settingsBytes() const
{
    QFile file(path(QStringLiteral("settings.conf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray StageFolder::resultBytes(const QList<ScorePair> &scores)
{
    QByteArray bytes;
    for (const ScorePair &pair : scores)
        bytes += '"' + pair.home.toLatin1() + "\",\"" + pair.away.toLatin1() + "\"\r\n";
    return bytes;
}

QByteArray StageFolder::dashes(int records)
{
    return resultBytes(QList<ScorePair>(records, ScorePair::unplayed()));
}

QList<ScorePair> StageFolder::played()
{
    return {{"1", "0"}, {"2", "2"}, {"0", "1"}, {"3", "1"}, {"1", "1"}, {"0", "2"}};
}

QString StageFolder::setting(Setting setting)
{
    return AppSettings().get(setting);
}

GroupStageHandOver StageFolder::placings2004(int playedPerGroup)
{
    GroupStageHandOver p;
    p.A1 = QStringLiteral("Portugal");
    p.A2 = QStringLiteral("Greece");
    p.B1 = QStringLiteral("France");
    p.B2 = QStringLiteral("England");
    p.C1 = QStringLiteral("Sweden");
    p.C2 = QStringLiteral("Denmark");
    p.D1 = QStringLiteral("Czech Republic");
    p.D2 = QStringLiteral("Netherlands");
    p.GAMEA = p.GAMEB = p.GAMEC = p.GAMED = playedPerGroup;
    return p;
}

bool StageFolder::copyFolder(const QString &name)
{
    const QDir from(SourceTree::path(u"/content/") + name);
    if (!m_root.mkpath(name))
        return false;
    for (const QString &file : from.entryList(QDir::Files)) {
        if (!QFile::copy(from.filePath(file), m_root.filePath(name + u'/' + file)))
            return false;
    }
    return true;
}

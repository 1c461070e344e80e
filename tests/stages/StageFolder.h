// SPDX-License-Identifier: GPL-3.0-or-later
// A throw-away App path for the stage tests: a copy of the shipped data (and, when asked, the
// flags and match reports), with the settings store in the same folder. It is a temporary folder
// of its own unless the test gives one (a scratch mount).
#pragma once

#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "core/SettingsStore.h"
#include "core/TournamentStorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class StageFolder
{
public:
    enum Content { DataOnly, WithMedia };

    explicit StageFolder(Content content = DataOnly, const QString &root = QString())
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

    bool ok() const { return m_ok; }
    QString path(const QString &relative) const { return m_root.filePath(relative); }
    QString dataPath(const QString &fileName) const
    {
        return path(QStringLiteral("data/") + fileName);
    }

    QByteArray bytes(const QString &fileName) const
    {
        QFile file(dataPath(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool write(const QString &fileName, const QByteArray &bytes) const
    {
        QFile file(dataPath(fileName));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    QByteArray settingsBytes() const
    {
        QFile file(path(QStringLiteral("settings.conf")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The bytes a result file holds for these score texts.
    static QByteArray resultBytes(const QList<ScorePair> &scores)
    {
        QByteArray bytes;
        for (const ScorePair &pair : scores)
            bytes += '"' + pair.home.toLatin1() + "\",\"" + pair.away.toLatin1() + "\"\r\n";
        return bytes;
    }
    static QByteArray dashes(int records)
    {
        return resultBytes(QList<ScorePair>(records, ScorePair::unplayed()));
    }
    // Twelve entered fields, for a complete group.
    static QList<ScorePair> played()
    {
        return {{"1", "0"}, {"2", "2"}, {"0", "1"}, {"3", "1"}, {"1", "1"}, {"0", "2"}};
    }

    static QString setting(Setting setting) { return AppSettings().get(setting); }

    // The real group placings of 2004; played counts as given.
    static GroupStageHandOver placings2004(int playedPerGroup = 12)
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

private:
    bool copyFolder(const QString &name)
    {
        const QDir from(QStringLiteral(CALVENTO_SOURCE_DIR "/content/") + name);
        if (!m_root.mkpath(name))
            return false;
        for (const QString &file : from.entryList(QDir::Files)) {
            if (!QFile::copy(from.filePath(file), m_root.filePath(name + u'/' + file)))
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    QDir m_root;
    bool m_ok = false;
};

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

    explicit StageFolder(Content content = DataOnly, const QString &root = QString());

    bool ok() const { return m_ok; }
    QString path(const QString &relative) const { return m_root.filePath(relative); }
    QString dataPath(const QString &fileName) const
    {
        return path(QStringLiteral("data/") + fileName);
    }

    QByteArray bytes(const QString &fileName) const;
    bool write(const QString &fileName, const QByteArray &bytes) const;
    QByteArray settingsBytes() const;

    // The bytes a result file holds for these score texts.
    static QByteArray resultBytes(const QList<ScorePair> &scores);
    static QByteArray dashes(int records);
    // Twelve entered fields, for a complete group.
    static QList<ScorePair> played();

    static QString setting(Setting setting);

    // The real group placings of 2004; played counts as given.
    static GroupStageHandOver placings2004(int playedPerGroup = 12);

private:
    bool copyFolder(const QString &name);

    QTemporaryDir m_dir;
    QDir m_root;
    bool m_ok = false;
};

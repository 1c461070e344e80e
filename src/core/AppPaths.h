// SPDX-License-Identifier: GPL-3.0-or-later
// Builds every data and media path below the App path (the folder of the executable).
//
// Names come from data files and from report files users download, so a name that could leave
// its folder (a separator, "..", a NUL) gives an empty path, which every caller treats as a
// missing file. The content was authored on a file system that ignores letter case: a lookup
// that misses falls back to a case-insensitive match, folder by folder. Names outside ASCII
// ("Faro-Loulé") become UTF-8 file names.
#pragma once

#include "core/Catalogue.h"

#include <QString>
#include <QStringList>

class AppPaths
{
public:
    explicit AppPaths(QString root);

    // The App path of the running program; tests point it at a folder of their own.
    static const AppPaths &current();
    static void setCurrent(const QString &root);

    const QString &root() const { return m_root; }

    // root/components..., matched as described above; empty when a component is unsafe.
    QString resolve(const QStringList &components) const;
    static bool isSafeComponent(QStringView name);

    QString dataFile(const QString &fileName) const;
    QString groupFixture(QChar group) const;
    QString groupResults(QChar group) const;
    QString stageFixture(Stage stage) const;
    QString stageResults(Stage stage) const;

    QString flag(const QString &team) const;
    QString teamAnimation(const QString &team) const;
    QString teamFlagAnimation(const QString &team) const;
    QString teamText(const QString &team, const QString &fileName) const;
    QString coachPhoto(const QString &code) const;
    QString playerPhoto(const QString &code, int number) const;
    QString stadiumFile(const QString &stadium, const QString &fileName) const;
    QString refereeFile(const QString &referee, const QString &fileName) const;
    QString historyFile(const QString &edition, const QString &fileName) const;
    QString stuffFile(const QString &fileName) const;
    QString report(const QString &home, const QString &away, Stage stage) const;
    QString reportFile(const QString &fileName) const;
    QString helpText(const QString &name) const;
    QString song(int number) const;
    QString bannerAnimation() const;
    QString skin(const QString &name) const;
    QString regionFile(const QString &fileName) const;

    // "Por-Gre-g.html": the first three characters of each side, case kept, and the stage suffix.
    static QString reportFileName(const QString &home, const QString &away, Stage stage);

private:
    QString m_root;
};

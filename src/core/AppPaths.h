// SPDX-License-Identifier: GPL-3.0-or-later
// Builds every data and media path below the App path (the folder of the executable).
//
// Run from the build tree, that one folder holds the shipped content and everything the program
// writes. Installed, the shipped content is read-only under <prefix>/share/calvento2004 and what
// the program writes goes to a per-user folder: reads look there first, then in the shipped
// content, so result files start as the shipped ones and each user keeps his own.
//
// Names come from data files and from report files users download, so a name that could leave
// its folder (a separator, "..", a NUL) gives an empty path, which every caller treats as a
// missing file. The content was authored on a file system that ignores letter case: a lookup
// that misses falls back to a case-insensitive match, folder by folder. Names outside ASCII
// ("Faro-Loulé") become UTF-8 file names.
#pragma once

#include "core/Catalogue.h"
#include "core/Result.h"

#include <QString>
#include <QStringList>

class AppPaths
{
public:
    // One folder both read and written, as in the build tree.
    explicit AppPaths(QString root);
    // Shipped content read-only, writes to the user's folder.
    AppPaths(QString shippedRoot, QString userRoot);

    // The App path of the running program; tests point it at a folder of their own.
    static const AppPaths &current();
    static void setCurrent(const QString &root);

    // Installed when <exe dir>/../share/calvento2004 exists; else the build tree's single root.
    static AppPaths forExecutableFolder(const QString &exeDir);
    // $XDG_DATA_HOME/calvento2004, by default ~/.local/share/calvento2004.
    static QString userDataFolder();

    // The shipped content.
    const QString &root() const { return m_root; }
    // Where the program writes; the same as root() in the build tree.
    const QString &userRoot() const { return m_userRoot; }
    // Folders reads look in, the user's first.
    QStringList readRoots() const;

    // root/components..., matched as described above; empty when a component is unsafe. The
    // user's file when he has one, else the shipped one, else where the user's would be. A
    // missing .swf movie resolves into whichever folder holds it converted (euro.gif).
    QString resolve(const QStringList &components) const;
    // Where a write of components goes: always below userRoot().
    QString writable(const QStringList &components) const;
    // writable(), with its folder made in the user's folder on first use. The build tree's
    // folders are the program's own: a missing one there stays an error. Fails with
    // "Cannot write <path>: <why>" when the name is unsafe or the folder cannot be made.
    Result<QString> prepareWritable(const QStringList &components) const;
    static bool isSafeComponent(QStringView name);

    QString dataFile(const QString &fileName) const;
    // data/fileName for a write, via prepareWritable().
    Result<QString> writableDataFile(const QString &fileName) const;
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
    static QString resolveIn(const QString &root, const QStringList &components);

    QString m_root;
    QString m_userRoot;
};

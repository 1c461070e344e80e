// SPDX-License-Identifier: GPL-3.0-or-later
// Per-user text values addressed by application, section and key. Names match without regard
// to letter case ("Options" and "OPTIONS" are one section); values are kept exactly as saved.
//
// The store is one UTF-8 text file, a value per line: application, section, key and value
// separated by tabs, with \\ \t \r \n escaped. Every read goes to the file, so two copies of the
// program see each other's writes; every write re-reads it under a lock file and replaces it
// atomically, so neither copy loses the other's keys.
#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>

class SettingsStore
{
public:
    explicit SettingsStore(QString filePath);

    // $XDG_CONFIG_HOME/calvento2004/settings.conf (~/.config when the variable is unset).
    static QString defaultFilePath();
    // The store of the running program; tests point it at a file of their own.
    static SettingsStore &shared();
    static void setSharedFile(const QString &filePath);

    const QString &filePath() const { return m_filePath; }

    QString get(const QString &application, const QString &section, const QString &key,
                const QString &defaultValue) const;
    QString get(const QString &application, const QString &section, const QString &key,
                qint64 defaultValue) const;

    Status save(const QString &application, const QString &section, const QString &key,
                const QString &value);
    Status save(const QString &application, const QString &section, const QString &key,
                qint64 value);
    // Removing an absent key is not an error and leaves the file untouched.
    Status deleteKey(const QString &application, const QString &section, const QString &key);

    // Where a damaged store file was moved before it was replaced; empty when none was.
    const QString &setAsidePath() const { return m_setAsidePath; }

    struct Entry
    {
        QString application;
        QString section;
        QString key;
        QString value;
        bool matches(const QString &a, const QString &s, const QString &k) const;
    };
    struct Contents
    {
        QList<Entry> entries; // in file order, a later line of the same names taking the place
        bool damaged = false; // unreadable, or lines that do not parse
    };
    // The file's bytes as the store reads them, and the bytes it writes for entries.
    static Contents parse(const QByteArray &bytes);
    static QByteArray serialize(const QList<Entry> &entries);

private:
    Contents load() const;
    Status writeLocked(const QList<Entry> &entries);
    Status setAsideDamaged();
    template<typename Change>
    Status update(Change change);

    QString m_filePath;
    QString m_setAsidePath;
};

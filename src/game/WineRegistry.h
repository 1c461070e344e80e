// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux the football game runs under Wine, so its install folder is read from the Wine
// prefix's machine registry (system.reg) and turned into the prefix's own Linux folder.
#pragma once

#include "core/Result.h"

#include <QString>

class QIODevice;

class WineRegistry
{
public:
    // $WINEPREFIX, or ~/.wine when it is unset or empty.
    static QString defaultPrefix();

    explicit WineRegistry(QString prefix);

    const QString &prefix() const { return m_prefix; }

    // The string value valueName of key (path below HKEY_LOCAL_MACHINE, backslashes single,
    // letter case ignored) from the prefix's system.reg. A key a 32-bit program wrote on a
    // 64-bit prefix lives under Software\Wow6432Node and is found there too, unless the key
    // itself holds the value. Start-up waits for this and the file runs to megabytes once
    // programs are installed, so it is read no further than the value, a piece at a time, and
    // only the wanted key's lines are decoded.
    Result<QString> machineString(const QString &key, const QString &valueName) const;
    // The same search in a registry file already open; path names it in messages.
    static Result<QString> machineString(QIODevice &file, const QString &path, const QString &key,
                                         const QString &valueName);

    // "C:\Program Files\X" as a Linux path inside the prefix: the drive's dosdevices link,
    // drive_c for C: when that link is missing; folders matched without regard to case, as
    // Windows does. Empty when the drive is unknown or the path is not an absolute drive path.
    QString toLinuxPath(const QString &windowsPath) const;

    // The game's install folder as a Linux path; empty when anything is missing.
    QString gameInstallFolder() const;

    // The registry file's own string escaping (\\, \", \n, \xHHHH, octal ...).
    static QString unescape(QStringView escaped);

private:
    QString m_prefix;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Wine prefixes for tests and benchmarks: a system.reg shaped like the one Wine 8 keeps (keys in
// Wine's sorted order, class and interface registrations making up most of it, wrapped hex
// values), grown to a chosen size, with the game's key where Wine would have put it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

class WinePrefixWriter
{
public:
    enum class GameKey {
        None,
        Native,      // a 64-bit installer, or a 32-bit prefix
        Wow6432Node, // a 32-bit installer on a 64-bit prefix, as Wine 8 makes them by default
    };

    // The install folder the game's key names, below drive_c.
    static QString installFolder();

    // About bytes of registry text (never less than a small prefix's).
    static QByteArray systemReg(qsizetype bytes, GameKey game);

    // A prefix folder with system.reg and the install folder under drive_c.
    static bool write(const QString &prefix, qsizetype bytes, GameKey game);

private:
    explicit WinePrefixWriter(qsizetype bytes);

    bool below(double share) const;
    void key(const QByteArray &name);
    void text(const QByteArray &name, const QByteArray &value);
    void hex(const QByteArray &name, int length);
    QByteArray hexDigits(int count);
    QByteArray guid();
    void hardware();
    void classes(const QByteArray &kind, double share, bool servers);
    void gameKey(const QByteArray &name);
    void microsoft(double share);
    void wine();
    void services(double share);

    qsizetype m_target;
    QRandomGenerator m_random;
    QByteArray m_out;
    quint64 m_guid = 0;
};

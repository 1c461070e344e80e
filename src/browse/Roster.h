// SPDX-License-Identifier: GPL-3.0-or-later
// The players of the roster file, in file order, and the lookup every reader of it shares:
// team code and shirt number to player. A record that cannot be read whole is kept as far as it
// is readable, so one bad line hides one player rather than a squad.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

struct Player
{
    QString teamCode;
    std::optional<int> number; // unknown when the field is no whole number
    QString name;
    QString position; // GK, DF, MD or FW
    QString birthDate;
    QString height;
    QString weight;
    QString caps;
    QString club;
    QString goals;
    QString played;
    QString bookings;
    std::optional<qint16> sentOff; // unknown when no 16-bit whole number
};

class Roster
{
public:
    static constexpr int kFields = 13;

    // Reads thirteen fields per player to the end of the text; never fails.
    static Roster parse(const QString &text);
    // A roster with no player and the reason, for a file that cannot be read at all.
    static Roster unreadable(QString error);

    const QList<Player> &players() const { return m_players; }
    // The first fault met, with its record number; empty when the whole text read cleanly.
    const QString &error() const { return m_error; }

    // The first player in file order with that code and number; codes compare exactly, as the
    // roster writes them in upper case.
    const Player *find(QStringView teamCode, int number) const;

private:
    void add(Player player);
    void noteFault(const QString &fault);

    QList<Player> m_players;
    QHash<std::pair<QString, int>, qsizetype> m_index;
    QString m_error;
};

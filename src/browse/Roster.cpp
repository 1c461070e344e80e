// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/Roster.h"

#include "core/RecordReader.h"

#include <limits>

namespace {

std::optional<int> wholeNumber(const QString &field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

Roster Roster::parse(const QString &text)
{
    Roster roster;
    RecordReader reader(text);
    while (!reader.atEnd()) {
        const int record = int(roster.m_players.size()) + 1;
        QStringList f;
        while (f.size() < kFields) {
            std::optional<QString> field = reader.next();
            if (!field)
                break;
            f.append(std::move(*field));
        }
        if (f.size() < kFields) {
            // A truncated last record names no one reliably; the ones before it stand.
            roster.noteFault(QStringLiteral("record %1 ends after %2 of %3 fields")
                                 .arg(record)
                                 .arg(f.size())
                                 .arg(kFields));
            break;
        }
        Player p{f.at(0),     wholeNumber(f.at(1)),
                 f.at(2),     f.at(3),
                 f.at(4),     f.at(5),
                 f.at(6),     f.at(7),
                 f.at(8),     f.at(9),
                 f.at(10),    f.at(11),
                 std::nullopt};
        const std::optional<int> sentOff = wholeNumber(f.at(12));
        if (sentOff && *sentOff >= std::numeric_limits<qint16>::min() &&
            *sentOff <= std::numeric_limits<qint16>::max()) {
            p.sentOff = qint16(*sentOff);
        }
        if (!p.number || !p.sentOff) {
            roster.noteFault(QStringLiteral("record %1: the shirt number or sendings-off is no "
                                            "whole number")
                                 .arg(record));
        }
        roster.add(std::move(p));
    }
    if (reader.isMalformed())
        roster.noteFault(reader.error());
    return roster;
}

Roster Roster::unreadable(QString error)
{
    Roster roster;
    roster.m_error = std::move(error);
    return roster;
}

void Roster::add(Player player)
{
    if (player.number) {
        // The first of two records with one code and number answers, as in file order.
        const std::pair key(player.teamCode, *player.number);
        if (!m_index.contains(key))
            m_index.insert(key, m_players.size());
    }
    m_players.append(std::move(player));
}

void Roster::noteFault(const QString &fault)
{
    if (m_error.isEmpty())
        m_error = fault;
}

const Player *Roster::find(QStringView teamCode, int number) const
{
    const auto it = m_index.constFind(std::pair(teamCode.toString(), number));
    return it == m_index.cend() ? nullptr : &m_players.at(*it);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The 31 matches as an iCalendar file (RFC 5545) for the fan's calendar program: each kick-off as
// an instant in UTC, the venue as location, the sides as far as the results decide them and the
// score once typed. Every match keeps one UID across exports, and each export raises SEQUENCE, so
// importing a newer export updates the events instead of adding them twice.
#pragma once

#include "exchange/TournamentSnapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class ICalendarWriter
{
public:
    // Lines end in CR LF and are folded at 75 octets. stamp is the moment of the export.
    static QByteArray write(const TournamentSnapshot &snapshot, const QDateTime &stamp);

    // A stored kick-off ("12/06 17:00", Portugal's summer time) as the instant it names; an
    // invalid date-time when the text is no kick-off.
    static QDateTime kickoffUtc(const QString &kickoff);
    // "Portugal 1-2 Greece", or "Portugal – Greece" before the match.
    static QString summary(const SnapshotMatch &match);
    // TEXT values escape the backslash, the semicolon, the comma and line breaks.
    static QString escaped(const QString &text);
    // One content line, folded: no line longer than 75 octets, no UTF-8 sequence cut.
    static QByteArray folded(const QByteArray &line);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ICalendarWriter.h"

#include "exchange/Venues.h"
#include "time/TimeShift.h"

#include <QTimeZone>

namespace {

constexpr int kLineOctets = 75;
// Portugal kept summer time, one hour ahead of UTC, through the whole tournament.
constexpr int kTournamentOffsetSeconds = 3600;
// A match and its break; a knockout match may run half an hour longer.
constexpr int kMatchMinutes = 120;

QString utcText(const QDateTime &instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

} // namespace

QDateTime ICalendarWriter::kickoffUtc(const QString &kickoff)
{
    if (kickoff.size() != 11)
        return {};
    const QDate date(TimeShift::kTournamentYear, kickoff.mid(3, 2).toInt(),
                     kickoff.left(2).toInt());
    const QTime time = QTime::fromString(kickoff.right(5), QStringLiteral("HH:mm"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, QTimeZone(kTournamentOffsetSeconds)).toUTC();
}

QString ICalendarWriter::summary(const SnapshotMatch &match)
{
    if (match.isPlayed() && match.sidesDecided()) {
        return QStringLiteral("%1 %2-%3 %4")
            .arg(match.home, match.score.home, match.score.away, match.away);
    }
    return match.home + QStringLiteral(" \u2013 ") + match.away;
}

QString ICalendarWriter::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            out += u'\\';
        if (c == u'\n') {
            out += QStringLiteral("\\n");
            continue;
        }
        if (c == u'\r')
            continue;
        out += c;
    }
    return out;
}

QByteArray ICalendarWriter::folded(const QByteArray &line)
{
    QByteArray out;
    qsizetype width = 0;
    for (qsizetype i = 0; i < line.size();) {
        // A UTF-8 sequence moves as a whole: its length from the lead byte.
        const auto lead = static_cast<unsigned char>(line.at(i));
        qsizetype length = 1;
        if (lead >= 0xf0)
            length = 4;
        else if (lead >= 0xe0)
            length = 3;
        else if (lead >= 0xc0)
            length = 2;
        length = std::min(length, line.size() - i);
        if (width + length > kLineOctets) {
            out += "\r\n ";
            width = 1; // the space that starts a continuation line counts
        }
        out += line.mid(i, length);
        width += length;
        i += length;
    }
    return out + "\r\n";
}

QByteArray ICalendarWriter::write(const TournamentSnapshot &snapshot, const QDateTime &stamp)
{
    // Whole minutes since the opening match: more with every export, as RFC 5545 wants a
    // revision's SEQUENCE.
    const qint64 sequence =
        std::max<qint64>(0, kickoffUtc(QStringLiteral("12/06 17:00")).secsTo(stamp) / 60);
    QByteArray out;
    const auto add = [&out](const QString &line) { out += folded(line.toUtf8()); };
    add(QStringLiteral("BEGIN:VCALENDAR"));
    add(QStringLiteral("VERSION:2.0"));
    add(QStringLiteral("PRODID:-//Calvento 2004//Euro 2004 fixtures//EN"));
    add(QStringLiteral("CALSCALE:GREGORIAN"));
    add(QStringLiteral("METHOD:PUBLISH"));
    add(QStringLiteral("X-WR-CALNAME:Euro 2004"));
    for (const SnapshotMatch &match : snapshot.matches) {
        const QDateTime start = kickoffUtc(match.fixture.kickoff);
        if (!start.isValid())
            continue;
        QString description = QStringLiteral("Euro 2004, ") + match.round;
        if (match.stage != Stage::Group && match.isPlayed())
            description += QStringLiteral(". The score includes extra time and any penalty "
                                          "shoot-out.");
        add(QStringLiteral("BEGIN:VEVENT"));
        add(QStringLiteral("UID:euro2004-%1@calvento2004.github.io").arg(match.key()));
        add(QStringLiteral("DTSTAMP:") + utcText(stamp));
        add(QStringLiteral("LAST-MODIFIED:") + utcText(stamp));
        add(QStringLiteral("SEQUENCE:%1").arg(sequence));
        add(QStringLiteral("DTSTART:") + utcText(start));
        add(QStringLiteral("DTEND:") + utcText(start.addSecs(kMatchMinutes * 60)));
        add(QStringLiteral("SUMMARY:") + escaped(summary(match)));
        add(QStringLiteral("LOCATION:") + escaped(Venues::of(match.fixture.stadium).text()));
        add(QStringLiteral("DESCRIPTION:") + escaped(description));
        add(QStringLiteral("CATEGORIES:Euro 2004"));
        add(QStringLiteral("STATUS:CONFIRMED"));
        add(QStringLiteral("TRANSP:TRANSPARENT"));
        add(QStringLiteral("END:VEVENT"));
    }
    add(QStringLiteral("END:VCALENDAR"));
    return out;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/MatchReport.h"

#include "core/DataFileLimit.h"
#include "core/RecordReader.h"
#include "core/Windows1252.h"

#include <QFile>

namespace {

std::optional<int> readNumber(const std::optional<QString> &field)
{
    bool ok = false;
    const int value = field ? field->trimmed().toInt(&ok) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

int wholeNumber(const std::optional<QString> &field)
{
    return readNumber(field).value_or(0);
}

void readList(RecordReader &reader, ShirtList &list)
{
    for (int &number : list)
        number = wholeNumber(reader.next());
}

} // namespace

MatchReport MatchReport::parse(const QString &text)
{
    MatchReport report;
    qsizetype lineEnd = 0;
    while (lineEnd < text.size() && text.at(lineEnd) != u'\r' && text.at(lineEnd) != u'\n')
        ++lineEnd;
    report.comment = text.left(lineEnd);
    qsizetype rest = lineEnd;
    if (rest < text.size() && text.at(rest) == u'\r')
        ++rest;
    if (rest < text.size() && text.at(rest) == u'\n')
        ++rest;

    RecordReader reader(text.mid(rest));
    report.referee = reader.next().value_or(QString());
    for (ShirtList *list : {&report.homeLineup, &report.awayLineup, &report.homeBookings,
                            &report.awayBookings, &report.homeSentOff, &report.awaySentOff}) {
        readList(reader, *list);
    }
    while (report.events.size() < kMaxEvents && !reader.atEnd()) {
        ReportEvent event;
        event.teamCode = reader.next().value_or(QString());
        event.kind = reader.next().value_or(QString());
        event.first = wholeNumber(reader.next());
        event.second = wholeNumber(reader.next());
        event.minute = readNumber(reader.next());
        event.note = reader.next().value_or(QString());
        report.events.append(event);
    }
    return report;
}

Result<MatchReport> MatchReport::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Result<MatchReport>::failure(
            QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    }
    if (file.size() > DataFileLimit::kMaxBytes)
        return Result<MatchReport>::failure(QStringLiteral("Cannot read ") +
                                            DataFileLimit::tooLarge(path));
    return Result<MatchReport>::success(parse(Windows1252::decode(file.readAll())));
}

std::pair<int, int> MatchReport::score(const Roster &roster, const QString &homeCode,
                                       const QString &awayCode) const
{
    int home = 0;
    int away = 0;
    for (const ReportEvent &event : events) {
        if (event.kind != u"GOAL")
            continue;
        if (const Player *scorer = roster.find(event.teamCode, event.first)) {
            home += scorer->teamCode == homeCode;
            away += scorer->teamCode == awayCode;
        }
        if (const Player *own = roster.find(event.teamCode, event.second)) {
            away += own->teamCode == homeCode;
            home += own->teamCode == awayCode;
        }
    }
    return {home, away};
}

// SPDX-License-Identifier: GPL-3.0-or-later
// A match report file: a comment line, the referee, six lists of eleven shirt numbers and up to
// 51 events. Its score is counted from its goal events alone.
#pragma once

#include "browse/Roster.h"
#include "core/Result.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

struct ReportEvent
{
    QString teamCode;
    QString kind;              // "GOAL" or "SUB"; anything else is shown nowhere
    int first = 0;             // scorer, or the player leaving
    int second = 0;            // own-goal scorer, or the player coming on
    std::optional<int> minute; // unknown when the field is no whole number
    QString note;
};

using ShirtList = std::array<int, 11>;

struct MatchReport
{
    static constexpr int kMaxEvents = 51;

    QString comment;
    QString referee;
    ShirtList homeLineup{};
    ShirtList awayLineup{};
    ShirtList homeBookings{};
    ShirtList awayBookings{};
    ShirtList homeSentOff{};
    ShirtList awaySentOff{};
    QList<ReportEvent> events;

    // Missing fields stay empty or 0, as a short file shows nothing in their places; a number
    // field that is no whole number reads as 0, which names no player.
    static MatchReport parse(const QString &text);
    static Result<MatchReport> read(const QString &path);

    // Goals whose player is in the roster count; an own goal counts for the other side.
    std::pair<int, int> score(const Roster &roster, const QString &homeCode,
                              const QString &awayCode) const;
};

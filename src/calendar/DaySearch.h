// SPDX-License-Identifier: GPL-3.0-or-later
// The matches of one day of the user's, from the fixture files: group matches named from their
// fixture, the knockout sides from the group placings and the stored winners, or the placeholder
// that says what the tournament has still to decide. The result goes into the today's matches
// hand-over.
#pragma once

#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "core/Result.h"
#include "core/TournamentStorage.h"

#include <QDate>
#include <QString>

class DaySearch
{
public:
    static constexpr int kSlots = 4;

    explicit DaySearch(TournamentStorage storage = TournamentStorage(),
                       AppSettings settings = AppSettings());

    // The day as "dd/mm", the title of the day's matches.
    static QString dayKey(QDate day);

    // Today in the zone the user picked in "Set Local Time"; the computer's today while none is
    // picked.
    QDate today() const;

    // Fills diadehoy and the slots with the matches whose kick-off, moved onto the user's clock
    // by shift hours, falls on the day, in kick-off order; the slots keep the stored times.
    // Slots 1 to 3 are emptied first; slot 4 only by emptySlots(). All files are read before
    // anything is written: when a fixture file cannot be read, the error names it and the
    // members keep what the last search left. A group result file that cannot be read leaves
    // its group undecided; the value lists why, one text per such file.
    Result<QStringList> run(QDate day, int shift, TodayMatchesHandOver &members) const;

    // All sixteen slot members empty; diadehoy stays.
    static void emptySlots(TodayMatchesHandOver &members);

    // Slot 1 to 4 of the members; any other number is slot 1.
    struct SlotRef
    {
        QString &stage;
        QString &home;
        QString &away;
        QString &time;
    };
    static SlotRef slot(TodayMatchesHandOver &members, int number);

private:
    TournamentStorage m_storage;
    AppSettings m_settings;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's team names as other sources write them: our display name in any letter case,
// and the spellings other data sets use for the same country ("Czechia", "Holland").
#pragma once

#include <QString>
#include <QStringList>

class TeamNames
{
public:
    // Our display name, or empty when the name is no team of the tournament.
    static QString resolve(const QString &name);

    // A run that may hold several names parted by single spaces ("Czech Republic Latvia"), cut
    // into teams from the left, the longest name first; empty when a part is no team.
    static QStringList split(const QString &run);
};

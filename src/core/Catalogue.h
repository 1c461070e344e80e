// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed names of the tournament: teams, stadiums and stages. They are keys of files and
// folders, so they are written exactly once, here.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

enum class Stage { Group, QuarterFinals, SemiFinals, Final, ThirdPlace };

struct StageInfo
{
    Stage stage;
    QString fileStem;     // data/<stem>.txt and .res; for groups "group" + letter
    QString section;      // settings section; empty for the third place
    QString heading;      // window heading; groups add their letter
    QString reportSuffix; // match report names end with it
    int matches;          // matches of the stage (per group for the group stage)
};

class Catalogue
{
public:
    // The sixteen display names, in alphabetical order.
    static const QStringList &teams();
    static bool isTeam(const QString &name);
    // First three letters of the display name in upper case: "Czech Republic" gives "CZE".
    static QString teamCode(const QString &team);

    static const QStringList &stadiums();
    static bool isStadium(const QString &name);

    // The tournament's twelve referees, in the order the referee browser lists them; each is
    // also the name of the referee's folder.
    static const QStringList &referees();
    // The earlier championships, oldest first; each also names its folder.
    static const QStringList &pastTournaments();

    static const StageInfo &stage(Stage stage);
    // "a" to "d".
    static const QList<QChar> &groupLetters();

    // Entries of the schedule's stage list.
    static QStringList groupStageListEntries();
};

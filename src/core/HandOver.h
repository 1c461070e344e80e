// SPDX-License-Identifier: GPL-3.0-or-later
// What windows hand each other before one opens another. It outlives every window, so a value
// set here is still there when the receiving window is created; setting one never opens a window.
#pragma once

#include <QString>

// Published by the group stage window for the knockout windows and the calendar.
struct GroupStageHandOver
{
    QString A1, A2, B1, B2, C1, C2, D1, D2;         // winner and runner-up of each group
    int GAMEA = 0, GAMEB = 0, GAMEC = 0, GAMED = 0; // played counts, 12 when a group is complete
};

struct TimeZoneHandOver
{
    int diferencia = 0; // the time shift in whole hours
};

struct GameLauncherHandOver
{
    QString WCEQUIPO1; // home team; empty while no fixture is handed to the game
    QString WCEQUIPO2;
    QString WCStadium;
    QString WCTime; // kick-off hour, tournament local time
    QString WCPath; // game path: read again from the settings at every start, never handed in
};

struct MatchReportHandOver
{
    QString teamaso1, teamaso2, stad1, match;
};

struct StadiumHandOver
{
    QString stadium;
};

struct HelpTextHandOver
{
    QString title; // heading
    QString text;  // base name of the help file
};

// What the player card reads of the teams window when it opens.
struct PlayerCardHandOver
{
    QString teamTitle; // the team on show
    QString entry;     // the squad entry clicked, "10.Name"
};

struct WebHandOver
{
    QString greaturl;
};

// The day search's result, read by the today's matches window.
struct TodayMatchesHandOver
{
    QString diadehoy;                               // "dd/mm"
    QString Partido1, partido2, partido3, partido4; // stage names, empty for unused slots
    QString Homet1, homet2, homet3, homet4;
    QString Awayt1, awayt2, awayt3, awayt4;
    QString Hourp1, hourp2, hourp3, hourp4; // "hh:nn", not shifted
};

struct HandOver
{
    GroupStageHandOver groupStage;
    TimeZoneHandOver timeZone;
    GameLauncherHandOver gameLauncher;
    MatchReportHandOver matchReport;
    StadiumHandOver stadium;
    HelpTextHandOver helpText;
    PlayerCardHandOver playerCard;
    WebHandOver web;
    TodayMatchesHandOver todayMatches;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting of the program, named once with its section, key and default. All live under
// the application name CALVENTOAPP.
#pragma once

#include "core/Result.h"
#include "core/SettingsStore.h"

#include <QString>

enum class Setting {
    GamePath,        // Options WCpath
    AppPath,         // Options Appath
    TimeShift,       // Options TimeDif
    TimeZoneName,    // Options ZoneName: the user's zone as picked, for what names the shift
    Music,           // Options Music
    WineProgram,     // Options Wine: the program that runs the game on Linux
    Skin,            // OPTIONS SKIN
    Camera,          // OPTIONS CAMERA
    Resolution,      // OPTIONS RESOLUTION
    Detail,          // OPTIONS DETAIL
    Level,           // OPTIONS LEVEL
    Half,            // OPTIONS HALF
    Windowed,        // OPTIONS WINDOWED
    GroupsComplete,  // 1/16 Complete
    QuartersComplete, // 1/8 Complete
    QuarterWinner1,  // 1/8 P1 .. P4
    QuarterWinner2,
    QuarterWinner3,
    QuarterWinner4,
    SemisComplete,   // semi Complete
    SemiWinner1,     // semi P1W, P2W
    SemiWinner2,
    SemiLoser1,      // semi P1L, P2L
    SemiLoser2,
    Champion,        // fina P1
    // The publisher's network (the "Links" section): the web window's start page, written
    // without a scheme, and the six banner addresses of the link banner.
    StartPage,       // Links StartPage
    Banner1,         // Links Banner1 .. Banner6
    Banner2,
    Banner3,
    Banner4,
    Banner5,
    Banner6,
    // The web window's list of the network's sites, in the list's order: host and path without
    // a scheme, as the address box shows them.
    Site1,           // Links Site1 .. Site7
    Site2,
    Site3,
    Site4,
    Site5,
    Site6,
    Site7,
};

struct SettingName
{
    QString section;
    QString key;
    QString defaultValue;
};

class AppSettings
{
public:
    static const QString &application();
    static const SettingName &name(Setting setting);

    explicit AppSettings(SettingsStore &store = SettingsStore::shared());

    QString get(Setting setting) const;
    // Some readers have a default of their own (" or " placeholders of the knockout windows).
    QString get(Setting setting, const QString &defaultValue) const;
    Status save(Setting setting, const QString &value);
    Status save(Setting setting, qint64 value);
    Status remove(Setting setting);

private:
    SettingsStore &m_store;
};

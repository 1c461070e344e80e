// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppSettings.h"

#include <QHash>

const QString &AppSettings::application()
{
    static const QString name = QStringLiteral("CALVENTOAPP");
    return name;
}

const SettingName &AppSettings::name(Setting setting)
{
    // Both spellings of the options section occur; the store treats them as one section.
    static const QHash<Setting, SettingName> table = {
        {Setting::GamePath, {QStringLiteral("Options"), QStringLiteral("WCpath"), QString()}},
        {Setting::AppPath, {QStringLiteral("Options"), QStringLiteral("Appath"), QString()}},
        {Setting::TimeShift, {QStringLiteral("Options"), QStringLiteral("TimeDif"), QStringLiteral("0")}},
        {Setting::TimeZoneName, {QStringLiteral("Options"), QStringLiteral("ZoneName"), QString()}},
        {Setting::Music, {QStringLiteral("Options"), QStringLiteral("Music"), QStringLiteral("Enabled")}},
        {Setting::WineProgram, {QStringLiteral("Options"), QStringLiteral("Wine"), QStringLiteral("wine")}},
        {Setting::Skin, {QStringLiteral("OPTIONS"), QStringLiteral("SKIN"), QStringLiteral("ORIGINAL")}},
        {Setting::Camera, {QStringLiteral("OPTIONS"), QStringLiteral("CAMERA"), QStringLiteral("0")}},
        {Setting::Resolution,
         {QStringLiteral("OPTIONS"), QStringLiteral("RESOLUTION"), QStringLiteral("640x480x16")}},
        {Setting::Detail, {QStringLiteral("OPTIONS"), QStringLiteral("DETAIL"), QStringLiteral("0")}},
        {Setting::Level, {QStringLiteral("OPTIONS"), QStringLiteral("LEVEL"), QStringLiteral("0")}},
        {Setting::Half, {QStringLiteral("OPTIONS"), QStringLiteral("HALF"), QStringLiteral("2")}},
        {Setting::Windowed, {QStringLiteral("OPTIONS"), QStringLiteral("WINDOWED"), QStringLiteral("0")}},
        {Setting::GroupsComplete, {QStringLiteral("1/16"), QStringLiteral("Complete"), QStringLiteral("No")}},
        {Setting::QuartersComplete, {QStringLiteral("1/8"), QStringLiteral("Complete"), QStringLiteral("No")}},
        {Setting::QuarterWinner1, {QStringLiteral("1/8"), QStringLiteral("P1"), QString()}},
        {Setting::QuarterWinner2, {QStringLiteral("1/8"), QStringLiteral("P2"), QString()}},
        {Setting::QuarterWinner3, {QStringLiteral("1/8"), QStringLiteral("P3"), QString()}},
        {Setting::QuarterWinner4, {QStringLiteral("1/8"), QStringLiteral("P4"), QString()}},
        {Setting::SemisComplete, {QStringLiteral("semi"), QStringLiteral("Complete"), QStringLiteral("No")}},
        {Setting::SemiWinner1, {QStringLiteral("semi"), QStringLiteral("P1W"), QString()}},
        {Setting::SemiWinner2, {QStringLiteral("semi"), QStringLiteral("P2W"), QString()}},
        {Setting::SemiLoser1, {QStringLiteral("semi"), QStringLiteral("P1L"), QString()}},
        {Setting::SemiLoser2, {QStringLiteral("semi"), QStringLiteral("P2L"), QString()}},
        {Setting::Champion, {QStringLiteral("fina"), QStringLiteral("P1"), QString()}},
        // The network is fictional; its addresses live under the reserved .example domain.
        {Setting::StartPage,
         {QStringLiteral("Links"), QStringLiteral("StartPage"), QStringLiteral("larkspur.brindlenet.example")}},
        {Setting::Banner1,
         {QStringLiteral("Links"), QStringLiteral("Banner1"), QStringLiteral("http://www.brindlenet.example")}},
        {Setting::Banner2,
         {QStringLiteral("Links"), QStringLiteral("Banner2"), QStringLiteral("http://www.brindlenet.example/kickoff")}},
        {Setting::Banner3,
         {QStringLiteral("Links"), QStringLiteral("Banner3"), QStringLiteral("http://www.brindlenet.example/touchline")}},
        {Setting::Banner4,
         {QStringLiteral("Links"), QStringLiteral("Banner4"), QStringLiteral("http://forums.brindlenet.example/")}},
        {Setting::Banner5,
         {QStringLiteral("Links"), QStringLiteral("Banner5"), QStringLiteral("http://www.brindlefiles.example/")}},
        {Setting::Banner6,
         {QStringLiteral("Links"), QStringLiteral("Banner6"), QStringLiteral("http://larkspur.brindlenet.example/")}},
        {Setting::Site1,
         {QStringLiteral("Links"), QStringLiteral("Site1"), QStringLiteral("www.brindlenet.example")}},
        {Setting::Site2,
         {QStringLiteral("Links"), QStringLiteral("Site2"), QStringLiteral("www.brindlefiles.example")}},
        // The same page as StartPage.
        {Setting::Site3,
         {QStringLiteral("Links"), QStringLiteral("Site3"), QStringLiteral("larkspur.brindlenet.example")}},
        {Setting::Site4,
         {QStringLiteral("Links"), QStringLiteral("Site4"), QStringLiteral("www.brindlenet.example/kickoff")}},
        {Setting::Site5,
         {QStringLiteral("Links"), QStringLiteral("Site5"), QStringLiteral("www.brindlenet.example/touchline")}},
        {Setting::Site6,
         {QStringLiteral("Links"), QStringLiteral("Site6"), QStringLiteral("forums.brindlenet.example")}},
        // The program's own board of the forums.
        {Setting::Site7,
         {QStringLiteral("Links"), QStringLiteral("Site7"),
          QStringLiteral("forums.brindlenet.example/index.php?board=7")}},
    };
    return *table.find(setting);
}

AppSettings::AppSettings(SettingsStore &store)
    : m_store(store)
{}

QString AppSettings::get(Setting setting) const
{
    return get(setting, name(setting).defaultValue);
}

QString AppSettings::get(Setting setting, const QString &defaultValue) const
{
    const SettingName &n = name(setting);
    return m_store.get(application(), n.section, n.key, defaultValue);
}

Status AppSettings::save(Setting setting, const QString &value)
{
    const SettingName &n = name(setting);
    return m_store.save(application(), n.section, n.key, value);
}

Status AppSettings::save(Setting setting, qint64 value)
{
    return save(setting, QString::number(value));
}

Status AppSettings::remove(Setting setting)
{
    const SettingName &n = name(setting);
    return m_store.deleteKey(application(), n.section, n.key);
}

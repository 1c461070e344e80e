// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebSites.h"

#include "core/AppSettings.h"

namespace WebSites {

QList<WebSite> network(const AppSettings &settings)
{
    const struct
    {
        const char *label;
        Setting address;
    } sites[] = {
        {"Brindlenet", Setting::Site1},      {"Brindlenet Download Zone", Setting::Site2},
        {"Larkspur", Setting::Site3},        {"Kickoff", Setting::Site4},
        {"Touchline", Setting::Site5},       {"Forums", Setting::Site6},
        {"Calvento Forums", Setting::Site7},
    };
    QList<WebSite> list;
    for (const auto &site : sites)
        list.append({QString::fromLatin1(site.label), settings.get(site.address)});
    return list;
}

QList<WebSite> euro()
{
    return {
        {QStringLiteral("Euro 2004 Official Website"), QStringLiteral("www.euro2004.com")},
        {QStringLiteral("Sportal EM 2004 (German)"), QStringLiteral("www.sportal.de")},
        {QStringLiteral("Sports.it Euro 2004 (Italian)"), QStringLiteral("www.sports.it")},
        {QStringLiteral("El Mundo Deportes (Spanish)"),
         QStringLiteral("www.elmundo.es/eurocopa/2004/")},
    };
}

QUrl complete(const QString &typed)
{
    return QUrl::fromUserInput(typed.trimmed());
}

} // namespace WebSites

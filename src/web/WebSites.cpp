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

namespace {

// The path as a page is known by: "" and "/" are the root, a closing slash counts for nothing.
QUrl comparable(QUrl url)
{
    QString path = url.path();
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path.isEmpty())
        path = QStringLiteral("/");
    url.setPath(path);
    return url.adjusted(QUrl::NormalizePathSegments);
}

} // namespace

bool samePage(const QString &asked, const QUrl &page)
{
    const QUrl wanted = complete(asked);
    return wanted.isValid() && page.isValid() && comparable(wanted) == comparable(page);
}

QString addressShown(const QString &asked, const QUrl &page)
{
    if (!asked.isEmpty() && samePage(asked, page))
        return asked;
    return page.toDisplayString();
}

} // namespace WebSites

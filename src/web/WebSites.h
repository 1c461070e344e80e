// SPDX-License-Identifier: GPL-3.0-or-later
// The web window's two lists of sites, and what it makes of an address typed without a scheme.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class AppSettings;

struct WebSite
{
    QString label;
    QString address; // host and path, no scheme: shown in the address box as it is
};

namespace WebSites {

// The publisher's network; the addresses are settings, so a moved site needs no new program.
QList<WebSite> network(const AppSettings &settings);
// The championship's sites in three languages.
QList<WebSite> euro();
// As a browser's address bar completes it: "host/path" becomes "http://host/path".
QUrl complete(const QString &typed);

} // namespace WebSites

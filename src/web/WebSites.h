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
// Whether the page loaded is the one the address asks for. The browser writes the root of a
// bare host ("http://www.euro2004.com" loads as "http://www.euro2004.com/"), and a trailing
// slash of a path may come or go.
bool samePage(const QString &asked, const QUrl &page);
// What the address box shows once the browser is at page: the address picked or typed, exactly
// as written, while the page is the one it asks for; else where the page went (a link, a
// redirect, back or forward). asked is empty when nothing is waiting to be shown.
QString addressShown(const QString &asked, const QUrl &page);

} // namespace WebSites

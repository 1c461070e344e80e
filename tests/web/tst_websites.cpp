// SPDX-License-Identifier: GPL-3.0-or-later
// The web window's lists and the completion of typed addresses, without a window.
#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "web/WebSites.h"

#include <QTemporaryDir>
#include <QTest>

class tst_WebSites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void networkAddressesAreSettingsWithoutScheme();
    void euroSitesInTheirOrder();
    void completeAsAnAddressBar_data();
    void completeAsAnAddressBar();
    void addressShown_data();
    void addressShown();

private:
    QTemporaryDir m_dir;
};

void tst_WebSites::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SettingsStore::setSharedFile(m_dir.filePath(QStringLiteral("settings.conf")));
}

// Catches a label out of order, an address written with a scheme (the box shows it as it is),
// the start page and the Larkspur entry drifting apart, and a changed setting not being read.
void tst_WebSites::networkAddressesAreSettingsWithoutScheme()
{
    AppSettings settings;
    const QList<WebSite> sites = WebSites::network(settings);
    QStringList labels;
    for (const WebSite &site : sites) {
        labels.append(site.label);
        QVERIFY2(!site.address.contains(QLatin1String("://")), qPrintable(site.address));
        QVERIFY2(WebSites::complete(site.address).isValid(), qPrintable(site.address));
    }
    QCOMPARE(labels, (QStringList{"Brindlenet", "Brindlenet Download Zone", "Larkspur", "Kickoff",
                                  "Touchline", "Forums", "Calvento Forums"}));
    QCOMPARE(sites.at(2).address, settings.get(Setting::StartPage));
    // The game sub-sites are the banners' own pages.
    QCOMPARE(QStringLiteral("http://") + sites.at(3).address, settings.get(Setting::Banner2));
    QCOMPARE(QStringLiteral("http://") + sites.at(4).address, settings.get(Setting::Banner3));
    QCOMPARE(WebSites::complete(sites.at(6).address).query(), QStringLiteral("board=7"));

    QVERIFY(settings.save(Setting::Site7, QStringLiteral("forums.example.org/calvento")));
    QCOMPARE(WebSites::network(settings).at(6).address,
             QStringLiteral("forums.example.org/calvento"));
    QVERIFY(settings.remove(Setting::Site7));
}

void tst_WebSites::euroSitesInTheirOrder()
{
    const QList<WebSite> sites = WebSites::euro();
    QStringList labels;
    for (const WebSite &site : sites) {
        labels.append(site.label);
        QVERIFY2(!site.address.contains(QLatin1String("://")), qPrintable(site.address));
    }
    QCOMPARE(labels, (QStringList{"Euro 2004 Official Website", "Sportal EM 2004 (German)",
                                  "Sports.it Euro 2004 (Italian)", "El Mundo Deportes (Spanish)"}));
    QCOMPARE(sites.first().address, QStringLiteral("www.euro2004.com"));
}

void tst_WebSites::completeAsAnAddressBar_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("host") << "www.euro2004.com" << QUrl("http://www.euro2004.com");
    QTest::newRow("host and path")
        << "www.elmundo.es/eurocopa/2004/" << QUrl("http://www.elmundo.es/eurocopa/2004/");
    QTest::newRow("query") << "forums.brindlenet.example/index.php?board=7"
                           << QUrl("http://forums.brindlenet.example/index.php?board=7");
    QTest::newRow("address and port")
        << "127.0.0.1:8080/page.html" << QUrl("http://127.0.0.1:8080/page.html");
    QTest::newRow("spaces around") << "  www.sports.it " << QUrl("http://www.sports.it");
    QTest::newRow("https kept") << "https://www.sportal.de/" << QUrl("https://www.sportal.de/");
}

void tst_WebSites::completeAsAnAddressBar()
{
    QFETCH(QString, typed);
    QFETCH(QUrl, expected);
    QCOMPARE(WebSites::complete(typed), expected);
}

void tst_WebSites::addressShown_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<QString>("shown");
    // Catches the root slash Chromium adds to a bare host taken for another page: the start page
    // and 7 of the 11 sites are bare hosts.
    QTest::newRow("bare host, root added")
        << "www.euro2004.com" << QUrl("http://www.euro2004.com/") << "www.euro2004.com";
    QTest::newRow("bare host as loaded")
        << "www.euro2004.com" << QUrl("http://www.euro2004.com") << "www.euro2004.com";
    QTest::newRow("typed with scheme")
        << "http://www.sportal.de" << QUrl("http://www.sportal.de/") << "http://www.sportal.de";
    QTest::newRow("host in capitals")
        << "WWW.Sports.it" << QUrl("http://www.sports.it/") << "WWW.Sports.it";
    QTest::newRow("path with closing slash")
        << "www.elmundo.es/eurocopa/2004/" << QUrl("http://www.elmundo.es/eurocopa/2004/")
        << "www.elmundo.es/eurocopa/2004/";
    QTest::newRow("closing slash dropped")
        << "www.elmundo.es/eurocopa/2004/" << QUrl("http://www.elmundo.es/eurocopa/2004")
        << "www.elmundo.es/eurocopa/2004/";
    QTest::newRow("query kept") << "forums.brindlenet.example/index.php?board=7"
                                << QUrl("http://forums.brindlenet.example/index.php?board=7")
                                << "forums.brindlenet.example/index.php?board=7";
    // Catches a page that went elsewhere still shown under the address asked for.
    QTest::newRow("redirected to another host")
        << "www.euro2004.com" << QUrl("http://www.uefa.com/") << "http://www.uefa.com/";
    QTest::newRow("another path") << "www.sports.it" << QUrl("http://www.sports.it/calcio")
                                  << "http://www.sports.it/calcio";
    QTest::newRow("another query") << "forums.brindlenet.example/index.php?board=7"
                                   << QUrl("http://forums.brindlenet.example/index.php?board=8")
                                   << "http://forums.brindlenet.example/index.php?board=8";
    QTest::newRow("moved to https")
        << "www.sportal.de" << QUrl("https://www.sportal.de/") << "https://www.sportal.de/";
    QTest::newRow("nothing asked")
        << "" << QUrl("http://www.euro2004.com/") << "http://www.euro2004.com/";
}

// What the address box shows once the browser reports where it is.
void tst_WebSites::addressShown()
{
    QFETCH(QString, asked);
    QFETCH(QUrl, page);
    QFETCH(QString, shown);
    QCOMPARE(WebSites::addressShown(asked, page), shown);
}

QTEST_GUILESS_MAIN(tst_WebSites)
#include "tst_websites.moc"

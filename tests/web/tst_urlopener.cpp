// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/UrlOpener.h"

#include "UrlCatcher.h"

#include <QGuiApplication>
#include <QTest>

class tst_UrlOpener : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addresses_data();
    void addresses();
};

void tst_UrlOpener::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");     // empty: refused, nothing handed to the desktop
    QTest::addColumn<QString>("afterwards"); // the caller's text after the call

    QTest::newRow("host only") << "www.brindlenet.example"
                               << "http://www.brindlenet.example"
                               << "http://www.brindlenet.example";
    QTest::newRow("host and path") << "forums.brindlenet.example/index.php?board=7"
                                   << "http://forums.brindlenet.example/index.php?board=7"
                                   << "http://forums.brindlenet.example/index.php?board=7";
    QTest::newRow("already http") << "http://www.brindlenet.example/"
                                  << "http://www.brindlenet.example/"
                                  << "http://www.brindlenet.example/";
    // Prefixing these would make "http://https://..." and lose the page.
    QTest::newRow("https kept") << "https://www.brindlenet.example/"
                                << "https://www.brindlenet.example/"
                                << "https://www.brindlenet.example/";
    QTest::newRow("capital scheme kept") << "HTTP://www.brindlenet.example/"
                                         << "http://www.brindlenet.example/"
                                         << "HTTP://www.brindlenet.example/";
    QTest::newRow("host and port") << "localhost:8080/page"
                                   << "http://localhost:8080/page"
                                   << "http://localhost:8080/page";
    QTest::newRow("spaces around") << "  www.brindlenet.example  "
                                   << "http://www.brindlenet.example"
                                   << "http://www.brindlenet.example";
    // Addresses come from settings and data files: nothing but web pages is opened.
    QTest::newRow("local file") << "file:///etc/passwd"
                                << ""
                                << "file:///etc/passwd";
    QTest::newRow("script") << "javascript:alert(1)"
                            << ""
                            << "javascript:alert(1)";
    QTest::newRow("mail") << "mailto:someone@brindlenet.example"
                          << ""
                          << "mailto:someone@brindlenet.example";
    QTest::newRow("ftp") << "ftp://files.brindlenet.example/"
                         << ""
                         << "ftp://files.brindlenet.example/";
    QTest::newRow("local path") << "/etc/passwd"
                                << ""
                                << "/etc/passwd";
    QTest::newRow("drive letter") << "C:\\Windows\\win.ini"
                                  << ""
                                  << "C:\\Windows\\win.ini";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("blank") << "   "
                           << ""
                           << "   ";
    QTest::newRow("scheme without host") << "http://"
                                         << ""
                                         << "http://";
    QTest::newRow("bad characters") << "www.brindle net.example"
                                    << ""
                                    << "www.brindle net.example";
}

// What reaches the desktop is exactly the completed web address, or nothing at all.
void tst_UrlOpener::addresses()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QFETCH(QString, afterwards);

    QCOMPARE(UrlOpener::target(address).toString(), opened);

    UrlCatcher catcher;
    QString text = address;
    QCOMPARE(UrlOpener::open(text), !opened.isEmpty());
    QCOMPARE(text, afterwards);
    if (opened.isEmpty()) {
        QVERIFY(catcher.urls.isEmpty());
    } else {
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toString(), opened);
    }
}

QTEST_MAIN(tst_UrlOpener)
#include "tst_urlopener.moc"

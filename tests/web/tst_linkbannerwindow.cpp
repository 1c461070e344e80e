// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/SettingsStore.h"
#include "ui/PictureButton.h"
#include "web/LinkBannerWindow.h"

#include "UrlCatcher.h"
#include "WindowChecks.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

class tst_LinkBannerWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void bannerOneTwiceAsLikely();
    void everyBannerOpensItsOwnAddress();
    void addressesAreSettings();
    void placedUnderTheMainWindow();
    void namedForWhereItLeads();
    void showingTakesNoFocus();

private:
    // A clock value at which an opening draws banner n.
    QDateTime timeForBanner(int n);
    QTemporaryDir m_dir;
    QWidget m_main;
};

void tst_LinkBannerWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SettingsStore::setSharedFile(m_dir.filePath(QStringLiteral("settings.conf")));
    m_main.setGeometry(100, 120, 500, 301);
}

void tst_LinkBannerWindow::cleanupTestCase()
{
    Clock::setSource({});
}

QDateTime tst_LinkBannerWindow::timeForBanner(int n)
{
    const QDateTime start(QDate(2004, 6, 12), QTime(17, 0));
    for (int ms = 0; ms < 10000; ++ms) {
        const QDateTime at = start.addMSecs(ms);
        Clock::setSource([at] { return at; });
        LinkBannerWindow banner(&m_main);
        if (banner.bannerNumber() == n)
            return at;
    }
    return {};
}

// Over many openings banner 1 comes up about twice as often as each of the others.
void tst_LinkBannerWindow::bannerOneTwiceAsLikely()
{
    constexpr int openings = 3500;
    QList<int> counts(7, 0);
    QDateTime at(QDate(2004, 6, 12), QTime(17, 0));
    for (int i = 0; i < openings; ++i) {
        at = at.addMSecs(137);
        Clock::setSource([at] { return at; });
        LinkBannerWindow banner(&m_main);
        QVERIFY(banner.bannerNumber() >= 1 && banner.bannerNumber() <= 6);
        ++counts[banner.bannerNumber()];
    }
    // Expected 1000 for banner 1 and 500 for each other one.
    QVERIFY2(counts[1] > 850 && counts[1] < 1150, qPrintable(QString::number(counts[1])));
    for (int n = 2; n <= 6; ++n)
        QVERIFY2(counts[n] > 400 && counts[n] < 600, qPrintable(QString::number(counts[n])));
    QCOMPARE(LinkBannerWindow::bannerForDraw(0), 1);
    QCOMPARE(LinkBannerWindow::bannerForDraw(1), 1);
    QCOMPARE(LinkBannerWindow::bannerForDraw(6), 6);
}

// A click on the banner opens the address bound to the banner shown, not another one.
void tst_LinkBannerWindow::everyBannerOpensItsOwnAddress()
{
    for (int n = 1; n <= 6; ++n) {
        const QDateTime at = timeForBanner(n);
        QVERIFY2(at.isValid(), qPrintable(QString::number(n)));
        Clock::setSource([at] { return at; });
        LinkBannerWindow banner(&m_main);
        QCOMPARE(banner.bannerNumber(), n);
        banner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&banner));
        auto *area = banner.findChild<PictureButton *>(QStringLiteral("banner"));
        QVERIFY(area);
        QCOMPARE(area->geometry(), QRect(3, 3, 430, 62));
        QCOMPARE(area->cursor().shape(), Qt::PointingHandCursor);

        UrlCatcher catcher;
        QTest::mouseClick(area, Qt::LeftButton);
        QCOMPARE(catcher.urls.size(), 1);
        const QString expected = AppSettings().get(LinkBannerWindow::addressSetting(n));
        QCOMPARE(catcher.urls.first().toString(), expected);
    }
}

// The network is fictional: its addresses live in the reserved .example domain, and a setting
// changes where a banner leads.
void tst_LinkBannerWindow::addressesAreSettings()
{
    for (int n = 1; n <= 6; ++n) {
        const QUrl url(AppSettings::name(LinkBannerWindow::addressSetting(n)).defaultValue);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QVERIFY2(url.host().endsWith(QStringLiteral(".example")), qPrintable(url.host()));
    }
    // Banners 4 to 6 lead to site roots.
    for (int n = 4; n <= 6; ++n)
        QVERIFY(AppSettings::name(LinkBannerWindow::addressSetting(n)).defaultValue.endsWith(u'/'));

    QVERIFY(AppSettings().save(Setting::Banner3, QStringLiteral("touchline.example/news")));
    const QDateTime at = timeForBanner(3);
    Clock::setSource([at] { return at; });
    LinkBannerWindow banner(&m_main);
    UrlCatcher catcher;
    banner.openBanner();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), QStringLiteral("http://touchline.example/news"));
    QVERIFY(AppSettings().remove(Setting::Banner3));
}

// The strip hangs under the main window, 60 pixels in, overlapping its last row.
void tst_LinkBannerWindow::placedUnderTheMainWindow()
{
    LinkBannerWindow banner(&m_main);
    QCOMPARE(banner.size(), QSize(440, 69));
    // Measured from the outer frame, which the platform may widen by its border.
    const QRect frame = m_main.frameGeometry();
    QCOMPARE(banner.pos(), QPoint(frame.x() + 60, frame.y() + frame.height() - 1));
    QVERIFY(frame.x() <= 100 && frame.y() <= 120);
    QVERIFY(banner.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(banner.isWindow());
}

// Catches a banner a screen reader offers as an unnamed button: it is named for its site.
void tst_LinkBannerWindow::namedForWhereItLeads()
{
    for (int n = 1; n <= 6; ++n) {
        const QDateTime at = timeForBanner(n);
        Clock::setSource([at] { return at; });
        LinkBannerWindow banner(&m_main);
        auto *area = banner.findChild<PictureButton *>(QStringLiteral("banner"));
        const QString name = QAccessible::queryAccessibleInterface(area)->text(QAccessible::Name);
        const QUrl address =
            QUrl::fromUserInput(AppSettings().get(LinkBannerWindow::addressSetting(n)));
        QVERIFY2(name.contains(address.host()), qPrintable(name));
        QVERIFY2(name.startsWith(u"Visit "), qPrintable(name));
        QVERIFY(WindowChecks::unnamedControls(&banner).isEmpty());
        QVERIFY(WindowChecks::windowRoleProblem(&banner).isEmpty());
    }
}

// Catches the banner taking the keyboard from the window in use when it appears or is clicked:
// typing into the main window would go into the banner. The test platform activates every
// window it shows, so what is checked is what the window asks of the window manager.
void tst_LinkBannerWindow::showingTakesNoFocus()
{
    LinkBannerWindow banner(&m_main);
    QVERIFY(banner.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(banner.testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(banner.windowFlags().testFlag(Qt::FramelessWindowHint));
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));
    QVERIFY(banner.windowHandle());
    QVERIFY(banner.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
}

QTEST_MAIN(tst_LinkBannerWindow)
#include "tst_linkbannerwindow.moc"

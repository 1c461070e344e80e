// SPDX-License-Identifier: GPL-3.0-or-later
// The web window as its program makes it, linked into the test: the network's sites from the
// settings, pages served by a small HTTP server of the test's own on the loopback address.
// Chromium sends every other request to a closed loopback port as its proxy, so the real sites
// of the lists are asked for but never reached. The program around it, started as the main
// program starts it, is tst_webprogram's.
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "core/SettingsStore.h"
#include "ui/PictureButton.h"
#include "web/WebSites.h"
#include "web/browser/WebWindow.h"

#include "SourceTree.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers every request with a small page naming the path asked for.
class PageServer : public QTcpServer
{
public:
    PageServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray request = socket->readAll();
                    const QByteArray path = request.split(' ').value(1);
                    // A page that moves on by itself, as after a redirect or a followed link.
                    const QByteArray moveOn =
                        path == "/hop.html"
                            ? "<meta http-equiv='refresh' content='0; url=/next.html'>"
                            : "";
                    const QByteArray body = "<html><head><title>" + path + "</title>" + moveOn +
                                            "</head><body style='background:#dfe9f5'>"
                                            "<h1>Larkspur</h1><p>" +
                                            path + "</p></body></html>";
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

// The view's page address and title, read through its properties.
QUrl urlOf(const QWidget *view)
{
    return view->property("url").toUrl();
}

QString titleOf(const QWidget *view)
{
    return view->property("title").toString();
}

} // namespace

class tst_WebWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void windowAsBuilt();
    void controlsInPlace_data();
    void controlsInPlace();
    void listsOfferTheSites_data();
    void listsOfferTheSites();
    void pickingASiteGoesThere_data();
    void pickingASiteGoesThere();
    void enterCompletesTheTypedAddress();
    void bareHostShownAsWritten();
    void followedLinkShowsWhereThePageWent();
    void navigationPicturesWithoutHistoryAreSilent();
    void resizeFollowsTheOuterSize();

private:
    QWidget *open();
    QString local(const QString &path) const;

    QTemporaryDir m_dir;
    PageServer m_server;
    HandOver m_handOver;
    QPointer<WebWindow> m_window;
};

void tst_WebWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SettingsStore::setSharedFile(m_dir.filePath(QStringLiteral("settings.conf")));
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
    // The network's first site moved to the test's server: the list reads the program's settings.
    QVERIFY(AppSettings().save(Setting::Site1, local(QStringLiteral("/brindlenet.html"))));
}

void tst_WebWindow::init()
{
    m_handOver = HandOver();
    m_handOver.web.greaturl = local(QStringLiteral("/start.html"));
}

void tst_WebWindow::cleanup()
{
    delete m_window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString tst_WebWindow::local(const QString &path) const
{
    return QStringLiteral("127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

// As the program opens it: its network's sites read from the settings.
QWidget *tst_WebWindow::open()
{
    m_window = new WebWindow(m_handOver.web, WebSites::network(AppSettings()));
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

// Catches a wrong caption or icon, a window that is not one of its own, and the start page not
// opened.
void tst_WebWindow::windowAsBuilt()
{
    QWidget *window = open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Larkspur"));
    QVERIFY(window->isWindow());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
    const QIcon programIcon(SourceTree::path(u"/src/ui/art/icon.png"));
    QCOMPARE(window->windowIcon().pixmap(32).toImage(), programIcon.pixmap(32).toImage());

    auto *view = window->findChild<QWidget *>(QStringLiteral("browser"));
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(
        urlOf(view), QUrl(QStringLiteral("http://") + local(QStringLiteral("/start.html"))), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("/start.html"), 20000);
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("address"))->text(),
             local(QStringLiteral("/start.html")));
}

void tst_WebWindow::controlsInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // a width of -1 is the outer width less 23
    QTest::newRow("band") << "band" << QRect(8, 8, -1, 41);
    QTest::newRow("back") << "back" << QRect(16, 16, 28, 28);
    QTest::newRow("forward") << "forward" << QRect(48, 16, 28, 28);
    QTest::newRow("stop") << "stop" << QRect(80, 16, 28, 28);
    QTest::newRow("label 1") << "siteList1Label" << QRect(152, 9, 201, 15);
    QTest::newRow("list 1") << "siteList1" << QRect(152, 24, 201, 21);
    QTest::newRow("label 2") << "siteList2Label" << QRect(368, 9, 201, 15);
    QTest::newRow("list 2") << "siteList2" << QRect(368, 24, 201, 21);
    QTest::newRow("address") << "address" << QRect(8, 56, -1, 19);
    QTest::newRow("browser") << "browser" << QRect(8, 80, -1, -1);
}

// Catches a control moved, resized or missing, and the band drawn over what it holds.
void tst_WebWindow::controlsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget *window = open();
    QVERIFY(window);
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    QVERIFY(control->isVisible());
    const QSize outer = window->frameGeometry().size();
    if (place.width() < 0)
        place.setWidth(outer.width() - 23);
    if (place.height() < 0)
        place.setHeight(outer.height() - 120);
    QCOMPARE(control->geometry(), place);
    if (name != u"band" && control->geometry().intersects(QRect(8, 8, 657, 41))) {
        auto *band = window->findChild<QWidget *>(QStringLiteral("band"));
        QVERIFY(window->children().indexOf(control) > window->children().indexOf(band));
    }
    if (auto *picture = qobject_cast<PictureButton *>(control)) {
        QVERIFY(!picture->picture().isNull());
        QCOMPARE(picture->picture().size(), QSize(28, 28));
        QCOMPARE(picture->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(picture->focusPolicy() & Qt::TabFocus);
        QVERIFY(!picture->toolTip().isEmpty());
        QCOMPARE(picture->buttonName(), picture->toolTip());
    }
}

void tst_WebWindow::listsOfferTheSites_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("network") << "siteList1"
                             << "Brindlenet Websites"
                             << QStringList{"Brindlenet",     "Brindlenet Download Zone",
                                            "Larkspur",       "Kickoff",
                                            "Touchline",      "Forums",
                                            "Calvento Forums"};
    QTest::newRow("euro") << "siteList2"
                          << "Euro Websites"
                          << QStringList{"Euro 2004 Official Website", "Sportal EM 2004 (German)",
                                         "Sports.it Euro 2004 (Italian)",
                                         "El Mundo Deportes (Spanish)"};
}

// Catches a list that can be typed into, opens with an entry picked, or lost its order.
void tst_WebWindow::listsOfferTheSites()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QWidget *window = open();
    QVERIFY(window);
    auto *list = window->findChild<QComboBox *>(name);
    QVERIFY(list);
    QVERIFY(!list->isEditable());
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->placeholderText(), QStringLiteral("Select Website"));
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    QCOMPARE(entries, labels);
    QCOMPARE(window->findChild<QLabel *>(name + QStringLiteral("Label"))->text(), caption);
}

void tst_WebWindow::pickingASiteGoesThere_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("address");
    QTest::newRow("euro official") << "siteList2" << 0 << "www.euro2004.com";
    QTest::newRow("el mundo") << "siteList2" << 3 << "www.elmundo.es/eurocopa/2004/";
    QTest::newRow("calvento forums")
        << "siteList1" << 6 << "forums.brindlenet.example/index.php?board=7";
    QTest::newRow("brindlenet, from the settings") << "siteList1" << 0 << "/brindlenet.html";
}

// Catches the box showing a completed or changed address instead of the table's, the list
// forgetting its pick, and the page not asked for.
void tst_WebWindow::pickingASiteGoesThere()
{
    QFETCH(QString, list);
    QFETCH(int, entry);
    QFETCH(QString, address);
    const bool local = address.startsWith(u'/');
    if (local)
        address = this->local(address);
    QWidget *window = open();
    QVERIFY(window);
    auto *view = window->findChild<QWidget *>(QStringLiteral("browser"));
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("address"));
    auto *sites = window->findChild<QComboBox *>(list);
    QTRY_VERIFY_WITH_TIMEOUT(urlOf(view).path() == u"/start.html", 20000);

    // The keyboard picks as the mouse does: each step down is a pick.
    sites->setFocus();
    for (int i = 0; i <= entry; ++i)
        QTest::keyClick(sites, Qt::Key_Down);
    QCOMPARE(sites->currentIndex(), entry);
    QCOMPARE(box->text(), address);
    QTRY_COMPARE_WITH_TIMEOUT(urlOf(view), QUrl(QStringLiteral("http://") + address), 20000);
    QCOMPARE(box->text(), address);
    QCOMPARE(sites->currentText(), sites->itemText(entry));
    if (local)
        QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("/brindlenet.html"), 20000);
}

// Catches Enter ignored, the scheme not completed, the box rewritten with the full URL, and
// back not going back (the box then shows the page it went back to).
void tst_WebWindow::enterCompletesTheTypedAddress()
{
    QWidget *window = open();
    QVERIFY(window);
    auto *view = window->findChild<QWidget *>(QStringLiteral("browser"));
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("address"));
    QTRY_VERIFY_WITH_TIMEOUT(titleOf(view) == u"/start.html", 20000);
    box->setFocus();
    box->selectAll();
    const QString typed = local(QStringLiteral("/second.html"));
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), typed);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(urlOf(view), QUrl(QStringLiteral("http://") + typed), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("/second.html"), 20000);
    QCOMPARE(box->text(), typed);

    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("back")), Qt::LeftButton);
    const QUrl start(QStringLiteral("http://") + local(QStringLiteral("/start.html")));
    QTRY_COMPARE_WITH_TIMEOUT(urlOf(view), start, 20000);
    QTRY_COMPARE(box->text(), start.toDisplayString());
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("forward")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(urlOf(view), QUrl(QStringLiteral("http://") + typed), 20000);
}

// Catches a bare host, as the start page and most sites are, shown with the root slash the
// browser adds ("http://host/") instead of as written, opened and typed alike.
void tst_WebWindow::bareHostShownAsWritten()
{
    const QString host = local(QString());
    m_handOver.web.greaturl = host;
    QWidget *window = open();
    QVERIFY(window);
    auto *view = window->findChild<QWidget *>(QStringLiteral("browser"));
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("address"));
    QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("/"), 20000);
    QCOMPARE(urlOf(view), QUrl(QStringLiteral("http://") + host + u'/'));
    QCOMPARE(box->text(), host);

    // Typed after another page: the box keeps what was typed once the page is there.
    box->selectAll();
    QTest::keyClicks(box, local(QStringLiteral("/second.html")));
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("/second.html"), 20000);
    box->selectAll();
    QTest::keyClicks(box, host);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("/"), 20000);
    QCOMPARE(box->text(), host);
}

// Catches the box left on the old address when the page moves on by itself (a redirect, a
// followed link).
void tst_WebWindow::followedLinkShowsWhereThePageWent()
{
    m_handOver.web.greaturl = local(QStringLiteral("/hop.html"));
    QWidget *window = open();
    QVERIFY(window);
    auto *view = window->findChild<QWidget *>(QStringLiteral("browser"));
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("address"));
    const QUrl next(QStringLiteral("http://") + local(QStringLiteral("/next.html")));
    QTRY_COMPARE_WITH_TIMEOUT(urlOf(view), next, 20000);
    QTRY_COMPARE(box->text(), next.toDisplayString());
    QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("/next.html"), 20000);
}

// Catches a message or a move on back, forward or stop with no page to go to.
void tst_WebWindow::navigationPicturesWithoutHistoryAreSilent()
{
    m_handOver.web.greaturl.clear();
    QWidget *window = open();
    QVERIFY(window);
    auto *view = window->findChild<QWidget *>(QStringLiteral("browser"));
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("address"));
    QSignalSpy urls(view, SIGNAL(urlChanged(QUrl)));
    for (const char *name : {"back", "forward", "stop", "back"})
        QTest::mouseClick(window->findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
    QVERIFY(box->text().isEmpty());
    QVERIFY(window->isVisible());
    // A page asked for after the clicks: a move they made would have come before it.
    const QString typed = local(QStringLiteral("/second.html"));
    box->setFocus();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    const QUrl sentinel(QStringLiteral("http://") + typed);
    QTRY_COMPARE_WITH_TIMEOUT(urlOf(view), sentinel, 20000);
    QCOMPARE(urls.count(), 1);
    QCOMPARE(urls.first().first().toUrl(), sentinel);
}

// Catches widths taken from the inner size, sizes gone negative, and widths not given back.
void tst_WebWindow::resizeFollowsTheOuterSize()
{
    QWidget *window = open();
    QVERIFY(window);
    auto *view = window->findChild<QWidget *>(QStringLiteral("browser"));
    auto *box = window->findChild<QWidget *>(QStringLiteral("address"));
    auto *band = window->findChild<QWidget *>(QStringLiteral("band"));
    const auto check = [&] {
        const QSize outer = window->frameGeometry().size();
        return box->width() == qMax(0, outer.width() - 23) && band->width() == box->width() &&
               view->width() == box->width() && view->height() == qMax(0, outer.height() - 120) &&
               box->pos() == QPoint(8, 56) && view->pos() == QPoint(8, 80);
    };
    window->resize(10, 10);
    QTRY_VERIFY(check());
    QCOMPARE(box->width(), 0);
    QCOMPARE(view->height(), 0);
    window->resize(800, 600);
    QTRY_VERIFY(check());
    QCOMPARE(box->width(), window->frameGeometry().width() - 23);
    QVERIFY(box->width() >= 800 - 23);
}

#ifdef __SANITIZE_ADDRESS__
// Chromium, inside WebEngine and not built with the sanitizer, frees some objects through a
// base class of another size; that is its own affair. ASAN_OPTIONS given at run time still add
// to this.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char *argv[])
{
    // As the program's main() does.
    WebWindow::prepareApplication();
    // Loopback addresses never go through a proxy; everything else meets port 9, closed.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=127.0.0.1:9");
    QApplication app(argc, argv);
    tst_WebWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webwindow.moc"

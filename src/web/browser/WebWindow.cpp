// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/browser/WebWindow.h"

#include "core/HandOver.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QWebEngineView>

#include <unistd.h>

namespace {

constexpr qreal kPoints = 8.25;
constexpr int kListWidth = 201;

} // namespace

void WebWindow::prepareApplication()
{
    // Chromium refuses to start its sandbox as root; read when the first page is made.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // WebEngine shares its OpenGL contexts, which can only be asked for before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

WebWindow::WebWindow(const WebHandOver &handOver, const QList<WebSite> &network, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WebWindow"));
    setWindowTitle(QStringLiteral("Larkspur"));
    setWindowIcon(parent ? parent->windowIcon() : SharedArt::programIcon());
    // Its program has made Tahoma, or its stand-in, known before any window exists.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(kPoints);
    setFont(tahoma);
    resize(kOuterSize);

    m_band = new QFrame(this);
    m_band->setObjectName(QStringLiteral("band"));
    m_band->setGeometry(8, 8, 657, 41);
    m_band->setStyleSheet(QStringLiteral("QFrame#band { background: #eef2f8; border: 1px solid "
                                         "#aab4c4; border-radius: 6px; }"));

    PictureButton *back = addPicture(QStringLiteral("back"), 16, QStringLiteral("Go back"));
    PictureButton *forward =
        addPicture(QStringLiteral("forward"), 48, QStringLiteral("Go forward"));
    PictureButton *stop = addPicture(QStringLiteral("stop"), 80, QStringLiteral("Stop"));

    addSiteList(QStringLiteral("siteList1"), QStringLiteral("Brindlenet Websites"), 152, network);
    addSiteList(QStringLiteral("siteList2"), QStringLiteral("Euro Websites"), 368,
                WebSites::euro());

    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setAccessibleName(QStringLiteral("Address"));
    m_address->setGeometry(8, 56, 657, 19);
    QPalette addressPalette = m_address->palette();
    addressPalette.setColor(QPalette::Base, QColor(0xfb, 0xf8, 0xef));
    m_address->setPalette(addressPalette);
    connect(m_address, &QLineEdit::returnPressed, this, [this] {
        m_asked = m_address->text();
        m_view->setUrl(WebSites::complete(m_asked));
    });

    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("browser"));
    m_view->setGeometry(8, 80, 657, 433);
    connect(m_view, &QWebEngineView::urlChanged, this, &WebWindow::pageUrlChanged);
    // With no page to go back or forward to, the view does nothing, as wanted.
    connect(back, &PictureButton::clicked, m_view, &QWebEngineView::back);
    connect(forward, &PictureButton::clicked, m_view, &QWebEngineView::forward);
    connect(stop, &PictureButton::clicked, m_view, &QWebEngineView::stop);

    if (!handOver.greaturl.isEmpty())
        openAddress(handOver.greaturl);
    m_address->setFocus();
}

PictureButton *WebWindow::addPicture(const QString &name, int x, const QString &tooltip)
{
    auto *picture = new PictureButton(QStringLiteral(":/webwindow/art/%1.png").arg(name), this);
    picture->setObjectName(name);
    picture->setGeometry(x, 16, 28, 28);
    picture->setToolTip(tooltip);
    picture->setAccessibleName(tooltip);
    picture->setCursor(SharedArt::pointer());
    return picture;
}

QComboBox *WebWindow::addSiteList(const QString &name, const QString &caption, int x,
                                  const QList<WebSite> &sites)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(name + QStringLiteral("Label"));
    label->setGeometry(x, 9, kListWidth, 15);
    auto *list = new QComboBox(this);
    list->setObjectName(name);
    list->setAccessibleName(caption);
    list->setGeometry(x, 24, kListWidth, 21);
    list->setPlaceholderText(QStringLiteral("Select Website"));
    for (const WebSite &site : sites)
        list->addItem(site.label, site.address);
    list->setCurrentIndex(-1);
    connect(list, &QComboBox::activated, this,
            [this, list](int index) { openAddress(list->itemData(index).toString()); });
    return list;
}

void WebWindow::openAddress(const QString &address)
{
    m_address->setText(address);
    m_asked = address;
    m_view->setUrl(WebSites::complete(address));
}

void WebWindow::pageUrlChanged(const QUrl &url)
{
    // The page the user asked for keeps the box's text; a link, a redirect, back or forward
    // show where the page went.
    const QString shown = WebSites::addressShown(m_asked, url);
    if (!m_asked.isEmpty() && shown == m_asked)
        return;
    m_asked.clear();
    m_address->setText(shown);
}

void WebWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToWidth();
    fitFrame();
}

void WebWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitFrame();
}

bool WebWindow::event(QEvent *event)
{
    // The window manager activates a new window once it has framed it.
    if (event->type() == QEvent::WindowActivate)
        fitFrame();
    return QWidget::event(event);
}

void WebWindow::fitFrame()
{
    // The window manager frames the window some time after it is shown; at the first move,
    // resize or activation that finds a frame, the outer size is made right, once.
    if (m_framed || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    m_framed = true;
    placeOnScreen();
}

void WebWindow::fitToWidth()
{
    // Measured on the outer frame; a tiny or minimised window leaves nothing, never less.
    const QSize outer = frameGeometry().size();
    const int width = qMax(0, outer.width() - kWidthMargin);
    const int height = qMax(0, outer.height() - kHeightMargin);
    m_address->resize(width, m_address->height());
    m_band->resize(width, m_band->height());
    m_view->resize(width, height);
}

void WebWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    placeOnScreen();
}

void WebWindow::placeOnScreen()
{
    const QSize frame = frameGeometry().size() - size();
    resize(kOuterSize - frame);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));
    }
}

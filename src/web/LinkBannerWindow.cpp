// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/LinkBannerWindow.h"

#include "core/Clock.h"
#include "ui/BuiltInPicture.h"
#include "ui/PictureButton.h"
#include "ui/WindowFrame.h"
#include "web/UrlOpener.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QUrl>

static void initWebResources()
{
    Q_INIT_RESOURCE(web);
}

LinkBannerWindow::LinkBannerWindow(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::FramelessWindowHint)
{
    initWebResources();
    setObjectName(QStringLiteral("LinkBannerWindow"));
    WindowFrame::Setup setup(QStringLiteral("Calvento links"), QSize(440, 69));
    // It hangs under the main window and never takes the keyboard from the window in use.
    setup.placement = WindowFrame::Placement::Own;
    setup.takesFocus = false;
    WindowFrame::attach(this, setup);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    m_strip = BuiltInPicture::pixmap(QStringLiteral(":/web/art/banner-strip.png"));
    if (mainWindow)
        move(placeUnder(mainWindow->frameGeometry()));

    const qint64 now = Clock::now().toMSecsSinceEpoch();
    const quint32 seed[] = {quint32(now), quint32(quint64(now) >> 32)};
    QRandomGenerator random(seed, seed + 2);
    m_banner = bannerForDraw(random.bounded(7));

    m_bannerArea = new PictureButton(QStringLiteral(":/web/art/banner%1.png").arg(m_banner), this);
    m_bannerArea->setObjectName(QStringLiteral("banner"));
    m_bannerArea->setGeometry(3, 3, 430, 62);
    m_bannerArea->setCursor(Qt::PointingHandCursor);
    // Named for where it leads, as a link is.
    const QString address = AppSettings().get(addressSetting(m_banner));
    const QUrl url = QUrl::fromUserInput(address);
    const QString where =
        url.isValid() && !url.host().isEmpty()
            ? url.host() + (url.path() == QLatin1String("/") ? QString() : url.path())
            : address;
    m_bannerArea->setToolTip(address);
    m_bannerArea->setAccessibleName(QStringLiteral("Visit %1 in your browser").arg(where));
    connect(m_bannerArea, &PictureButton::clicked, this, &LinkBannerWindow::openBanner);
}

int LinkBannerWindow::bannerForDraw(int draw)
{
    return draw == 0 ? 1 : draw;
}

Setting LinkBannerWindow::addressSetting(int banner)
{
    static const Setting settings[] = {Setting::Banner1, Setting::Banner2, Setting::Banner3,
                                       Setting::Banner4, Setting::Banner5, Setting::Banner6};
    return settings[qBound(1, banner, 6) - 1];
}

QPoint LinkBannerWindow::placeUnder(const QRect &mainFrame)
{
    // Two thirds of a pixel up, rounded to one, so the strip tucks under the window's edge.
    return {mainFrame.x() + 60, mainFrame.y() + mainFrame.height() - 1};
}

void LinkBannerWindow::openBanner()
{
    QString address = AppSettings().get(addressSetting(m_banner));
    UrlOpener::open(address);
}

void LinkBannerWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x40, 0x40, 0x40));
    if (!m_strip.isNull())
        painter.drawPixmap(0, 0, m_strip);
}

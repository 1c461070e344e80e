// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/StadiumMapWindow.h"

#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "ui/AppFonts.h"
#include "ui/PictureButton.h"
#include "ui/WindowFrame.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

static void initBrowseResources()
{
    Q_INIT_RESOURCE(browse);
}

StadiumMapWindow::StadiumMapWindow(StadiumHandOver &handOver, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_handOver(handOver)
    , m_picture(mapPicture())
{
    setObjectName(QStringLiteral("StadiumMapWindow"));
    m_frame = WindowFrame::attach(this, {QStringLiteral("Stadiums"), QSize(260, 499), m_picture,
                                         QStringLiteral("FormShapema.shp")});
    // Closing the map closes the stadium window with it.
    m_frame->setCloseAction([this] { Q_EMIT closeRequested(); });
    // First in Tab order, as it stands above the spots.
    m_close = m_frame->addClosePicture(QRect(216, 16, 19, 19));

    auto *hint =
        new QLabel(QStringLiteral("Click on red spotos to get info about stadiums "), this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setGeometry(16, 376, 49, 73);
    hint->setFont(AppFonts::tahoma(8.25));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    QPalette hintPalette = hint->palette();
    hintPalette.setColor(QPalette::WindowText, Qt::white);
    hintPalette.setColor(QPalette::Window, WindowFrame::frameColour());
    hint->setPalette(hintPalette);

    // North to south: the order Tab takes them in.
    const auto &spots = StadiumSpots::all();
    for (int i = 0; i < StadiumSpots::kCount; ++i) {
        const StadiumSpots::Spot &spot = spots[std::size_t(i)];
        // Invisible: the window paints the spot and its focus ring, the button only takes the
        // click, over the pixels the rule gives its spot.
        auto *button = new PictureButton(QString(), this);
        button->setObjectName(QStringLiteral("spot:") + spot.key);
        button->setGeometry(spot.clickArea);
        button->setMask(StadiumSpots::clickRegion(i).translated(-spot.clickArea.topLeft()));
        button->setAccessibleName(spot.name);
        button->setToolTip(spot.name);
        button->setCursor(Qt::PointingHandCursor);
        QPalette noRing = button->palette();
        noRing.setColor(QPalette::Highlight, Qt::transparent);
        button->setPalette(noRing);
        button->installEventFilter(this);
        connect(button, &PictureButton::clicked, this, [this, key = spot.key] {
            m_handOver.stadium = key;
            Q_EMIT stadiumRequested();
            select(key);
        });
        m_spotButtons[std::size_t(i)] = button;
    }
    // The map opens on its first spot: a Space typed at once opens a stadium, not the close.
    m_spotButtons.front()->setFocus();

    m_blinkTimer = AnimationClock::timer([this] {
        m_blinkPending = false;
        blink();
    });
}

StadiumMapWindow::~StadiumMapWindow() = default;

QImage StadiumMapWindow::mapPicture()
{
    initBrowseResources();
    return QImage(QStringLiteral(":/browse/art/stadium-map.png"))
        .convertToFormat(QImage::Format_RGB32);
}

void StadiumMapWindow::select(const QString &key)
{
    m_spots.select(StadiumSpots::indexOf(key));
    m_close->hide();
    update();
    if (m_spots.isBlinking() && !m_blinkPending) {
        m_blinkPending = true;
        m_blinkTimer->start(kBlinkMs);
    }
}

void StadiumMapWindow::blink()
{
    m_spots.tick();
    update();
    // Nothing blinking, nothing to wake up for.
    if (m_spots.isBlinking()) {
        m_blinkPending = true;
        m_blinkTimer->start(kBlinkMs);
    }
}

StadiumSpots::Colour StadiumMapWindow::spotColour(const QString &key) const
{
    const int index = StadiumSpots::indexOf(key);
    return index < 0 ? StadiumSpots::Colour::Red : m_spots.colour(index);
}

PictureButton *StadiumMapWindow::spotButton(const QString &key) const
{
    const int index = StadiumSpots::indexOf(key);
    return index < 0 ? nullptr : m_spotButtons[std::size_t(index)];
}

void StadiumMapWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto &spots = StadiumSpots::all();
    for (int i = 0; i < StadiumSpots::kCount; ++i) {
        painter.setBrush(StadiumSpots::rgb(m_spots.colour(i)));
        painter.drawRoundedRect(QRectF(spots[std::size_t(i)].spot), 2.5, 2.5);
    }
    // Round the drawn spot, not the wider click area: white on black, seen on land and sea.
    for (int i = 0; i < StadiumSpots::kCount; ++i) {
        if (!m_spotButtons[std::size_t(i)]->hasFocus())
            continue;
        const QRectF ring = QRectF(spots[std::size_t(i)].spot).adjusted(-3, -3, 3, 3);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 4));
        painter.drawEllipse(ring);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawEllipse(ring);
    }
}

bool StadiumMapWindow::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        std::find(m_spotButtons.begin(), m_spotButtons.end(), watched) != m_spotButtons.end())
        update();
    return QWidget::eventFilter(watched, event);
}

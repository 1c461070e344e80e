// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PhotoCrossFade.h"

#include <QPainter>

namespace {

QImage whiteImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

PhotoCrossFade::PhotoCrossFade(std::chrono::milliseconds interval, QSize frameSize, QWidget *parent)
    : QWidget(parent)
    , m_interval(interval)
    , m_frame(whiteImage(frameSize))
    , m_next(whiteImage(frameSize))
    , m_timer(AnimationClock::timer([this] { step(); }))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(frameSize);
}

PhotoCrossFade::~PhotoCrossFade() = default;

void PhotoCrossFade::settle()
{
    m_frame = m_next;
    update();
}

void PhotoCrossFade::fadeTo(const QImage &photo)
{
    settle();
    fadeInOverFrame(photo);
}

void PhotoCrossFade::fadeInOverFrame(const QImage &photo)
{
    take(photo);
    start();
}

void PhotoCrossFade::take(const QImage &photo)
{
    QImage next = whiteImage(m_frame.size());
    if (!photo.isNull()) {
        QPainter painter(&next);
        painter.drawImage(0, 0, photo);
    }
    m_next = std::move(next);
}

void PhotoCrossFade::start()
{
    m_counter = 0;
    m_fading = true;
    m_timer->start(int(m_interval.count()));
}

void PhotoCrossFade::stop()
{
    m_fading = false;
    m_timer->stop();
}

void PhotoCrossFade::step()
{
    if (!m_fading)
        return;
    m_counter = qMin(m_counter, kSteps) + 1;
    // Every channel: frame × (1 − c/255) + next × c/255, rounded.
    const uint c = uint(m_counter);
    const uint rest = 255 - c;
    for (int y = 0; y < m_frame.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(m_frame.scanLine(y));
        const auto *in = reinterpret_cast<const QRgb *>(m_next.constScanLine(y));
        for (int x = 0; x < m_frame.width(); ++x) {
            const QRgb f = out[x];
            const QRgb n = in[x];
            const auto mix = [&](uint a, uint b) { return (a * rest + b * c + 127) / 255; };
            out[x] = qRgb(int(mix(uint(qRed(f)), uint(qRed(n)))),
                          int(mix(uint(qGreen(f)), uint(qGreen(n)))),
                          int(mix(uint(qBlue(f)), uint(qBlue(n)))));
        }
    }
    update();
    if (m_counter == kSteps)
        stop();
    else
        m_timer->start(int(m_interval.count()));
}

void PhotoCrossFade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_frame);
}

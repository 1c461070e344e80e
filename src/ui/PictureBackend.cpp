// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureBackend.h"

#include <QFile>

namespace {

// The format by the file's first bytes, whatever its name says; empty when they name neither.
// Knowing it, the reader loads only that format's plugin instead of asking every plugin.
QByteArray formatFromContent(const QString &file)
{
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = device.read(12);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (head.size() == 12 && head.startsWith("RIFF") && head.mid(8) == "WEBP")
        return QByteArrayLiteral("webp");
    return {};
}

} // namespace

PictureBackend::PictureBackend()
    : m_timer(AnimationClock::timer([this] { advance(); }))
{
}

bool PictureBackend::open(const QString &file)
{
    m_file = file;
    m_playing = false;
    m_timer->stop();
    return restart();
}

bool PictureBackend::restart()
{
    const QByteArray format = formatFromContent(m_file);
    m_reader = std::make_unique<QImageReader>(m_file, format);
    if (format.isEmpty())
        m_reader->setDecideFormatFromContent(true);
    else
        m_reader->setAutoDetectImageFormat(false);
    m_atEnd = false;
    m_framesInPass = 0;
    return readFrame();
}

bool PictureBackend::readFrame()
{
    if (!m_reader || !m_reader->canRead())
        return false;
    QImage frame = m_reader->read();
    if (frame.isNull())
        return false;
    m_frame = std::move(frame);
    ++m_framesInPass;
    const int delay = m_reader->nextImageDelay();
    m_delay = delay < ShortestDelay ? DefaultDelay : delay;
    Q_EMIT frameChanged();
    return true;
}

void PictureBackend::advance()
{
    if (!m_playing)
        return;
    if (!readFrame()) {
        if (!m_loop) {
            // The last frame stays on show.
            m_playing = false;
            m_atEnd = true;
            Q_EMIT finished();
            return;
        }
        if (m_framesInPass == 1)
            return; // a still picture: looping changes nothing, so nothing is re-read
        if (!restart()) {
            m_playing = false;
            Q_EMIT finished();
            return;
        }
    }
    m_timer->start(m_delay);
}

void PictureBackend::play()
{
    if (m_playing || m_file.isEmpty())
        return;
    if (m_atEnd && !restart())
        return;
    m_playing = true;
    m_timer->start(m_delay);
}

void PictureBackend::stop()
{
    m_playing = false;
    m_timer->stop();
}

void PictureBackend::rewind()
{
    if (m_file.isEmpty())
        return;
    m_timer->stop();
    if (!restart()) {
        m_playing = false;
        return;
    }
    if (m_playing)
        m_timer->start(m_delay);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clips.h"

#include <QtEndian>

#include <cmath>

namespace Clips {

QByteArray le16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(quint16(value), bytes.data());
    return bytes;
}

QByteArray gif(QSize size, int delayMs, int frames)
{
    QByteArray gif("GIF89a");
    gif += le16(size.width()) + le16(size.height());
    gif += char(0xF1); // global table of 4 colours
    gif += char(0);
    gif += char(0);
    for (int i = 0; i < 4; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        gif += char(qRed(c));
        gif += char(qGreen(c));
        gif += char(qBlue(c));
    }
    for (int f = 0; f < frames; ++f) {
        gif += QByteArray::fromHex("21F904");
        gif += char(0x04); // keep the frame, no transparency
        gif += le16(delayMs / 10);
        gif += char(0);
        gif += char(0);
        gif += char(0x2C);
        gif += le16(0) + le16(0) + le16(size.width()) + le16(size.height());
        gif += char(0);
        gif += char(2); // minimum code size

        QByteArray packed;
        quint32 bits = 0;
        int count = 0;
        const auto put = [&](int code) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                packed += char(bits & 0xff);
                bits >>= 8;
                count -= 8;
            }
        };
        const int pixels = size.width() * size.height();
        for (int p = 0; p < pixels; ++p) {
            if (p % 2 == 0)
                put(4); // clear
            put(f % 3);
        }
        put(5); // end of information
        if (count > 0)
            packed += char(bits & 0xff);
        for (qsizetype at = 0; at < packed.size(); at += 255) {
            const QByteArray block = packed.mid(at, 255);
            gif += char(block.size());
            gif += block;
        }
        gif += char(0);
    }
    gif += char(0x3B);
    return gif;
}

QByteArray wav(int milliseconds)
{
    const int rate = 8000;
    const int samples = rate * milliseconds / 1000;
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian(qint16(6000 * std::sin(i * 0.3)), data.data() + 2 * i);
    QByteArray wav("RIFF");
    QByteArray u32(4, '\0');
    const auto add32 = [&](quint32 v) {
        qToLittleEndian(v, u32.data());
        wav += u32;
    };
    add32(36 + data.size());
    wav += "WAVEfmt ";
    add32(16);
    wav += le16(1) + le16(1);
    add32(rate);
    add32(rate * 2);
    wav += le16(2) + le16(16);
    wav += "data";
    add32(data.size());
    return wav + data;
}

} // namespace Clips

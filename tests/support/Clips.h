// SPDX-License-Identifier: GPL-3.0-or-later
// Short clips made in memory for the player's tests and benchmarks: solid-colour GIF frames,
// a PCM tone.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

namespace Clips {

// Frame f of a GIF shows colours[f % 3].
inline const QList<QRgb> colours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

QByteArray le16(int value);

// A GIF of solid frames, each shown delayMs (stored in hundredths of a second). The picture data
// uses a clear code every two pixels, so its codes stay three bits wide and need no real
// compressor.
QByteArray gif(QSize size, int delayMs, int frames = 3);

// A 16-bit mono PCM tone of the given length.
QByteArray wav(int milliseconds);

} // namespace Clips

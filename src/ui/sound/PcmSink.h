// SPDX-License-Identifier: GPL-3.0-or-later
// Where decoded song samples go: the sound server or the sound card, or a test's recorder.
// Called from the song's own thread only.
#pragma once

#include <QtGlobal>

class PcmSink
{
public:
    virtual ~PcmSink() = default;
    // Interleaved 16-bit samples in the format the sink was opened with; false when the device
    // is gone.
    virtual bool write(const qint16 *samples, qint64 frames) = 0;
    // Drops what is queued and not yet heard.
    virtual void flush() = 0;
    // Waits until everything queued has been heard.
    virtual void drain() = 0;
    // Frames written and not yet heard.
    virtual qint64 queuedFrames() const = 0;
};

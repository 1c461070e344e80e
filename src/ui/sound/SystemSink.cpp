// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/SystemSink.h"

#include "ui/sound/AlsaSink.h"
#include "ui/sound/PulseSink.h"

std::unique_ptr<PcmSink> SystemSink::open(int rate, int channels)
{
    // The server first: with one running, the ALSA device is usually its own and busy.
    if (auto pulse = PulseSink::open(rate, channels))
        return pulse;
    return AlsaSink::open(rate, channels);
}

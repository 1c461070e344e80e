// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's own sound output: the sound server (PulseAudio, or PipeWire speaking its
// protocol) when one answers, otherwise the ALSA default device.
#pragma once

#include "ui/sound/PcmSink.h"

#include <memory>

namespace SystemSink {

// Null when neither can play this format.
std::unique_ptr<PcmSink> open(int rate, int channels);

} // namespace SystemSink

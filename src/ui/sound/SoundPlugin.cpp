// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/SoundPlugin.h"

#include "ui/sound/StreamSoundOutput.h"
#include "ui/sound/SystemSink.h"

std::unique_ptr<SoundOutput> SoundPlugin::create(SoundOutput::Listener listener)
{
    return std::make_unique<StreamSoundOutput>(std::move(listener), &SystemSink::open);
}

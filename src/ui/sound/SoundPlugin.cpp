// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/SoundPlugin.h"

#include "ui/sound/MediaSoundOutput.h"

std::unique_ptr<SoundOutput> SoundPlugin::create(SoundOutput::Listener listener)
{
    return std::make_unique<MediaSoundOutput>(std::move(listener));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's entry: makes sound outputs for the program.
#pragma once

#include "ui/SoundOutput.h"

#include <QObject>

class SoundPlugin
    : public QObject
    , public SoundOutputFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CALVENTO_SOUND_OUTPUT_FACTORY_IID)
    Q_INTERFACES(SoundOutputFactory)

public:
    std::unique_ptr<SoundOutput> create(SoundOutput::Listener listener) override;
};

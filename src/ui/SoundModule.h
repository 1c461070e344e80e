// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the sound module (see SoundOutput.h) the first time a song is opened. Once loaded it
// stays for the life of the program.
#pragma once

#include "core/Result.h"
#include "ui/SoundOutput.h"

#include <memory>

class SoundModule
{
public:
    // The factory of the module at path, or an error naming the file and the loader's reason.
    static Result<SoundOutputFactory *> load(const QString &path);

    // An output of the program's module (ProgramParts::soundModule()), or null when that cannot
    // be loaded: the reason is told once on the standard error, and songs then keep their time
    // silently, as on a machine without a sound device.
    static std::unique_ptr<SoundOutput> createOutput(SoundOutput::Listener listener);
};

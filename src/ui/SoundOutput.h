// SPDX-License-Identifier: GPL-3.0-or-later
// What the songs ask of the sound module. The decoders and the sound server's library cost the
// start-up more than they are worth before the first song, so they live in a module of their own
// (SoundModule) that is loaded with the first song, after the window is on screen; the program
// knows it only through this interface.
#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class SoundOutput
{
public:
    enum class Failure {
        Device, // the sound device or server failed: the song itself may be fine
        Media,  // the file cannot be played
    };
    // Called on the thread that made the output.
    struct Listener
    {
        std::function<void()> ended;
        std::function<void(Failure)> failed;
        std::function<void(qint64 ms)> durationFound;
    };

    virtual ~SoundOutput() = default;
    virtual void setSource(const QString &file) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
};

class SoundOutputFactory
{
public:
    virtual ~SoundOutputFactory() = default;
    virtual std::unique_ptr<SoundOutput> create(SoundOutput::Listener listener) = 0;
};

#define CALVENTO_SOUND_OUTPUT_FACTORY_IID "org.calvento2004.SoundOutputFactory/1"
Q_DECLARE_INTERFACE(SoundOutputFactory, CALVENTO_SOUND_OUTPUT_FACTORY_IID)

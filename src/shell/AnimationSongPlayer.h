// SPDX-License-Identifier: GPL-3.0-or-later
// The song player of the main window: a hidden AnimationPlayer inside it.
//
// Starting the media framework takes longer than drawing the whole window, so what start-up
// asks of the player is held until the window has first been painted and carried out just
// after. A song is loaded on the turn of the event loop after it is asked for, so that a song
// stopped at once (the music switched off) is never loaded, nor the media framework with it.
#pragma once

#include "shell/SongPlayer.h"

#include <QObject>
#include <QPointer>

class AnimationPlayer;
class QWidget;

class AnimationSongPlayer
    : public QObject
    , public SongPlayer
{
    Q_OBJECT

public:
    explicit AnimationSongPlayer(QWidget *host);

    void load(const QString &fullPath) override;
    void play() override;
    void stop() override;
    void rewind() override;
    bool isPlaying() const override;
    void setLoop(bool loop) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void becomeReady();
    void loadSoon();
    void loadNow();

    QPointer<AnimationPlayer> m_player; // a child of the host, deleted with it
    QString m_path;
    bool m_ready = false;  // the host has been painted once
    bool m_loaded = false; // m_path is in the player
    bool m_loadPending = false;
    bool m_wantPlaying = false;
    bool m_loop = false;
};

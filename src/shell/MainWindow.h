// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up window and hub: shaped, skinned, with the music, the banner animation, the month
// calendar and the menu of pictures that open the other windows.
#pragma once

#include "shell/SongPlayer.h"
#include "shell/WindowDirector.h"

#include <QCursor>
#include <QDate>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

struct HandOver;
class AnimationPlayer;
class PictureButton;
class QCalendarWidget;
class WindowFrame;
class QCheckBox;
class QLabel;
class QTimer;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMusicPeriodMs = 2000;

    // Runs the start-up: what the first paint shows at once, the rest (the game's folder, the
    // music, the banner animation, the link banner) right after that paint, so the window is
    // on screen as soon as an empty one would be. Without a song player of its own the window
    // plays its songs through a hidden AnimationPlayer.
    explicit MainWindow(HandOver &handOver, std::unique_ptr<SongPlayer> songPlayer = {},
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // The current background: the skin picture when one is set, else the built-in one. Most
    // other windows take it as their own.
    const QImage &background() const { return m_background; }

    HandOver &handOver() { return m_handOver; }
    // The steps after the first paint have run.
    bool isStartedUp() const { return m_startedUp; }
    const QString &musicState() const { return m_music; }
    int songNumber() const { return m_songNumber; }

    // The music timer's action: a new song when the last one ended and nothing forbids it.
    void musicTimerTick();

    // The matches of the day in the today's matches window, or a message saying there are none
    // or which file failed. The calendar's clicks and the "Today" picture come here.
    void showMatchesOf(QDate day);

    // Opens every other window; the menu only asks it.
    WindowDirector &director() { return m_director; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void startUp();
    void finishStartUp();
    void shape();
    void applySkin();
    void readTimeShift();
    void findGamePath();
    void showGameOptions();
    void startRandomSong();
    void readMusicState();
    void applyMusicState();
    void musicBoxClicked(bool ticked);
    void sizeChanged(int width);
    void saveMusicState();

    PictureButton *addMenuImage(const QString &picture, int x, int y, const QString &tooltip,
                                const QString &caption);
    PictureButton *addSmallPicture(const QString &picture, int x, int y, const QString &tooltip,
                                   const QString &caption, QLabel **captionLabel = nullptr);

    HandOver &m_handOver;
    std::unique_ptr<SongPlayer> m_songPlayer;
    QImage m_background;
    WindowDirector m_director;
    QCursor m_pointer;
    QString m_music;
    int m_songNumber = 0;
    bool m_firstResize = false;
    bool m_painted = false;
    bool m_startedUp = false;
    QStringList m_startUpErrors; // settings start-up could not save

    AnimationPlayer *m_bannerPlayer = nullptr;
    QCheckBox *m_musicBox = nullptr;
    PictureButton *m_gameOptions = nullptr;
    QLabel *m_gameOptionsLabel = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    WindowFrame *m_frame = nullptr;
    QTimer *m_musicTimer = nullptr;
};

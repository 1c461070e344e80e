// SPDX-License-Identifier: GPL-3.0-or-later
// The tall map of Portugal with a red spot per stadium. A spot click asks for that stadium's
// window and makes the spot blink; the blink's timer runs only while a spot blinks.
#pragma once

#include "browse/StadiumSpots.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>

#include "ui/AnimationClock.h"

struct StadiumHandOver;
class PictureButton;
class WindowFrame;

class StadiumMapWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBlinkMs = 300;

    explicit StadiumMapWindow(StadiumHandOver &handOver, QWidget *parent = nullptr);
    ~StadiumMapWindow() override;

    // The window's fixed picture; black around the frame is cut away.
    static QImage mapPicture();

    // Paints every spot red, hides the close image and starts the blink of key's spot.
    void select(const QString &key);
    StadiumSpots::Colour spotColour(const QString &key) const;
    bool isBlinkTimerRunning() const { return m_blinkPending; }
    PictureButton *closeImage() const { return m_close; }
    PictureButton *spotButton(const QString &key) const;

Q_SIGNALS:
    // The hand-over's stadium is set to the clicked spot's key.
    void stadiumRequested();
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void blink();

    StadiumHandOver &m_handOver;
    WindowFrame *m_frame = nullptr;
    QImage m_picture;
    StadiumSpots m_spots;
    std::array<PictureButton *, StadiumSpots::kCount> m_spotButtons{};
    PictureButton *m_close = nullptr;
    std::unique_ptr<AnimationClock::Timer> m_blinkTimer;
    bool m_blinkPending = false;
};

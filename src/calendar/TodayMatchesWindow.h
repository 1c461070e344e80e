// SPDX-License-Identifier: GPL-3.0-or-later
// The matches of the day the last search found, on the main window's background and outline; a
// group match's stage is a link to the schedule.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>

struct TodayMatchesHandOver;
class AnimationPlayer;
class QLabel;
class WindowFrame;

class TodayMatchesWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kSize{498, 301};

    // Reads the members once, now, with the times shifted by diferencia hours. Its close image
    // empties the slots of the members, which must outlive the window.
    TodayMatchesWindow(TodayMatchesHandOver &members, int diferencia, const QImage &background,
                       QWidget *parent = nullptr);

    QString title() const;
    // Slot 1 to 4, as shown.
    QString timeText(int slot) const;

Q_SIGNALS:
    // A match's "Group Stage" link: the schedule of the group stage is wanted.
    void groupStageRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QPixmap decorativePicture();

    TodayMatchesHandOver &m_members;
    WindowFrame *m_frame = nullptr;
    QLabel *m_title = nullptr;
    std::array<QLabel *, 4> m_times{};
    AnimationPlayer *m_player = nullptr;
};

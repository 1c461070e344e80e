// SPDX-License-Identifier: GPL-3.0-or-later
// One stadium: title, description, the five matches played there, seats, owners, poster and
// movie, read once from its folder when the window is made. On the main window's background
// and outline.
#pragma once

#include "browse/StadiumSheet.h"

#include <QImage>
#include <QWidget>

#include <array>

struct StadiumHandOver;
class AnimationPlayer;
class QLabel;
class QTextEdit;
class WindowFrame;

class StadiumWindow : public QWidget
{
    Q_OBJECT

public:
    StadiumWindow(const StadiumHandOver &handOver, const QImage &background,
                  QWidget *parent = nullptr);

    const QString &stadium() const { return m_stadium; }
    // What the window shows.
    QString title() const;
    QString description() const;
    QString matchLine(int index) const;
    QString seats() const;
    QString owners() const;
    AnimationPlayer *movie() const { return m_movie; }

Q_SIGNALS:
    // The close image: the stadium and map windows go and the link banner comes back.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_stadium;
    WindowFrame *m_frame = nullptr;
    QLabel *m_title = nullptr;
    QTextEdit *m_description = nullptr;
    std::array<QLabel *, 5> m_matches{};
    QLabel *m_seats = nullptr;
    QLabel *m_owners = nullptr;
    AnimationPlayer *m_movie = nullptr;
};

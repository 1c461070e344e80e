// SPDX-License-Identifier: GPL-3.0-or-later
// The match ball, the logo and the mascot of the tournament: a picked item's movie and text.
#pragma once

#include <QImage>
#include <QWidget>

class AnimationPlayer;
class QComboBox;
class QTextEdit;
class WindowFrame;

class MemorabiliaWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens on the match ball, with nothing picked in the selector.
    explicit MemorabiliaWindow(const QImage &background, QWidget *parent = nullptr);

    QComboBox *selector() const { return m_selector; }
    AnimationPlayer *movie() const { return m_movie; }
    // The text as shown.
    QString itemText() const;

    // What a pick from the selector's list does; an entry without a key changes nothing.
    void pickItem(const QString &entry);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showItem(const QString &key);

    // The main window's picture widened to this window, with the movie's panel drawn on it:
    // what is painted and what the outline is taken from.
    QImage m_face;
    WindowFrame *m_frame = nullptr;
    QComboBox *m_selector = nullptr;
    QTextEdit *m_text = nullptr;
    AnimationPlayer *m_movie = nullptr;
};

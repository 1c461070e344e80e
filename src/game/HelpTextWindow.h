// SPDX-License-Identifier: GPL-3.0-or-later
// A titled help text from the "help" folder (the schedule's help, the credits), on the main
// window's background and outline.
#pragma once

#include <QImage>
#include <QWidget>

struct HelpTextHandOver;
class QLabel;
class QTextEdit;
class WindowFrame;

class HelpTextWindow : public QWidget
{
    Q_OBJECT

public:
    // Reads members.title and members.text once, now; a missing file leaves the box empty.
    HelpTextWindow(const HelpTextHandOver &members, const QImage &background,
                   QWidget *parent = nullptr);

    QString heading() const;
    // The text as read: lines joined with CR LF.
    const QString &helpText() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WindowFrame *m_frame = nullptr;
    QString m_text;
    QLabel *m_heading = nullptr;
    QTextEdit *m_textBox = nullptr;
};

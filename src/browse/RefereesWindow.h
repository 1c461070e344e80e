// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve referees of the tournament: a picked referee's name, the text of their folder and
// their photo, faded in over the one before.
#pragma once

#include <QImage>
#include <QWidget>

class PhotoCrossFade;
class QComboBox;
class QLabel;
class QTextEdit;
class WindowFrame;

class RefereesWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens on the first referee of the list.
    explicit RefereesWindow(const QImage &background, QWidget *parent = nullptr);

    QComboBox *selector() const { return m_selector; }
    QString refereeTitle() const;
    // The text as shown, lines ending in "\n".
    QString refereeText() const;
    PhotoCrossFade *photo() const { return m_photo; }

    // What a pick from the selector's list does.
    void pickReferee(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WindowFrame *m_frame = nullptr;
    QComboBox *m_selector = nullptr;
    QLabel *m_title = nullptr;
    QTextEdit *m_text = nullptr;
    PhotoCrossFade *m_photo = nullptr;
};

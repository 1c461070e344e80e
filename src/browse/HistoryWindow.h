// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven earlier championships: a picked edition's picture, its story and its results.
#pragma once

#include <QImage>
#include <QWidget>

class QComboBox;
class QLabel;
class QTextEdit;
class WindowFrame;

class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    // Opens on the first edition, "France 1960".
    explicit HistoryWindow(const QImage &background, QWidget *parent = nullptr);

    QComboBox *selector() const { return m_selector; }
    QString editionTitle() const;
    QLabel *picture() const { return m_picture; }
    // The texts as shown, lines ending in "\n".
    QString storyText() const;
    QString resultsText() const;

    // What a pick from the selector's list does.
    void pickEdition(const QString &edition);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    WindowFrame *m_frame = nullptr;
    QComboBox *m_selector = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_picture = nullptr;
    QTextEdit *m_story = nullptr;
    QTextEdit *m_results = nullptr;
};

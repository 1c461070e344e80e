// SPDX-License-Identifier: GPL-3.0-or-later
// The options the game is started with, on the main window's background and outline. Every pick
// is saved at once; there is nothing to confirm and nothing held by the window.
#pragma once

#include "game/GameOptionLists.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class WindowFrame;

class GameOptionsWindow : public QWidget
{
    Q_OBJECT

public:
    // Reads the stored options once, now.
    explicit GameOptionsWindow(const QImage &background, QWidget *parent = nullptr);

    QComboBox *list(GameOptionLists::List list) const { return m_lists.at(list); }
    QCheckBox *windowedBox() const { return m_windowed; }

    static QPixmap decorativePicture();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showStored(GameOptionLists::List list);
    void picked(GameOptionLists::List list, int index);
    void save(Setting setting, const QString &value);

    WindowFrame *m_frame = nullptr;
    QPixmap m_picture;
    std::array<QComboBox *, GameOptionLists::kListCount> m_lists{};
    QCheckBox *m_windowed = nullptr;
    bool m_saveFailureShown = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// A clickable picture: the menu images, the small pictures, the close image and the banner.
#pragma once

#include <QLabel>

class PictureButton : public QLabel
{
    Q_OBJECT

public:
    // A picture that cannot be loaded leaves the place empty; the button still clicks.
    explicit PictureButton(const QString &picturePath, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    // A thin frame around the picture, as the credits and close pictures have.
    void setBordered(bool bordered);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
    bool m_bordered = false;
};

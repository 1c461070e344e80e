// SPDX-License-Identifier: GPL-3.0-or-later
// A clickable picture, or a caption drawn as a link: the menu images, the small pictures, the
// close image and the banner. It is a button to the keyboard and to a screen reader (Tab reaches
// it, Space, Return or Enter presses it) and is named by its accessible name, else its tooltip,
// else its caption. It looks like a picture, not a push button: no bevel and no pressed look.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    // A picture that cannot be loaded leaves the place empty; the button still clicks.
    explicit PictureButton(const QString &picturePath, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }
    // A thin frame around the picture, as the credits and close pictures have.
    void setBordered(bool bordered);
    // Where the picture or caption sits in the button; centred unless set.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }

    // The name a screen reader gives it.
    QString buttonName() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_bordered = false;
    QString m_nameFromToolTip; // the accessible name the tooltip gave, while nobody set another
};

// SPDX-License-Identifier: GPL-3.0-or-later
// A 2 px ring around whichever of a window's boxes and lists has the keyboard focus, drawn on the
// window just outside the control. The style's ring inside a light box is lost where the ground
// around the box is the ring's own dark colour; one outside, in a colour of its own, is not.
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class FocusHalo : public QWidget
{
    Q_OBJECT

public:
    // On parent, the window (or panel) the controls lie on; colour must stand out from it.
    FocusHalo(QWidget *parent, const QColor &colour);

    void watch(QWidget *control);
    // The control the ring is around, or null.
    QWidget *around() const { return m_around; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focused);

    QColor m_colour;
    QList<QPointer<QWidget>> m_controls;
    QPointer<QWidget> m_around;
};

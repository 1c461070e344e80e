// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a two-colour linear gradient at any angle, one straight line per pixel step, and
// offers the colour blend it uses.
// Unused by any window yet, kept as a named helper of the kit beside clsTransForm (a ready tool).
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>

class QPaintDevice;
class QWidget;

class clsGradient
{
public:
    // Colours are packed red in the low byte, then green, then blue. A negative value whose
    // low 31 bits are below 25 names a system colour and is replaced by its current value.
    qint32 Color1() const { return m_color1; }
    void setColor1(qint32 colour) { m_color1 = resolveColour(colour); }
    qint32 Color2() const { return m_color2; }
    void setColor2(qint32 colour) { m_color2 = resolveColour(colour); }

    // Degrees counter-clockwise from the x axis, "up" at 90, kept in [0, 360). A value that is
    // not a number or infinite is ignored.
    float Angle() const { return m_angle; }
    void setAngle(float angle);

    // Paints the gradient as the window's background (kept across repaints), updates held
    // back meanwhile. False when the area is 1 x 1 pixel or less or painting failed (a warning
    // says why).
    bool Draw(QWidget *picObj);
    // The same into a picture or any other surface.
    bool Draw(QPaintDevice *picObj);

    // lSteps colours (at least 2) from lColor1 to lColor2 into laRetColors; returns how many.
    static int BlendColors(qint32 lColor1, qint32 lColor2, int lSteps, QList<qint32> &laRetColors);

    struct Line
    {
        QPoint from;
        QPoint to;
    };
    // The lines Draw paints for an area of this size, first colour first.
    QList<Line> lines(QSize area) const;

    static constexpr qint32 DefaultColor1 = 0xFFFFD0;
    static constexpr qint32 DefaultColor2 = 0x400000;
    static constexpr float DefaultAngle = 315.0f;

    static QColor toQColor(qint32 colour);
    static qint32 fromQColor(const QColor &colour);
    // The current value of Windows system colour index (0 to 24) from the application palette.
    static qint32 systemColour(int index);

private:
    static qint32 resolveColour(qint32 colour);

    qint32 m_color1 = DefaultColor1;
    qint32 m_color2 = DefaultColor2;
    float m_angle = DefaultAngle;
};

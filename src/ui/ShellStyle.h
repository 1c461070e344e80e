// SPDX-License-Identifier: GPL-3.0-or-later
// The program's widget style: the platform's own, except that the keyboard focus is shown as a
// 2 px ring on every control, and the arrows of the month calendar are Qt's built-in ones. The
// platform style asks the desktop's icon theme for them first, which on its first question reads
// the theme's whole index, and then finds the built-in pictures by asking every image plugin about
// them: some 6 ms of start-up on a plain X server.
#pragma once

#include <QProxyStyle>

class ShellStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ShellStyle(QStyle *base = nullptr);

    // Makes it the application's style, once; the platform style it wraps stays as it was.
    static void install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    QIcon m_left;
    QIcon m_right;
};

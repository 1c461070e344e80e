// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of bench_startup: an empty Qt Widgets window shown as the main window is shown
// (500 x 301, frameless, off the task bar) and nothing else, in a program of its own that links
// Qt Widgets alone, so that it loads what any small Widgets program loads.
#include "ui/DesktopHints.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(500, 301);
    DesktopHints::keepOffTaskbar(&window);
    window.show();
    return app.exec();
}

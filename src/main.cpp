// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HandOver.h"
#include "exchange/CommandLine.h"
#include "exchange/ExchangeCommand.h"
#include "shell/MainWindow.h"
#include "ui/AppFonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The terminal modes (--import-results, --export-...) do their work with no window and end.
    if (const CommandLine commandLine = CommandLine::parse(argc, argv);
        commandLine.mode() != CommandLine::Mode::Program)
        return ExchangeCommand::run(argc, argv, commandLine);

    AppFonts::startLoading();
    // No OpenGL here: the web window, the one part that wants it, is a program of its own
    // (calvento-web), and asking for a shared context would load the driver on every start.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvento 2004"));
    // Lets the desktop match the window to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.calvento2004.Calvento"));
    QApplication::setQuitOnLastWindowClosed(true);
    AppFonts::install();

    // Outlives every window, so what one window hands another survives either's closing.
    HandOver handOver;
    MainWindow window(handOver);
    window.show();
    return app.exec();
}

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
    // The web window's module brings Qt WebEngine in after the application exists; WebEngine
    // shares its OpenGL contexts, which can only be asked for before.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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

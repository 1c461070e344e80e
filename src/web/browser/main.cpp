// SPDX-License-Identifier: GPL-3.0-or-later
// calvento-web: the web window "Larkspur" as a program of its own. It alone links Qt WebEngine,
// whose Chromium asks for a shared OpenGL context before the application exists: inside the
// main program that would load the OpenGL driver on every start, for a window most starts never
// open. The main program starts it on the first "Web Sites" click (WebProgram).
//
//   calvento-web [--follow-stdin] [--] [address]
//
// The network's sites are read from the settings, as the main program reads them. With
// --follow-stdin the program ends when its standard input closes, and a line "raise" there brings
// the window to the front. It prints "shown" once the window is on screen.
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "ui/AppFonts.h"
#include "web/WebSites.h"
#include "web/browser/OpenerPipe.h"
#include "web/browser/WebWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// Chromium, inside WebEngine and not built with the sanitizer, frees some objects through a
// base class of another size; that is its own affair. ASAN_OPTIONS given at run time still add
// to this.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char *argv[])
{
    AppFonts::startLoading();
    WebWindow::prepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvento 2004"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.calvento2004.Calvento"));
    AppFonts::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Larkspur, the web window of Calvento 2004."));
    parser.addHelpOption();
    const QCommandLineOption followStdin(
        QStringLiteral("follow-stdin"),
        QStringLiteral("End when standard input closes; a line \"raise\" there brings the window "
                       "to the front."));
    parser.addOption(followStdin);
    parser.addPositionalArgument(QStringLiteral("address"),
                                 QStringLiteral("The page to open first; the scheme may be left "
                                                "out."));
    parser.process(app);
    if (parser.positionalArguments().size() > 1)
        parser.showHelp(2);

    WebHandOver handOver;
    handOver.greaturl = parser.positionalArguments().value(0);
    // Deletes itself when closed, which ends the program.
    QPointer<WebWindow> window = new WebWindow(handOver, WebSites::network(AppSettings()));

    if (parser.isSet(followStdin)) {
        auto *opener = new OpenerPipe(STDIN_FILENO, &app);
        QObject::connect(opener, &OpenerPipe::openerGone, &app, &QCoreApplication::quit);
        QObject::connect(opener, &OpenerPipe::raiseRequested, &app, [window] {
            if (!window)
                return;
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        });
    }

    window->show();
    // Told once the window has been shown, so an opener can tell a program that died on its
    // way up (a missing library) from one whose window the user closed.
    QTimer::singleShot(0, &app, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
    });
    const int status = app.exec();
    delete window;
    return status;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The task-bar hints as the X server holds them, on an X server of the test's own: a window
// kept off the task bar stays off it when its stacking is switched, which makes a new native
// window (the game launcher does it right after starting the game).
#include "XvfbServer.h"
#include "ui/DesktopHints.h"
#include "ui/clsTransForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The names of the atoms in the window's _NET_WM_STATE, as another client reads them. The
// QWindow names the native window in use; the widget's winId() may name one Qt replaced.
QList<QByteArray> netWmState(const QWidget &window)
{
    QList<QByteArray> names;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return names;
    }
    const char name[] = "_NET_WM_STATE";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_property_reply_t *property = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, xcb_window_t(window.windowHandle()->winId()),
                             atom->atom, XCB_ATOM_ATOM, 0, 64),
            nullptr);
        if (property) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(property));
            for (int i = 0; i < xcb_get_property_value_length(property) / 4; ++i) {
                xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(
                    connection, xcb_get_atom_name(connection, atoms[i]), nullptr);
                if (reply)
                    names.append(QByteArray(xcb_get_atom_name_name(reply),
                                            xcb_get_atom_name_name_length(reply)));
                std::free(reply);
            }
            std::free(property);
        }
    }
    std::free(atom);
    xcb_disconnect(connection);
    return names;
}

} // namespace

class tst_DesktopHints : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offTaskbarAcrossStackingSwitches();
};

// Catches a window that shows up in the task bar once its stacking is switched: the switch makes
// a new native window, which lost the hints set on the first.
void tst_DesktopHints::offTaskbarAcrossStackingSwitches()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("no X server of the test's own (Xvfb is not installed)");
    QWidget window;
    window.resize(120, 80);
    clsTransForm::setAlwaysOnTop(&window, true);
    DesktopHints::keepOffTaskbar(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(netWmState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"));

    for (const bool onTop : {false, true, false}) {
        clsTransForm::setAlwaysOnTop(&window, onTop);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QByteArray> state = netWmState(window);
        QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), state.join(' ').constData());
        QVERIFY2(state.contains("_NET_WM_STATE_SKIP_PAGER"), state.join(' ').constData());
        QCOMPARE(state.contains("_NET_WM_STATE_ABOVE"), onTop);
    }
}

int main(int argc, char **argv)
{
    // The hints are X11's: the test runs on an X server of its own whatever the environment
    // says, and skips without one.
    XvfbServer server;
    if (!XvfbServer::program().isEmpty() && server.start()) {
        qputenv("DISPLAY", server.display());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    tst_DesktopHints test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktophints.moc"

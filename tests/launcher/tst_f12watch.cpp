// SPDX-License-Identifier: GPL-3.0-or-later
// The watch against a real X server (our own Xvfb), typed at through XTest from a second client,
// as the game would be: its window focused, or the keyboard grabbed by it.
#include "XTypist.h"
#include "XvfbServer.h"
#include "launcher/F12Watch.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace XTypist;

constexpr xcb_keysym_t F12 = 0xffc9;
constexpr xcb_keysym_t F11 = 0xffc8;
constexpr xcb_keysym_t LetterA = 0x61;
constexpr xcb_keysym_t Escape = 0xff1b;

enum class Focus { Root, OtherWindow, OtherGrab };

} // namespace

class tst_F12Watch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void keys_data();
    void keys();
    void keyboardMappingChange();
    void serverGone();
    void noServer_data();
    void noServer();

private:
    bool serverMissing();
    // Everything the typing connection caused has reached the watch and been handled.
    void settle(F12Watch &watch)
    {
        sync(m_typist);
        watch.roundTrip();
    }

    XvfbServer m_server;
    xcb_connection_t *m_typist = nullptr;
    xcb_window_t m_root = XCB_NONE;
};

void tst_F12Watch::initTestCase()
{
    if (XvfbServer::program().isEmpty())
        return; // the tests that need a server skip one by one
    QVERIFY2(m_server.start(), "Xvfb is installed but did not start");
    m_typist = xcb_connect(m_server.display().constData(), nullptr);
    QVERIFY(!xcb_connection_has_error(m_typist));
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_typist, &xcb_test_id);
    QVERIFY2(xtest && xtest->present, "Xvfb offers no XTest");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_typist)).data->root;
}

void tst_F12Watch::cleanupTestCase()
{
    if (m_typist)
        xcb_disconnect(m_typist);
    m_server.stop();
}

bool tst_F12Watch::serverMissing()
{
    return !m_server.isRunning();
}

void tst_F12Watch::keys_data()
{
    QTest::addColumn<QList<xcb_keysym_t>>("typed");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<int>("presses");

    QTest::newRow("F12 tapped") << QList<xcb_keysym_t>{F12} << Focus::Root << 1;
    QTest::newRow("F11") << QList<xcb_keysym_t>{F11} << Focus::Root << 0;
    QTest::newRow("a") << QList<xcb_keysym_t>{LetterA} << Focus::Root << 0;
    QTest::newRow("F12 twice") << QList<xcb_keysym_t>{F12, F12} << Focus::Root << 2;
    QTest::newRow("F12 among other keys")
        << QList<xcb_keysym_t>{F11, LetterA, F12, Escape} << Focus::Root << 1;
    QTest::newRow("another client's window focused")
        << QList<xcb_keysym_t>{F12} << Focus::OtherWindow << 1;
    QTest::newRow("another client's window focused, F11")
        << QList<xcb_keysym_t>{F11} << Focus::OtherWindow << 0;
    QTest::newRow("keyboard grabbed by another client")
        << QList<xcb_keysym_t>{LetterA, F12} << Focus::OtherGrab << 1;
}

void tst_F12Watch::keys()
{
    if (serverMissing())
        QSKIP("Xvfb is not installed (Debian package xvfb): no X server to test against");
    QFETCH(QList<xcb_keysym_t>, typed);
    QFETCH(Focus, focus);
    QFETCH(int, presses);

    F12Watch watch(m_server.display());
    QVERIFY2(watch.isActive(), qPrintable(watch.error()));
    QVERIFY(watch.error().isEmpty());

    // The game's stand-in: a window of another client, focused or grabbing the keyboard.
    const xcb_window_t window = xcb_generate_id(m_typist);
    xcb_create_window(m_typist, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(m_typist, window);
    const auto cleanup = qScopeGuard([this, window] {
        xcb_ungrab_keyboard(m_typist, XCB_CURRENT_TIME);
        xcb_set_input_focus(m_typist, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                            XCB_CURRENT_TIME);
        xcb_destroy_window(m_typist, window);
        sync(m_typist);
    });
    if (focus == Focus::OtherWindow) {
        xcb_set_input_focus(m_typist, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        Reply focused(xcb_get_input_focus_reply(m_typist, xcb_get_input_focus(m_typist), nullptr));
        QVERIFY(focused);
        QCOMPARE(focused->focus, window);
    } else if (focus == Focus::OtherGrab) {
        Reply grab(
            xcb_grab_keyboard_reply(m_typist,
                                    xcb_grab_keyboard(m_typist, 0, window, XCB_CURRENT_TIME,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                    nullptr));
        QVERIFY(grab);
        QCOMPARE(grab->status, uint8_t(XCB_GRAB_STATUS_SUCCESS));
    }

    QSignalSpy spy(&watch, &F12Watch::pressed);
    for (const xcb_keysym_t keysym : typed) {
        const xcb_keycode_t keycode = keycodeOf(m_typist, keysym);
        QVERIFY2(keycode != 0, "key missing from Xvfb's keyboard");
        tap(m_typist, keycode);
    }
    xcb_flush(m_typist);
    // Through the event loop, as the launcher gets them; then nothing more may come.
    if (presses > 0)
        QTRY_COMPARE(spy.count(), presses);
    settle(watch);
    QCOMPARE(spy.count(), presses);
}

void tst_F12Watch::keyboardMappingChange()
{
    if (serverMissing())
        QSKIP("Xvfb is not installed (Debian package xvfb): no X server to test against");
    F12Watch watch(m_server.display());
    QVERIFY2(watch.isActive(), qPrintable(watch.error()));
    QSignalSpy spy(&watch, &F12Watch::pressed);

    // A key with no symbol yet becomes a second F12, as a layout switch may make one.
    const xcb_keycode_t spare = keycodeOf(m_typist, XCB_NO_SYMBOL);
    QVERIFY2(spare != 0, "Xvfb's keyboard has no free key");
    tap(m_typist, spare);
    settle(watch);
    QCOMPARE(spy.count(), 0);

    const auto restore = qScopeGuard([this, spare] {
        const xcb_keysym_t none = XCB_NO_SYMBOL;
        xcb_change_keyboard_mapping(m_typist, 1, spare, 1, &none);
        sync(m_typist);
    });
    xcb_change_keyboard_mapping(m_typist, 1, spare, 1, &F12);
    tap(m_typist, spare);
    xcb_flush(m_typist);
    QTRY_COMPARE(spy.count(), 1);
    settle(watch);
    QCOMPARE(spy.count(), 1);
}

void tst_F12Watch::serverGone()
{
    if (serverMissing())
        QSKIP("Xvfb is not installed (Debian package xvfb): no X server to test against");
    XvfbServer server;
    QVERIFY(server.start());
    F12Watch watch(server.display());
    QVERIFY2(watch.isActive(), qPrintable(watch.error()));

    server.stop();
    QTRY_VERIFY(!watch.isActive());
    QVERIFY(!watch.error().isEmpty());
    QSignalSpy spy(&watch, &F12Watch::pressed);
    watch.simulatePress();
    QCOMPARE(spy.count(), 1);
}

void tst_F12Watch::noServer_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::newRow("display with no server") << QByteArray(":4711");
    QTest::newRow("not a display name") << QByteArray("nowhere");
    // A Wayland session with no XWayland: DISPLAY is not set.
    QTest::newRow("DISPLAY unset") << QByteArray();
}

void tst_F12Watch::noServer()
{
    QFETCH(QByteArray, display);
    const QByteArray saved = qgetenv("DISPLAY");
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    const auto restore = qScopeGuard([&] {
        if (hadDisplay)
            qputenv("DISPLAY", saved);
    });
    if (display.isEmpty())
        qunsetenv("DISPLAY");

    F12Watch watch(display);
    QVERIFY(!watch.isActive());
    QVERIFY(!watch.error().isEmpty());
    QSignalSpy spy(&watch, &F12Watch::pressed);
    watch.simulatePress();
    QCOMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(tst_F12Watch)
#include "tst_f12watch.moc"

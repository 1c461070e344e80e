// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesktopHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef CALVENTO_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// All names are asked for before any answer is awaited: one round trip to the X server, not
// one per name.
template<std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t *connection, const char *const (&names)[N])
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    return atoms;
}

void skipTaskbar(xcb_window_t id)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!id || !x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const char *const names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                 "_NET_WM_STATE_SKIP_PAGER"};
    // Asked once: every window of the program's one connection uses the same atoms.
    static const std::array<xcb_atom_t, 3> found = internAtoms(connection, names);
    if (std::find(found.begin(), found.end(), xcb_atom_t(XCB_ATOM_NONE)) != found.end())
        return;
    const xcb_atom_t state = found[0];
    const xcb_atom_t atoms[] = {found[1], found[2]};
    // Qt merges a state set on the unmapped window into its own when it maps it.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, atoms);
    xcb_flush(connection);
}

// Qt makes the native window when the widget is first shown, and anew when a change of flags
// needs it: each new one gets the state before it is mapped.
class SkipTaskbarOnNewWindow : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange)
            skipTaskbar(xcb_window_t(static_cast<QWidget *>(watched)->internalWinId()));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace
#endif

void DesktopHints::keepOffTaskbar(QWidget *window)
{
#ifdef CALVENTO_HAVE_XCB
    if (!window || !window->isWindow() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    window->installEventFilter(new SkipTaskbarOnNewWindow(window));
    // Already made (by a caller that asked for its id): it will not be made again.
    skipTaskbar(xcb_window_t(window->internalWinId()));
#else
    Q_UNUSED(window);
#endif
}

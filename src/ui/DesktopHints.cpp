// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesktopHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef CALVENTO_HAVE_XCB
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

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

// Adds the atoms the window's state lacks, keeping those it has.
void addToState(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state,
                std::initializer_list<xcb_atom_t> wanted)
{
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *held = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        atoms.assign(held, held + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    for (const xcb_atom_t atom : wanted) {
        if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
            atoms.push_back(atom);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.data());
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return root;
}

// An EWMH window manager names its check window on the root.
bool windowManagerRuns(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t check)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && reply->type == XCB_ATOM_WINDOW && reply->value_len == 1;
    std::free(reply);
    return runs;
}

void apply(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const char *const names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                 "_NET_WM_STATE_SKIP_PAGER", "_NET_SUPPORTING_WM_CHECK"};
    const std::array<xcb_atom_t, 4> found = internAtoms(connection, names);
    if (std::find(found.begin(), found.end(), xcb_atom_t(XCB_ATOM_NONE)) != found.end())
        return;
    const auto [state, skipTaskbar, skipPager, check] = found;
    // Asked of the QWindow: Qt may replace the native window without telling the widget, whose
    // winId() then names the one destroyed. No native window yet: the filter below sets the
    // state when Qt makes one.
    QWindow *handle = window->windowHandle();
    if (!handle || !handle->handle())
        return;
    const auto id = xcb_window_t(handle->winId());
    if (!window->isVisible()) {
        // Qt merges a state set on the unmapped window into its own when it maps it.
        addToState(connection, id, state, {skipTaskbar, skipPager});
    } else {
        // A mapped window's state is the window manager's: it is asked, as EWMH has it.
        const xcb_window_t root = rootOf(connection, id);
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = state;
        event.data.data32[0] = 1; // _NET_WM_STATE_ADD
        event.data.data32[1] = skipTaskbar;
        event.data.data32[2] = skipPager;
        event.data.data32[3] = 1; // asked by an application
        xcb_send_event(connection, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&event));
        // With no window manager nobody answers, and the state is the window's own to write.
        if (!windowManagerRuns(connection, root, check))
            addToState(connection, id, state, {skipTaskbar, skipPager});
    }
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
            apply(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace
#endif

namespace {

const char *const kOffTaskbar = "calventoOffTaskbar";

} // namespace

void DesktopHints::keepOffTaskbar(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    window->setProperty(kOffTaskbar, true);
#ifdef CALVENTO_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    window->installEventFilter(new SkipTaskbarOnNewWindow(window));
    // Already made (by a caller that asked for its id): it will not be made again.
    apply(window);
#endif
}

void DesktopHints::reapply(QWidget *window)
{
#ifdef CALVENTO_HAVE_XCB
    if (window && window->property(kOffTaskbar).toBool())
        apply(window);
#else
    Q_UNUSED(window);
#endif
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What an X server says of its windows, for the tests that look at the program from outside:
// which windows a process has mapped, their children, their properties.
#pragma once

#include <QByteArray>
#include <QList>

#include <xcb/xcb.h>

namespace XWindows {

xcb_atom_t atom(xcb_connection_t *connection, const char *name);
// Bottom first: for the root without a window manager, the stacking order.
QList<xcb_window_t> children(xcb_connection_t *connection, xcb_window_t window);
// The property's bytes when it has the type (XCB_ATOM_ANY for any); empty when it has none.
QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type);
QList<xcb_atom_t> atoms(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name);
// The root's mapped children that process pid says are its own (_NET_WM_PID), bottom first.
QList<xcb_window_t> mappedWindowsOf(xcb_connection_t *connection, xcb_window_t root, qint64 pid);

} // namespace XWindows

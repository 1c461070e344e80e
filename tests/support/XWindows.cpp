// SPDX-License-Identifier: GPL-3.0-or-later
#include "XWindows.h"

#include <cstdlib>
#include <cstring>

namespace XWindows {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

QList<xcb_window_t> children(xcb_connection_t *connection, xcb_window_t window)
{
    QList<xcb_window_t> windows;
    xcb_query_tree_reply_t *tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        windows.append(children[i]);
    std::free(tree);
    return windows;
}

QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply) {
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return value;
}

QList<xcb_atom_t> atoms(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    const QByteArray value = property(connection, window, name, XCB_ATOM_ATOM);
    QList<xcb_atom_t> atoms(value.size() / qsizetype(sizeof(xcb_atom_t)));
    std::memcpy(atoms.data(), value.constData(), size_t(atoms.size()) * sizeof(xcb_atom_t));
    return atoms;
}

QList<xcb_window_t> mappedWindowsOf(xcb_connection_t *connection, xcb_window_t root, qint64 pid)
{
    const xcb_atom_t wmPid = atom(connection, "_NET_WM_PID");
    QList<xcb_window_t> found;
    for (const xcb_window_t window : children(connection, root)) {
        const QByteArray owner = property(connection, window, wmPid, XCB_ATOM_CARDINAL);
        quint32 ownerPid = 0;
        if (owner.size() != sizeof ownerPid)
            continue;
        std::memcpy(&ownerPid, owner.constData(), sizeof ownerPid);
        if (ownerPid != pid)
            continue;
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            found.append(window);
        std::free(attributes);
    }
    return found;
}

} // namespace XWindows

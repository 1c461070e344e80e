// SPDX-License-Identifier: GPL-3.0-or-later
// Types keys at an X server through XTest, as a user at the game's keyboard would.
#pragma once

#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace XTypist {

// An xcb reply, freed with the object.
template<typename T>
struct Reply : std::unique_ptr<T, decltype(&std::free)>
{
    explicit Reply(T *reply)
        : std::unique_ptr<T, decltype(&std::free)>(reply, &std::free)
    {
    }
};

// A round trip: the server has handled every request sent before.
void sync(xcb_connection_t *xcb);

QList<xcb_keysym_t> keysymColumn(xcb_connection_t *xcb);

// 0 when no key gives the symbol.
xcb_keycode_t keycodeOf(xcb_connection_t *xcb, xcb_keysym_t keysym);

// Press and release one after the other, nothing between: far shorter than any polling period.
void tap(xcb_connection_t *xcb, xcb_keycode_t keycode);

} // namespace XTypist

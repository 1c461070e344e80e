// SPDX-License-Identifier: GPL-3.0-or-later
#include "XTypist.h"

#include <xcb/xtest.h>

namespace XTypist {

// A round trip: the server has handled every request sent before.
void sync(xcb_connection_t *xcb)
{
    Reply reply(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr));
}

QList<xcb_keysym_t> keysymColumn(xcb_connection_t *xcb)
{
    const xcb_setup_t *setup = xcb_get_setup(xcb);
    Reply mapping(xcb_get_keyboard_mapping_reply(
        xcb,
        xcb_get_keyboard_mapping(xcb, setup->min_keycode,
                                 setup->max_keycode - setup->min_keycode + 1),
        nullptr));
    QList<xcb_keysym_t> column(setup->min_keycode, 0);
    if (!mapping)
        return column;
    const int perKey = mapping->keysyms_per_keycode;
    const int length = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int i = 0; perKey > 0 && i + perKey <= length; i += perKey)
        column.append(keysyms[i]);
    return column;
}

// 0 when no key gives the symbol.
xcb_keycode_t keycodeOf(xcb_connection_t *xcb, xcb_keysym_t keysym)
{
    const qsizetype keycode = keysymColumn(xcb).indexOf(keysym, xcb_get_setup(xcb)->min_keycode);
    return xcb_keycode_t(qMax(qsizetype(0), keycode));
}

// Press and release one after the other, nothing between: far shorter than any polling period.
void tap(xcb_connection_t *xcb, xcb_keycode_t keycode)
{
    xcb_test_fake_input(xcb, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(xcb, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

} // namespace XTypist

// SPDX-License-Identifier: GPL-3.0-or-later
// Window hints Qt offers no flag for.
#pragma once

class QWidget;

class DesktopHints
{
public:
    // Keeps an ordinary top-level window off the taskbar and the pager. Qt::Tool would do it,
    // but a tool window does not end the program when closed and stays above its siblings, so
    // the state is asked of the window manager directly (X11's _NET_WM_STATE_SKIP_TASKBAR),
    // each time the window gets its native window. Call before the window is first shown;
    // elsewhere than on X11 it does nothing. The window remembers it, for reapply().
    //
    // The window is never made native by asking for its id: that would make every sibling and
    // child native too, one X window per label, each costing the start-up round trips.
    static void keepOffTaskbar(QWidget *window);
    // Sets the hints again on a window that was kept off the taskbar: a change of its stacking
    // makes a new native window without them, and the widget is not told. On a hidden window
    // they are set for its next showing; a shown one asks the window manager (or, with none,
    // sets them itself).
    static void reapply(QWidget *window);
};

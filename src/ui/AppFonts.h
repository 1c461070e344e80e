// SPDX-License-Identifier: GPL-3.0-or-later
// The captions are drawn in Tahoma and Arial. Linux desktops rarely have either: Wine's Tahoma
// and Liberation Sans (Arial's metrics) take their place, so every caption fits where it is put.
#pragma once

#include <QFont>

class AppFonts
{
public:
    // Reads the system's font configuration on another thread, so that the work overlaps the
    // connection to the display. Call before the application object exists and call install()
    // right after it: until install() has waited for the thread, nothing may change the
    // environment.
    static void startLoading();

    // Registers the substitutes and makes Tahoma the application's font; safe to call more
    // than once.
    static void install();

    // Tahoma at a point size such as 8.25, optionally bold.
    static QFont tahoma(qreal pointSize, bool bold = false);
    static QFont arial(qreal pointSize, bool bold = false);
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a terminal mode of the command line: no window, no music, no display needed. Messages go to
// standard output, errors to standard error; the exit code is 0 on success, 1 when the work
// failed and 2 for a command line that asks for nothing usable.
#pragma once

#include "exchange/CommandLine.h"

#include <QTextStream>

class ExchangeCommand
{
public:
    // Makes the application object the mode needs (the Gui one, on the offscreen platform, for
    // the wall chart's fonts) and runs it.
    static int run(int argc, char *argv[], const CommandLine &commandLine);

    // The work itself, once an application object exists.
    static int execute(const CommandLine &commandLine, QTextStream &out, QTextStream &err);
};

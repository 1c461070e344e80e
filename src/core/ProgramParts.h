// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the program that are loaded or started only when they are wanted: the sound
// module (song decoders, sound server), the web window's program (Qt WebEngine) and the print module (Qt Print
// Support). Each would cost every start-up for what most starts never use. Installed and in the
// build tree alike they lie in <the executable's folder>/../lib/calvento2004, so tests and
// benchmarks built beside the program find them the same way.
#pragma once

#include <QString>

class ProgramParts
{
public:
    static QString folderFor(const QString &exeDir);
    // The running executable's; tests point it at a folder of their own.
    static QString folder();
    static void setFolder(const QString &folder);

    static QString soundModule();
    static QString webProgram();
    static QString printModule();
};

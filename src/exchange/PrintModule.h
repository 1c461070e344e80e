// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the print module (see PrintService.h) the first time something is printed. Once loaded
// it stays; a later load gives the same service.
#pragma once

#include "core/Result.h"

#include <QString>

class PrintService;

class PrintModule
{
public:
    // Where the program looks: among the program's parts (ProgramParts); tests point it
    // elsewhere.
    static QString path();
    static void setPath(const QString &path);

    // The module's service, or an error naming the file and the loader's reason.
    static Result<PrintService *> load(const QString &path);
};

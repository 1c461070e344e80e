// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the web window's module (see WebWindowFactory.h). Once loaded it stays for the life of
// the program; a later load of the same file gives the same factory.
#pragma once

#include "core/Result.h"

#include <QString>

class WebWindowFactory;

class WebModule
{
public:
    // Installed: <prefix>/lib/calvento2004/calvento_web.so; in the build tree
    // <the executable's folder>/plugins/calvento_web.so.
    static QString defaultPath();
    // The same for a program in exeDir.
    static QString defaultPathFor(const QString &exeDir);
    // Where the program looks; tests point it at the build's module or at nothing.
    static QString path();
    static void setPath(const QString &path);

    // The factory of the module at path, or an error naming the file and the loader's reason.
    static Result<WebWindowFactory *> load(const QString &path);
};

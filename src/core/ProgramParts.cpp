// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramParts.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString &overriddenFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString ProgramParts::folderFor(const QString &exeDir)
{
    return QDir::cleanPath(exeDir + QStringLiteral("/../lib/calvento2004"));
}

QString ProgramParts::folder()
{
    const QString &overridden = overriddenFolder();
    return overridden.isEmpty() ? folderFor(QCoreApplication::applicationDirPath()) : overridden;
}

void ProgramParts::setFolder(const QString &folder)
{
    overriddenFolder() = folder;
}

QString ProgramParts::soundModule()
{
    return folder() + QStringLiteral("/calvento_sound.so");
}

QString ProgramParts::webProgram()
{
    return folder() + QStringLiteral("/calvento-web");
}

QString ProgramParts::printModule()
{
    return folder() + QStringLiteral("/calvento_print.so");
}

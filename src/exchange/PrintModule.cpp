// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PrintModule.h"

#include "core/ProgramParts.h"
#include "exchange/PrintService.h"

#include <QPluginLoader>

namespace {

QString &overriddenPath()
{
    static QString path;
    return path;
}

} // namespace

QString PrintModule::path()
{
    return overriddenPath().isEmpty() ? ProgramParts::printModule() : overriddenPath();
}

void PrintModule::setPath(const QString &path)
{
    overriddenPath() = path;
}

Result<PrintService *> PrintModule::load(const QString &path)
{
    // Never unloaded: the dialog's classes must outlive any window that used them.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    if (!root) {
        return Result<PrintService *>::failure(
            QStringLiteral("The print module %1 could not be loaded: %2")
                .arg(path, loader.errorString()));
    }
    auto *service = qobject_cast<PrintService *>(root);
    if (!service) {
        return Result<PrintService *>::failure(
            QStringLiteral("%1 is not the print module.").arg(path));
    }
    return Result<PrintService *>::success(service);
}

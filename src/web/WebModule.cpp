// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebModule.h"

#include "web/WebWindowFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

QString &overriddenPath()
{
    static QString path;
    return path;
}

} // namespace

QString WebModule::defaultPath()
{
    return defaultPathFor(QCoreApplication::applicationDirPath());
}

QString WebModule::defaultPathFor(const QString &exeDir)
{
    // Installed, modules belong under lib/, not beside the program in bin/.
    const QString installed =
        QDir::cleanPath(exeDir + QStringLiteral("/../lib/calvento2004/calvento_web.so"));
    if (QFileInfo::exists(installed))
        return installed;
    return exeDir + QStringLiteral("/plugins/calvento_web.so");
}

QString WebModule::path()
{
    return overriddenPath().isEmpty() ? defaultPath() : overriddenPath();
}

void WebModule::setPath(const QString &path)
{
    overriddenPath() = path;
}

Result<WebWindowFactory *> WebModule::load(const QString &path)
{
    // Never unloaded: the windows it made may outlive the loader.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    if (!root) {
        return Result<WebWindowFactory *>::failure(
            QStringLiteral("The web window's module %1 could not be loaded: %2")
                .arg(path, loader.errorString()));
    }
    auto *factory = qobject_cast<WebWindowFactory *>(root);
    if (!factory) {
        return Result<WebWindowFactory *>::failure(
            QStringLiteral("%1 is not the web window's module.").arg(path));
    }
    return Result<WebWindowFactory *>::success(factory);
}

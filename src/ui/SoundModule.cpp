// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SoundModule.h"

#include "core/ProgramParts.h"

#include <QHash>
#include <QPluginLoader>

Result<SoundOutputFactory *> SoundModule::load(const QString &path)
{
    // Never unloaded: the outputs it made may outlive the loader.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    if (!root) {
        return Result<SoundOutputFactory *>::failure(
            QStringLiteral("The sound module %1 could not be loaded: %2")
                .arg(path, loader.errorString()));
    }
    auto *factory = qobject_cast<SoundOutputFactory *>(root);
    if (!factory) {
        return Result<SoundOutputFactory *>::failure(
            QStringLiteral("%1 is not the sound module.").arg(path));
    }
    return Result<SoundOutputFactory *>::success(factory);
}

std::unique_ptr<SoundOutput> SoundModule::createOutput(SoundOutput::Listener listener)
{
    // One attempt per path: a missing module is not looked for again at every song.
    static QHash<QString, SoundOutputFactory *> loaded;
    const QString path = ProgramParts::soundModule();
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        const Result<SoundOutputFactory *> module = load(path);
        if (!module)
            qWarning("%s; the songs play silently.", qPrintable(module.error()));
        found = loaded.insert(path, module ? module.value() : nullptr);
    }
    return found.value() ? found.value()->create(std::move(listener)) : nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Saves as another copy of the program would, for the tests that run several at once or kill one.
//
//   save_writer <data root or -> <settings file> <writer> <first> <count> <one|each>
//
// Save n (from <first>, <count> of them, 0 for no end) writes writerScores(n, writer) to each of
// writerResultFiles() below <data root>/data, then the value n under writerKey(); "each" gives
// every save a key of its own. A line "<file> <n>" follows every save that succeeded, flushed
// before the next one starts, so a killer knows what had been saved.
#include "WriterScores.h"

#include "core/SettingsStore.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void acknowledge(const QString &what, int save)
{
    std::printf("%s %d\n", qPrintable(what), save);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7)
        return 2;
    const QString dataRoot = args.at(1);
    SettingsStore store(args.at(2));
    const int writer = args.at(3).toInt();
    const int first = args.at(4).toInt();
    const int count = args.at(5).toInt();
    const bool keyPerSave = args.at(6) == u"each";
    std::optional<TournamentStorage> storage;
    if (dataRoot != u"-")
        storage.emplace(AppPaths(dataRoot));

    for (int save = first; count == 0 || save < first + count; ++save) {
        if (storage) {
            for (const QString &name : writerResultFiles()) {
                const Status saved = storage->writeResults(name, writerScores(save, writer));
                if (!saved) {
                    std::fprintf(stderr, "%s\n", qPrintable(saved.error()));
                    return 1;
                }
                acknowledge(name, save);
            }
        }
        const Status saved = store.save(QStringLiteral("CALVENTOAPP"), QStringLiteral("1/8"),
                                        writerKey(writer, save, keyPerSave), save);
        if (!saved) {
            std::fprintf(stderr, "%s\n", qPrintable(saved.error()));
            return 1;
        }
        acknowledge(QStringLiteral("settings"), save);
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Saves as another copy of the program would, for the tests that run several at once or kill one.
//
//   save_writer <data root or -> <settings file> <writer> <first> <count> <one|each>
//   save_writer <data root or -> <settings file> <writer> fork
//
// Save n (from <first>, <count> of them, 0 for no end) writes writerScores(n, writer) to each of
// writerResultFiles() below <data root>/data, then the value n under writerKey(); "each" gives
// every save a key of its own. A line "<file> <n>" follows every save that succeeded, flushed
// before the next one starts, so a killer knows what had been saved.
//
// With "fork", every line <first> read from standard input starts a child process saving from
// <first> with no end ("one" key), announced by "pid <pid>"; once it is gone (killed by the test),
// "gone" follows. Forking spares a start of the program per kill, slow under the sanitizers.
#include "WriterScores.h"

#include "core/SettingsStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void acknowledge(const QString &what, int save)
{
    std::printf("%s %d\n", qPrintable(what), save);
    std::fflush(stdout);
}

int saveFrom(const QString &dataRoot, const QString &settingsFile, int writer, int first, int count,
             bool keyPerSave)
{
    SettingsStore store(settingsFile);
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(4) == u"fork") {
        std::string line;
        while (std::getline(std::cin, line)) {
            const int first = std::stoi(line);
            std::fflush(stdout);
            const pid_t child = ::fork();
            if (child < 0)
                return 1;
            if (child == 0) {
                // Not left saving on its own when a failed test ends the writer.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                ::_exit(saveFrom(args.at(1), args.at(2), args.at(3).toInt(), first, 0, false));
            }
            std::printf("pid %d\n", int(child));
            std::fflush(stdout);
            int status = 0;
            ::waitpid(child, &status, 0);
            std::printf("gone\n");
            std::fflush(stdout);
        }
        return 0;
    }
    if (args.size() != 7)
        return 2;
    return saveFrom(args.at(1), args.at(2), args.at(3).toInt(), args.at(4).toInt(),
                    args.at(5).toInt(), args.at(6) == u"each");
}

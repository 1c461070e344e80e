// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/GameStart.h"

#include "core/AppSettings.h"
#include "game/WineRegistry.h"
#include "launcher/GameCommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Drive links are compared by their real targets, so the path is resolved too, up to the
// deepest folder that exists.
QString canonicalAsFarAsItExists(const QString &path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QString rest;
    while (QFileInfo(existing).canonicalFilePath().isEmpty() && existing != QStringLiteral("/")) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        rest.prepend(existing.mid(slash));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return canonical == QStringLiteral("/") ? (rest.isEmpty() ? canonical : rest)
                                            : canonical + rest;
}

} // namespace

GameStart::GameStart(QString winePrefix, QString gameFolder, QString wineProgram,
                     QProcessEnvironment environment)
    : m_prefix(std::move(winePrefix))
    , m_gameFolder(std::move(gameFolder))
    , m_wineProgram(std::move(wineProgram))
    , m_environment(std::move(environment))
{
}

GameStart GameStart::fromSettings(const AppSettings &settings)
{
    return GameStart(WineRegistry::defaultPrefix(), settings.get(Setting::GamePath),
                     settings.get(Setting::WineProgram));
}

QString GameStart::findWine() const
{
    const QString program = m_wineProgram.trimmed();
    if (program.isEmpty())
        return {};
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    // Only the PATH the game will be started with counts; an empty one finds nothing (Qt would
    // fall back to the program's own PATH).
    QStringList folders = m_environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'));
    folders.removeAll(QString());
    if (folders.isEmpty())
        return {};
    return QStandardPaths::findExecutable(program, folders);
}

QString GameStart::gameProgramIn(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString &file : files) {
        if (GameCommandLine::isProgramName(file))
            return dir.filePath(file);
    }
    return {};
}

QString GameStart::windowsPath(const QString &linuxPath) const
{
    const QString target = canonicalAsFarAsItExists(linuxPath);
    QString bestDrive;
    QString bestRoot;
    const QDir devices(m_prefix + QStringLiteral("/dosdevices"));
    const QStringList links =
        devices.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &link : links) {
        if (link.size() != 2 || !link.at(0).isLetter() || link.at(1) != QLatin1Char(':'))
            continue;
        const QString root = QFileInfo(devices.filePath(link)).canonicalFilePath();
        if (root.isEmpty() || root.size() <= bestRoot.size())
            continue;
        if (target == root ||
            target.startsWith(root == QStringLiteral("/") ? root : root + QLatin1Char('/'))) {
            bestDrive = link.toUpper();
            bestRoot = root;
        }
    }
    // Without the links, drive_c is still C: and Wine's default Z: is the root.
    if (bestDrive.isEmpty()) {
        const QString driveC = QFileInfo(m_prefix + QStringLiteral("/drive_c")).canonicalFilePath();
        if (!driveC.isEmpty() &&
            (target == driveC || target.startsWith(driveC + QLatin1Char('/')))) {
            bestDrive = QStringLiteral("C:");
            bestRoot = driveC;
        } else {
            bestDrive = QStringLiteral("Z:");
            bestRoot = QStringLiteral("/");
        }
    }
    QString rest = target.mid(bestRoot.size());
    if (!rest.startsWith(QLatin1Char('/')))
        rest.prepend(QLatin1Char('/'));
    return bestDrive + rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

Result<GameStartPlan> GameStart::plan(const GameCommandLine &commandLine) const
{
#ifdef Q_OS_WIN
    // At home the game needs no Wine: its own program, from its own folder.
    const QString game = gameProgramIn(m_gameFolder);
    if (game.isEmpty())
        return Result<GameStartPlan>::failure(
            QStringLiteral("The game cannot be started: %1 is missing.")
                .arg(QDir(m_gameFolder).filePath(GameCommandLine::programName())));
    GameStartPlan direct;
    direct.program = game;
    direct.arguments = commandLine.arguments();
    direct.environment = m_environment;
    direct.workingFolder = QFileInfo(game).absolutePath();
    return Result<GameStartPlan>::success(std::move(direct));
#else
    const QString wine = findWine();
    if (wine.isEmpty())
        return Result<GameStartPlan>::failure(
            m_wineProgram.contains(QLatin1Char('/'))
                ? QStringLiteral("The game cannot be started: \"%1\" is not a program.")
                      .arg(m_wineProgram)
                : QStringLiteral(
                      "The game cannot be started: \"%1\" was not found on PATH. Install "
                      "Wine or name its program in the settings.")
                      .arg(m_wineProgram));
    if (m_gameFolder.isEmpty())
        return Result<GameStartPlan>::failure(
            QStringLiteral("The game cannot be started: its folder is not known."));
    const QString game = gameProgramIn(m_gameFolder);
    if (game.isEmpty())
        return Result<GameStartPlan>::failure(
            QStringLiteral("The game cannot be started: %1 is missing.")
                .arg(QDir(m_gameFolder).filePath(GameCommandLine::programName())));

    GameStartPlan plan;
    plan.program = wine;
    plan.arguments = QStringList{windowsPath(game)} + commandLine.arguments();
    plan.environment = m_environment;
    plan.environment.insert(QStringLiteral("WINEPREFIX"), m_prefix);
    plan.workingFolder = QFileInfo(game).absolutePath();
    return Result<GameStartPlan>::success(std::move(plan));
#endif
}

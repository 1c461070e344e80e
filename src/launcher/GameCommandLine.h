// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments the football game reads to go straight into one fixture: the two teams, the
// stadium in its day or night version, the side and kits the user picked and the game options.
#pragma once

#include "core/HandOver.h"

#include <QString>
#include <QStringList>

class AppSettings;

// The game options as stored texts; the camera is the stored list position, not yet a code.
struct GameOptions
{
    QString camera = QStringLiteral("0");
    QString resolution = QStringLiteral("640x480x16");
    QString detail = QStringLiteral("0");
    QString level = QStringLiteral("0");
    QString half = QStringLiteral("2");
    QString windowed = QStringLiteral("0");

    static GameOptions fromSettings(const AppSettings &settings);
};

enum class GameSide { Home, Away };

class GameCommandLine
{
public:
    static const QString &programName(); // "Euro2004.exe"
    // The one rule for the game's file, whether found on disk or running: its name (the last
    // part of a Windows or Linux path) is "Euro2004.exe" in any letter case, as Windows names
    // files.
    static bool isProgramName(const QString &path);

    // A kit is the list position of its entry, -1 when the user typed into the list instead.
    GameCommandLine(const GameLauncherHandOver &fixture, GameSide side, int homeKit, int awayKit,
                    const GameOptions &options);

    // Everything after the program, one entry per argument, in the order the game expects.
    const QStringList &arguments() const { return m_arguments; }
    // The whole line as the game's own launcher would write it, for showing and logging:
    // gameFolder + "\Euro2004.exe" + the arguments joined by spaces.
    QString joined(const QString &gameFolder) const;

    // Empty for a name outside the sixteen teams, such as "Winner Group A".
    static QString teamIdentifier(const QString &team);
    // The night model, one higher (the day model) for a kick-off before 18 o'clock; an unknown
    // stadium gives "" at night and "1" by day.
    static QString stadiumModel(const QString &stadium, const QString &kickOffHour);
    // The leading whole number of the text, 0 when it starts with none.
    static int leadingHour(const QString &kickOffHour);
    // Camera list position 0..4 to the game's camera code; anything else gives "".
    static QString cameraCode(const QString &position);

private:
    QStringList m_arguments;
};

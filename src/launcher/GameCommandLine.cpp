// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/GameCommandLine.h"

#include "core/AppSettings.h"

#include <QHash>

GameOptions GameOptions::fromSettings(const AppSettings &settings)
{
    GameOptions options;
    options.camera = settings.get(Setting::Camera);
    options.resolution = settings.get(Setting::Resolution);
    options.detail = settings.get(Setting::Detail);
    options.level = settings.get(Setting::Level);
    options.half = settings.get(Setting::Half);
    options.windowed = settings.get(Setting::Windowed);
    return options;
}

const QString &GameCommandLine::programName()
{
    static const QString name = QStringLiteral("Euro2004.exe");
    return name;
}

bool GameCommandLine::isProgramName(const QString &path)
{
    const qsizetype slash = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return QStringView(path).mid(slash + 1).compare(programName(), Qt::CaseInsensitive) == 0;
}

GameCommandLine::GameCommandLine(const GameLauncherHandOver &fixture, GameSide side, int homeKit,
                                 int awayKit, const GameOptions &options)
{
    // The lone "-" is part of what the game expects before its key=value pairs.
    m_arguments = {
        QStringLiteral("-"),
        QStringLiteral("SIDE_SELECT=") +
            (side == GameSide::Home ? QStringLiteral("-h") : QStringLiteral("-a")),
        QStringLiteral("skip_fe=1"),
        QStringLiteral("windowed=") + options.windowed,
        QStringLiteral("EURO_SKIP_INTRO=1"),
        QStringLiteral("HOME_TEAM=") + teamIdentifier(fixture.WCEQUIPO1),
        QStringLiteral("AWAY_TEAM=") + teamIdentifier(fixture.WCEQUIPO2),
        QStringLiteral("STADIUM_MODEL=") + stadiumModel(fixture.WCStadium, fixture.WCTime),
        QStringLiteral("RESOLUTION=") + options.resolution,
        QStringLiteral("RENDER_QUALITY=") + options.detail,
        QStringLiteral("OPTIONS/HALF_LENGTH=") + options.half,
        QStringLiteral("OPTIONS/CAMERA=") + cameraCode(options.camera),
        QStringLiteral("OPTIONS/DIFFICULTY_LEVEL=") + options.level,
        QStringLiteral("HOME_KIT=") + QString::number(homeKit),
        QStringLiteral("AWAY_KIT=") + QString::number(awayKit),
    };
}

QString GameCommandLine::joined(const QString &gameFolder) const
{
    return gameFolder + QLatin1Char('\\') + programName() + QLatin1Char(' ') +
           m_arguments.join(QLatin1Char(' '));
}

QString GameCommandLine::teamIdentifier(const QString &team)
{
    static const QHash<QString, QString> identifiers = {
        {QStringLiteral("England"), QStringLiteral("1318")},
        {QStringLiteral("Bulgaria"), QStringLiteral("1327")},
        {QStringLiteral("France"), QStringLiteral("1335")},
        {QStringLiteral("Germany"), QStringLiteral("1337")},
        {QStringLiteral("Italy"), QStringLiteral("1343")},
        {QStringLiteral("Portugal"), QStringLiteral("1354")},
        {QStringLiteral("Russia"), QStringLiteral("1357")},
        {QStringLiteral("Spain"), QStringLiteral("1362")},
        {QStringLiteral("Sweden"), QStringLiteral("1363")},
        {QStringLiteral("Croatia"), QStringLiteral("1328")},
        {QStringLiteral("Denmark"), QStringLiteral("1331")},
        {QStringLiteral("Greece"), QStringLiteral("1338")},
        {QStringLiteral("Latvia"), QStringLiteral("1344")},
        {QStringLiteral("Netherlands"), QStringLiteral("105035")},
        {QStringLiteral("Czech Republic"), QStringLiteral("1330")},
        {QStringLiteral("Switzerland"), QStringLiteral("1364")},
    };
    return identifiers.value(team);
}

QString GameCommandLine::stadiumModel(const QString &stadium, const QString &kickOffHour)
{
    static const QHash<QString, int> nightModels = {
        {QStringLiteral("Aveiro"), 370},    {QStringLiteral("Braga"), 374},
        {QStringLiteral("Coimbra"), 378},   {QStringLiteral("Faro-Loulé"), 382},
        {QStringLiteral("Guimaraes"), 386}, {QStringLiteral("Leiria"), 390},
        {QStringLiteral("Alvalade"), 394},  {QStringLiteral("Luz"), 398},
        {QStringLiteral("Dragao"), 402},    {QStringLiteral("Bessa"), 406},
    };
    const auto night = nightModels.constFind(stadium);
    const bool day = leadingHour(kickOffHour) < 18;
    if (night == nightModels.constEnd())
        return day ? QStringLiteral("1") : QString();
    return QString::number(*night + (day ? 1 : 0));
}

int GameCommandLine::leadingHour(const QString &kickOffHour)
{
    const QString text = kickOffHour.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && digits < 9 && text.at(digits).isDigit() &&
           text.at(digits).unicode() < 128)
        ++digits;
    return digits == 0 ? 0 : text.left(digits).toInt();
}

QString GameCommandLine::cameraCode(const QString &position)
{
    static const QStringList codes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                                      QStringLiteral("7"), QStringLiteral("8")};
    bool ok = false;
    const int index = position.toInt(&ok);
    return ok && index >= 0 && index < codes.size() ? codes.at(index) : QString();
}

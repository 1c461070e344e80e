// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Catalogue.h"

#include <QHash>

const QStringList &Catalogue::teams()
{
    static const QStringList names = {
        QStringLiteral("Bulgaria"),       QStringLiteral("Croatia"),
        QStringLiteral("Czech Republic"), QStringLiteral("Denmark"),
        QStringLiteral("England"),        QStringLiteral("France"),
        QStringLiteral("Germany"),        QStringLiteral("Greece"),
        QStringLiteral("Italy"),          QStringLiteral("Latvia"),
        QStringLiteral("Netherlands"),    QStringLiteral("Portugal"),
        QStringLiteral("Russia"),         QStringLiteral("Spain"),
        QStringLiteral("Sweden"),         QStringLiteral("Switzerland")};
    return names;
}

bool Catalogue::isTeam(const QString &name)
{
    return teams().contains(name);
}

QString Catalogue::teamCode(const QString &team)
{
    return team.left(3).toUpper();
}

const QStringList &Catalogue::stadiums()
{
    static const QStringList names = {
        QStringLiteral("Aveiro"),    QStringLiteral("Braga"),
        QStringLiteral("Coimbra"),   QStringLiteral("Faro-Loul\u00e9"),
        QStringLiteral("Guimaraes"), QStringLiteral("Leiria"),
        QStringLiteral("Alvalade"),  QStringLiteral("Luz"),
        QStringLiteral("Dragao"),    QStringLiteral("Bessa")};
    return names;
}

bool Catalogue::isStadium(const QString &name)
{
    return stadiums().contains(name);
}

const QStringList &Catalogue::referees()
{
    static const QStringList names = {QStringLiteral("Pierluigi Collina"),
                                      QStringLiteral("Anders Frisk"),
                                      QStringLiteral("Terje Hauge"),
                                      QStringLiteral("Valentin Ivanov"),
                                      QStringLiteral("Manuel Mejuto Gonzalez"),
                                      QStringLiteral("Urs Meier"),
                                      QStringLiteral("Markus Merk"),
                                      QStringLiteral("Lubos Michel"),
                                      QStringLiteral("Kim Milton Nielsen"),
                                      QStringLiteral("Mike Riley"),
                                      QStringLiteral("Gilles Veissiere"),
                                      QStringLiteral("Lucilio Batista")};
    return names;
}

const QStringList &Catalogue::pastTournaments()
{
    static const QStringList names = {
        QStringLiteral("France 1960"),         QStringLiteral("Spain 1964"),
        QStringLiteral("Italy 1968"),          QStringLiteral("Belgium 1972"),
        QStringLiteral("Yugoslavia 1976"),     QStringLiteral("Italy 1980"),
        QStringLiteral("France 1984"),         QStringLiteral("Germany 1988"),
        QStringLiteral("Sweden 1992"),         QStringLiteral("England 1996"),
        QStringLiteral("Belgium-Holland 2000")};
    return names;
}

const StageInfo &Catalogue::stage(Stage stage)
{
    static const QHash<Stage, StageInfo> table = {
        {Stage::Group,
         {Stage::Group, QStringLiteral("group"), QStringLiteral("1/16"), QStringLiteral("Group "),
          QStringLiteral("-g.html"), 6}},
        {Stage::QuarterFinals,
         {Stage::QuarterFinals, QStringLiteral("4tos"), QStringLiteral("1/8"),
          QStringLiteral("Quarter-Finals"), QStringLiteral("-q.html"), 4}},
        {Stage::SemiFinals,
         {Stage::SemiFinals, QStringLiteral("semi"), QStringLiteral("semi"),
          QStringLiteral("Semifinals"), QStringLiteral("-s.html"), 2}},
        {Stage::Final,
         {Stage::Final, QStringLiteral("fina"), QStringLiteral("fina"), QStringLiteral("The Final"),
          QStringLiteral("-f.html"), 1}},
        {Stage::ThirdPlace,
         {Stage::ThirdPlace, QStringLiteral("3rd"), QString(), QString(), QString(), 1}},
    };
    return *table.find(stage);
}

const QList<QChar> &Catalogue::groupLetters()
{
    static const QList<QChar> letters = {u'a', u'b', u'c', u'd'};
    return letters;
}

QStringList Catalogue::groupStageListEntries()
{
    return {QStringLiteral("Group A"), QStringLiteral("Group B"), QStringLiteral("Group C"),
            QStringLiteral("Group D"), QStringLiteral("Final Stage")};
}

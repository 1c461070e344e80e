// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Venues.h"

#include <QHash>

QString Venue::text() const
{
    return city.isEmpty() ? stadium : stadium + QStringLiteral(", ") + city;
}

Venue Venues::of(const QString &stadium)
{
    static const QHash<QString, Venue> venues = {
        {QStringLiteral("Alvalade"),
         {QStringLiteral("Estádio José Alvalade"), QStringLiteral("Lisbon")}},
        {QStringLiteral("Aveiro"),
         {QStringLiteral("Estádio Municipal de Aveiro"), QStringLiteral("Aveiro")}},
        {QStringLiteral("Bessa"), {QStringLiteral("Estádio do Bessa"), QStringLiteral("Porto")}},
        {QStringLiteral("Braga"),
         {QStringLiteral("Estádio Municipal de Braga"), QStringLiteral("Braga")}},
        {QStringLiteral("Coimbra"),
         {QStringLiteral("Estádio Cidade de Coimbra"), QStringLiteral("Coimbra")}},
        {QStringLiteral("Dragao"), {QStringLiteral("Estádio do Dragão"), QStringLiteral("Porto")}},
        {QStringLiteral("Faro-Loulé"),
         {QStringLiteral("Estádio Algarve"), QStringLiteral("Faro/Loulé")}},
        {QStringLiteral("Guimaraes"),
         {QStringLiteral("Estádio D. Afonso Henriques"), QStringLiteral("Guimarães")}},
        {QStringLiteral("Leiria"),
         {QStringLiteral("Estádio Dr. Magalhães Pessoa"), QStringLiteral("Leiria")}},
        {QStringLiteral("Luz"), {QStringLiteral("Estádio da Luz"), QStringLiteral("Lisbon")}},
    };
    return venues.value(stadium, Venue{stadium, QString()});
}

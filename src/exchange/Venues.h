// SPDX-License-Identifier: GPL-3.0-or-later
// The full names and towns of the ten stadiums, for readers outside the program: the fixture
// files name a stadium by its short name ("Dragao"), which means little in a calendar.
#pragma once

#include <QString>

struct Venue
{
    QString stadium;      // "Estádio do Dragão"
    QString city;         // "Porto"
    QString text() const; // "Estádio do Dragão, Porto"
};

class Venues
{
public:
    // The short name itself, with no town, when it is none of the ten.
    static Venue of(const QString &stadium);
};

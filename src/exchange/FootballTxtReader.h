// SPDX-License-Identifier: GPL-3.0-or-later
// Reads Football.TXT, the plain-text match format of the openfootball project, into what its
// lines say: the title, the group definitions and every match with its round, date, score,
// extra time and penalty shoot-out. It knows the format, not the tournament: which teams and
// fixtures exist is FootballTxtMatcher's business.
//
// The format is written by hand, so the reader takes it as people write it: "#" comments also
// at a line's end, "▪" or "»" round headings (or a bare "Group A"), dates in several spellings
// that later lines inherit, "Portugal 1-2 Greece" as well as "Portugal v Greece 1-2", en dashes
// and colons in scores, details in parentheses or brackets ("(aet, 6-5 pen)", "[aet]"), venues
// after "@", and goal lists in parentheses that may run over several lines.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct FootballTxtDate
{
    int year = 0; // 0 when the file gives none
    int month = 0;
    int day = 0;
    bool operator==(const FootballTxtDate &) const = default;
};

struct FootballTxtScore
{
    int home = 0;
    int away = 0;
    bool operator==(const FootballTxtScore &) const = default;
};

struct FootballTxtGroup
{
    int line = 0;
    QString name;      // "Group A"
    QStringList teams; // the text runs after "|", as written
};

struct FootballTxtMatch
{
    int line = 0;
    QString round; // the last round heading above the line; empty when there is none
    std::optional<FootballTxtDate> date; // its own, or the last one above it
    QString time;                        // "19:45" as written on its own line; empty when none
    QString home;
    QString away;
    std::optional<FootballTxtScore> score;     // after extra time when there was some
    bool extraTime = false;                    // "aet", golden or silver goal
    std::optional<FootballTxtScore> penalties; // the shoot-out alone
    QString venue;                             // after "@", unchecked
};

struct FootballTxtDocument
{
    QString title; // the first "=" heading
    QList<FootballTxtGroup> groups;
    QList<FootballTxtMatch> matches;
};

class FootballTxtReader
{
public:
    // The largest score a match line may give; a shoot-out is counted on its own.
    static constexpr int kMaxScore = 99;

    struct Parsed
    {
        FootballTxtDocument document;
        int errorLine = 0; // 1-based; 0 when the fault belongs to no single line
        QString error;     // empty when the text was read whole
        bool ok() const { return error.isEmpty(); }
    };

    static Parsed parse(QStringView text);

    // A file's bytes as text: UTF-8, as openfootball writes it (a leading byte order mark
    // dropped); bytes that are no UTF-8 are read as Windows-1252, as older files were written.
    static QString decode(QByteArrayView bytes);
};

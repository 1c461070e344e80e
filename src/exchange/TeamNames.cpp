// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TeamNames.h"

#include "core/Catalogue.h"

#include <QHash>

#include <algorithm>

namespace {

// In words: "The Netherlands", "Czech Republic".
constexpr qsizetype kLongestName = 3;

QString folded(const QString &name)
{
    return name.simplified().toLower();
}

const QHash<QString, QString> &aliases()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("czechia"), QStringLiteral("Czech Republic")},
        {QStringLiteral("czech rep."), QStringLiteral("Czech Republic")},
        {QStringLiteral("czech rep"), QStringLiteral("Czech Republic")},
        {QStringLiteral("holland"), QStringLiteral("Netherlands")},
        {QStringLiteral("the netherlands"), QStringLiteral("Netherlands")},
    };
    return table;
}

} // namespace

QString TeamNames::resolve(const QString &name)
{
    const QString key = folded(name);
    for (const QString &team : Catalogue::teams()) {
        if (folded(team) == key)
            return team;
    }
    return aliases().value(key);
}

QStringList TeamNames::split(const QString &run)
{
    const QStringList words = run.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList teams;
    qsizetype at = 0;
    while (at < words.size()) {
        qsizetype taken = 0;
        for (qsizetype length = std::min<qsizetype>(kLongestName, words.size() - at); length > 0;
             --length) {
            const QString team = resolve(words.mid(at, length).join(u' '));
            if (!team.isEmpty()) {
                teams.append(team);
                taken = length;
                break;
            }
        }
        if (taken == 0)
            return {};
        at += taken;
    }
    return teams;
}

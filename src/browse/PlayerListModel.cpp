// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/PlayerListModel.h"

#include "browse/PlayerText.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

PlayerListModel::PlayerListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void PlayerListModel::setRoster(std::shared_ptr<const Roster> roster)
{
    if (roster == m_roster)
        return;
    m_roster = std::move(roster);
    QList<Entry> sorted;
    if (m_roster) {
        sorted.reserve(m_roster->players().size());
        for (const Player &player : m_roster->players())
            sorted.append(
                {player.name, searchKey(player.name), PlayerText::teamName(player.teamCode)});
    }
    // The C locale collates by code point, which puts every accented initial after "Z".
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stable, so equal names keep their file order.
    std::stable_sort(sorted.begin(), sorted.end(), [&collator](const Entry &a, const Entry &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    // The rows shown index the old names: they go with them.
    beginResetModel();
    m_sorted = std::move(sorted);
    m_rows.clear();
    endResetModel();
}

template<typename Keep>
void PlayerListModel::show(Keep keep)
{
    QList<int> rows;
    rows.reserve(m_sorted.size());
    for (int i = 0; i < int(m_sorted.size()); ++i) {
        if (keep(m_sorted[i]))
            rows.append(i);
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PlayerListModel::filterByTeam(const QString &teamName)
{
    if (teamName == kAllTeams)
        show([](const Entry &) { return true; });
    else
        show([&](const Entry &entry) { return entry.team == teamName; });
}

void PlayerListModel::search(const QString &text)
{
    const QString wanted = searchKey(text.trimmed());
    show([&](const Entry &entry) { return entry.key.contains(wanted); });
}

QString PlayerListModel::searchKey(const QString &text)
{
    // Decomposed, an accented letter is its base letter and marks; the marks are dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            continue;
        default:
            break;
        }
        // Letters that no decomposition takes apart.
        switch (c.toLower().unicode()) {
        case u'\u00f8': // ø
            key += u'o';
            break;
        case u'\u00e6': // æ
            key += QStringLiteral("ae");
            break;
        case u'\u0153': // œ
            key += QStringLiteral("oe");
            break;
        case u'\u00df': // ß
            key += QStringLiteral("ss");
            break;
        case u'\u00f0': // ð
        case u'\u0111': // đ
            key += u'd';
            break;
        case u'\u0142': // ł
            key += u'l';
            break;
        case u'\u00fe': // þ
            key += QStringLiteral("th");
            break;
        default:
            key += c;
        }
    }
    return key.toCaseFolded();
}

QString PlayerListModel::nameAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_sorted[m_rows[row]].name : QString();
}

const Player *PlayerListModel::firstNamed(const Roster &roster, const QString &name)
{
    for (const Player &player : roster.players()) {
        if (player.name == name)
            return &player;
    }
    return nullptr;
}

int PlayerListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlayerListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    return m_sorted[m_rows[index.row()]].name;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The player names of one roster snapshot, sorted as a reader sorts them (the user's language's
// collation, English where the system names none: "Štepán" among the S, not after "Zoran"), and
// the rows a team filter or a name search leaves. Sorting and folding happen once per snapshot;
// a filter or a keystroke only walks the sorted names, so a search stays quick on any roster
// size.
#pragma once

#include "browse/Roster.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <memory>

class PlayerListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr QStringView kAllTeams = u"All teams";

    explicit PlayerListModel(QObject *parent = nullptr);

    // Takes the roster as it is now; names are sorted again only for a new snapshot. The rows
    // shown stay as they were until the next filter or search.
    void setRoster(std::shared_ptr<const Roster> roster);

    // Every name, or those of one team by its display name ("All teams" lists all).
    void filterByTeam(const QString &teamName);
    // The names containing text, without regard to case or accents ("ostlund" finds "Östlund")
    // and to spaces around the text; an empty text lists all.
    void search(const QString &text);

    // A text as the search compares it: accents and case folded away.
    static QString searchKey(const QString &text);

    QString nameAt(int row) const;

    // The first player in file order with exactly that name (case counts); null when none has it.
    static const Player *firstNamed(const Roster &roster, const QString &name);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Entry
    {
        QString name;
        QString key; // searchKey(name)
        QString team;
    };

    template<typename Keep>
    void show(Keep keep);

    std::shared_ptr<const Roster> m_roster;
    QList<Entry> m_sorted;
    QList<int> m_rows; // indexes into m_sorted, in sorted order
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The names the zone database gives one zone. Places get renamed (Asia/Calcutta is now
// Asia/Kolkata) and Qt's table of Windows zones knows only some of the names, so a zone must be
// looked up under all of them. The database lists its other names as links.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TimeZoneAliases
{
public:
    // The machine's database: the first of the usual folders (TZDIR first) that exists.
    static const TimeZoneAliases &system();
    // Links from a zone folder: its zic source lists ("tzdata.zi", "backward") and its symbolic
    // links; then the renames Qt's table is known to predate, which hold even when the folder
    // says nothing.
    static TimeZoneAliases read(const QStringList &folders);

    // Link lines of zic's source: "Link Asia/Kolkata Asia/Calcutta", or "L ..." in tzdata.zi.
    void addLinkLines(QByteArrayView text);
    void addLink(const QByteArray &target, const QByteArray &link);

    // The zone a name stands for: a link's target, else the name itself.
    QByteArray target(const QByteArray &id) const;
    bool isLink(const QByteArray &id) const { return m_targets.contains(id); }
    // Every other name of the same zone: its target first, then the target's links in order.
    QList<QByteArray> othersOf(const QByteArray &id) const;
    qsizetype size() const { return m_targets.size(); }

private:
    void addSymbolicLinks(const QString &folder);

    QHash<QByteArray, QByteArray> m_targets;      // link -> target
    QHash<QByteArray, QList<QByteArray>> m_links; // target -> its links, sorted
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeZoneAliases.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Renames of places whose old name alone is in Qt 6.4's table of Windows zones.
const std::pair<const char *, const char *> kKnownRenames[] = {
    {"Asia/Kolkata", "Asia/Calcutta"},     {"Asia/Kathmandu", "Asia/Katmandu"},
    {"America/Nuuk", "America/Godthab"},   {"Europe/Kyiv", "Europe/Kiev"},
    {"Asia/Yangon", "Asia/Rangoon"},       {"Asia/Ho_Chi_Minh", "Asia/Saigon"},
    {"Atlantic/Faroe", "Atlantic/Faeroe"}, {"Pacific/Kanton", "Pacific/Enderbury"},
};

QStringList databaseFolders()
{
    QStringList folders;
    const QString tzdir = qEnvironmentVariable("TZDIR");
    if (!tzdir.isEmpty())
        folders << tzdir;
    folders << QStringLiteral("/usr/share/zoneinfo") << QStringLiteral("/usr/lib/zoneinfo")
            << QStringLiteral("/usr/share/lib/zoneinfo");
    return folders;
}

// zic takes any unambiguous start of a keyword: "L", "Li", ... "Link".
bool isLinkKeyword(QByteArrayView word)
{
    return !word.isEmpty() && QByteArrayView("link").startsWith(word.toByteArray().toLower());
}

bool isZoneName(QByteArrayView name)
{
    return !name.isEmpty() && !name.startsWith('/') && !name.contains("..");
}

} // namespace

const TimeZoneAliases &TimeZoneAliases::system()
{
    static const TimeZoneAliases aliases = read(databaseFolders());
    return aliases;
}

TimeZoneAliases TimeZoneAliases::read(const QStringList &folders)
{
    TimeZoneAliases aliases;
    const auto folder = std::find_if(folders.begin(), folders.end(),
                                     [](const QString &path) { return QFileInfo(path).isDir(); });
    if (folder != folders.end()) {
        bool listed = false;
        for (const char *list : {"tzdata.zi", "backward"}) {
            QFile file(QDir(*folder).filePath(QString::fromLatin1(list)));
            if (file.open(QIODevice::ReadOnly)) {
                aliases.addLinkLines(file.readAll());
                listed = true;
            }
        }
        // The lists name every link; walking the folder is for a database without them.
        if (!listed)
            aliases.addSymbolicLinks(*folder);
    }
    for (const auto &[target, link] : kKnownRenames) {
        if (!aliases.isLink(link))
            aliases.addLink(target, link);
    }
    return aliases;
}

void TimeZoneAliases::addLinkLines(QByteArrayView text)
{
    for (QByteArrayView line : QByteArray::fromRawData(text.data(), text.size()).split('\n')) {
        const qsizetype comment = line.indexOf('#');
        if (comment >= 0)
            line = line.first(comment);
        const QList<QByteArray> words = line.toByteArray().simplified().split(' ');
        if (words.size() == 3 && isLinkKeyword(words.at(0)))
            addLink(words.at(1), words.at(2));
    }
}

void TimeZoneAliases::addSymbolicLinks(const QString &folder)
{
    const QDir root(folder);
    const QString canonicalRoot = QFileInfo(folder).canonicalFilePath() + u'/';
    const auto addIfLink = [&](const QFileInfo &info) {
        const QString target = info.canonicalFilePath();
        // "localtime" points out of the database.
        if (info.isSymLink() && target.startsWith(canonicalRoot))
            addLink(target.mid(canonicalRoot.size()).toLatin1(),
                    root.relativeFilePath(info.filePath()).toLatin1());
    };
    const QFileInfoList top =
        root.entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : top) {
        if (!entry.isDir() || entry.isSymLink()) {
            addIfLink(entry);
            continue;
        }
        // posix/ and right/ repeat the whole database.
        if (entry.fileName() == u"posix" || entry.fileName() == u"right")
            continue;
        QDirIterator it(entry.filePath(), QDir::Files | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            addIfLink(it.fileInfo());
        }
    }
}

void TimeZoneAliases::addLink(const QByteArray &target, const QByteArray &link)
{
    if (!isZoneName(target) || !isZoneName(link) || target == link || m_targets.contains(link))
        return;
    m_targets.insert(link, target);
    QList<QByteArray> &links = m_links[target];
    links.insert(std::lower_bound(links.begin(), links.end(), link), link);
}

QByteArray TimeZoneAliases::target(const QByteArray &id) const
{
    // A link may name another link; a circle of them must not hang the lookup.
    QByteArray zone = id;
    for (int step = 0; step < 8 && m_targets.contains(zone); ++step)
        zone = m_targets.value(zone);
    return zone;
}

QList<QByteArray> TimeZoneAliases::othersOf(const QByteArray &id) const
{
    const QByteArray zone = target(id);
    QList<QByteArray> others;
    if (zone != id)
        others << zone;
    for (const QByteArray &link : m_links.value(zone)) {
        if (link != id)
            others << link;
    }
    return others;
}

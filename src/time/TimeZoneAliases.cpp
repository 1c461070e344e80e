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
        for (const char *list : {"tzdata.zi", "backward"}) {
            QFile file(QDir(*folder).filePath(QString::fromLatin1(list)));
            if (file.open(QIODevice::ReadOnly))
                aliases.addLinkLines(file.readAll());
        }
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
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isSymLink())
            continue;
        const QString link = root.relativeFilePath(info.filePath());
        // posix/ and right/ repeat the whole database; "localtime" points out of it.
        if (link.startsWith(u"posix/") || link.startsWith(u"right/"))
            continue;
        const QString target = info.canonicalFilePath();
        if (!target.startsWith(canonicalRoot))
            continue;
        addLink(target.mid(canonicalRoot.size()).toLatin1(), link.toLatin1());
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

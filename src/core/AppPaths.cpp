// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

std::optional<AppPaths> &currentPaths()
{
    static std::optional<AppPaths> paths;
    return paths;
}

// The entry of folder whose name equals name but for letter case, or an empty text.
QString caseInsensitiveEntry(const QString &folder, const QString &name)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

AppPaths::AppPaths(QString root)
    : m_root(std::move(root))
{
    while (m_root.size() > 1 && m_root.endsWith(u'/'))
        m_root.chop(1);
}

const AppPaths &AppPaths::current()
{
    std::optional<AppPaths> &paths = currentPaths();
    if (!paths)
        paths.emplace(QCoreApplication::applicationDirPath());
    return *paths;
}

void AppPaths::setCurrent(const QString &root)
{
    currentPaths().emplace(root);
}

bool AppPaths::isSafeComponent(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.isNull())
            return false;
    }
    return true;
}

QString AppPaths::resolve(const QStringList &components) const
{
    for (const QString &component : components) {
        if (!isSafeComponent(component))
            return {};
    }
    const QString direct = m_root + u'/' + components.join(u'/');
    if (QFileInfo::exists(direct))
        return direct;

    // Walk down, matching each missing component without regard to case.
    QString path = m_root;
    for (qsizetype i = 0; i < components.size(); ++i) {
        QString next = path + u'/' + components.at(i);
        if (!QFileInfo::exists(next)) {
            const QString entry = caseInsensitiveEntry(path, components.at(i));
            if (entry.isEmpty()) {
                // Missing: the rest is kept as asked, so writers can create it.
                QStringList rest = components.mid(i);
                return path + u'/' + rest.join(u'/');
            }
            next = path + u'/' + entry;
        }
        path = next;
    }
    return path;
}

QString AppPaths::dataFile(const QString &fileName) const
{
    return resolve({QStringLiteral("data"), fileName});
}

QString AppPaths::groupFixture(QChar group) const
{
    return dataFile(QStringLiteral("group") + group + QStringLiteral(".txt"));
}

QString AppPaths::groupResults(QChar group) const
{
    return dataFile(QStringLiteral("group") + group + QStringLiteral(".res"));
}

QString AppPaths::stageFixture(Stage stage) const
{
    return dataFile(Catalogue::stage(stage).fileStem + QStringLiteral(".txt"));
}

QString AppPaths::stageResults(Stage stage) const
{
    return dataFile(Catalogue::stage(stage).fileStem + QStringLiteral(".res"));
}

QString AppPaths::flag(const QString &team) const
{
    return resolve({QStringLiteral("banderas"), team + QStringLiteral(".gif")});
}

QString AppPaths::teamAnimation(const QString &team) const
{
    return resolve({QStringLiteral("teams"), team + QStringLiteral(".swf")});
}

QString AppPaths::teamFlagAnimation(const QString &team) const
{
    return resolve({QStringLiteral("teams"), team + QStringLiteral("flag.swf")});
}

QString AppPaths::teamText(const QString &team, const QString &fileName) const
{
    return resolve({QStringLiteral("teams"), team, fileName});
}

QString AppPaths::coachPhoto(const QString &code) const
{
    return resolve({QStringLiteral("coaches"), code + QStringLiteral(".jpg")});
}

QString AppPaths::playerPhoto(const QString &code, int number) const
{
    return resolve({QStringLiteral("players"),
                    code + u'-' + QString::number(number) + QStringLiteral(".jpg")});
}

QString AppPaths::stadiumFile(const QString &stadium, const QString &fileName) const
{
    return resolve({QStringLiteral("stadiums"), stadium, fileName});
}

QString AppPaths::refereeFile(const QString &referee, const QString &fileName) const
{
    return resolve({QStringLiteral("referees"), referee, fileName});
}

QString AppPaths::historyFile(const QString &edition, const QString &fileName) const
{
    return resolve({QStringLiteral("history"), edition, fileName});
}

QString AppPaths::stuffFile(const QString &fileName) const
{
    return resolve({QStringLiteral("stuff"), fileName});
}

QString AppPaths::reportFileName(const QString &home, const QString &away, Stage stage)
{
    return home.left(3) + u'-' + away.left(3) + Catalogue::stage(stage).reportSuffix;
}

QString AppPaths::report(const QString &home, const QString &away, Stage stage) const
{
    return reportFile(reportFileName(home, away, stage));
}

QString AppPaths::reportFile(const QString &fileName) const
{
    return resolve({QStringLiteral("results"), fileName});
}

QString AppPaths::helpText(const QString &name) const
{
    return resolve({QStringLiteral("help"), name + QStringLiteral(".txt")});
}

QString AppPaths::song(int number) const
{
    return resolve({QStringLiteral("song"), QStringLiteral("song%1.swf").arg(number)});
}

QString AppPaths::bannerAnimation() const
{
    return resolve({QStringLiteral("euro.swf")});
}

QString AppPaths::skin(const QString &name) const
{
    return resolve({QStringLiteral("skins"), name + QStringLiteral(".jpg")});
}

QString AppPaths::regionFile(const QString &fileName) const
{
    return resolve({fileName});
}

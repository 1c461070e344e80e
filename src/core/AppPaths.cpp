// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <optional>
#include <system_error>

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

// True when path's folder holds a file of path's name with any suffix.
bool hasStemSibling(const QString &path)
{
    const QFileInfo info(path);
    const QString stem = info.completeBaseName();
    const QStringList entries = info.dir().entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (QFileInfo(entry).completeBaseName().compare(stem, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

AppPaths::AppPaths(QString root)
    : m_root(withoutTrailingSlash(std::move(root)))
    , m_userRoot(m_root)
{
}

AppPaths::AppPaths(QString shippedRoot, QString userRoot)
    : m_root(withoutTrailingSlash(std::move(shippedRoot)))
    , m_userRoot(withoutTrailingSlash(std::move(userRoot)))
{
}

const AppPaths &AppPaths::current()
{
    std::optional<AppPaths> &paths = currentPaths();
    if (!paths) {
        paths.emplace(forExecutableFolder(QCoreApplication::applicationDirPath()));
        // Made on first start: outline caches are saved straight into it.
        if (paths->userRoot() != paths->root())
            QDir().mkpath(paths->userRoot());
    }
    return *paths;
}

AppPaths AppPaths::forExecutableFolder(const QString &exeDir)
{
    const QString shipped = QDir::cleanPath(exeDir + QStringLiteral("/../share/calvento2004"));
    if (QFileInfo(shipped).isDir())
        return AppPaths(shipped, userDataFolder());
    // The build tree keeps writing beside the executable, as developers expect.
    return AppPaths(exeDir);
}

QString AppPaths::userDataFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/calvento2004");
}

QStringList AppPaths::readRoots() const
{
    if (m_userRoot == m_root)
        return {m_root};
    return {m_userRoot, m_root};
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
    if (m_userRoot == m_root)
        return resolveIn(m_root, components);
    const QString own = resolveIn(m_userRoot, components);
    if (QFileInfo::exists(own))
        return own;
    const QString shipped = resolveIn(m_root, components);
    if (QFileInfo::exists(shipped))
        return shipped;
    // Movies are shipped converted, under their .swf name's stem: players look for the
    // converted file beside the path, so it has to point into the folder that holds one.
    if (components.last().endsWith(QLatin1String(".swf"), Qt::CaseInsensitive)) {
        for (const QString &path : {own, shipped}) {
            if (hasStemSibling(path))
                return path;
        }
    }
    return own;
}

QString AppPaths::writable(const QStringList &components) const
{
    for (const QString &component : components) {
        if (!isSafeComponent(component))
            return {};
    }
    return resolveIn(m_userRoot, components);
}

Result<QString> AppPaths::prepareWritable(const QStringList &components) const
{
    const QString path = writable(components);
    if (path.isEmpty()) {
        return Result<QString>::failure(
            QStringLiteral("Cannot write %1: not a name the program writes")
                .arg(components.join(u'/')));
    }
    if (m_userRoot != m_root) {
        // A read-only or full home must be told as such, not as the file's folder missing.
        std::error_code made;
        std::filesystem::create_directories(
            QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), made);
        if (made) {
            return Result<QString>::failure(QStringLiteral("Cannot write %1: %2")
                                                .arg(path, QString::fromStdString(made.message())));
        }
    }
    return Result<QString>::success(path);
}

QString AppPaths::resolveIn(const QString &root, const QStringList &components)
{
    const QString direct = root + u'/' + components.join(u'/');
    if (QFileInfo::exists(direct))
        return direct;

    // Walk down, matching each missing component without regard to case.
    QString path = root;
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

Result<QString> AppPaths::writableDataFile(const QString &fileName) const
{
    return prepareWritable({QStringLiteral("data"), fileName});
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "core/TournamentStorage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_AppPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void catalogue();
    void builtPaths_data();
    void builtPaths();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void lookalikeNamesStayInside_data();
    void lookalikeNamesStayInside();
    void appFolderLinksAreFollowed();
    void caseInsensitiveFallback();
    void nonAsciiNames();
    void layoutOfTheExecutable_data();
    void layoutOfTheExecutable();
    void readFallsBackToShipped_data();
    void readFallsBackToShipped();
    void convertedMovieIsFoundWhereItLives_data();
    void convertedMovieIsFoundWhereItLives();
    void writeGoesToUserFolderAndIsReadBackFirst();
    void twoUsersKeepSeparateResults();
    void unsafeNamesNeverLeaveEitherRoot_data();
    void unsafeNamesNeverLeaveEitherRoot();
    void readOnlyShippedFolderIsNeverWritten();

private:
    void touch(const QString &relative);
    static void touchAt(const QString &path);
    static QMap<QString, QByteArray> snapshot(const QString &folder);
    QTemporaryDir m_dir;
    std::optional<AppPaths> m_paths;
};

void tst_AppPaths::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_paths.emplace(m_dir.path() + QStringLiteral("/"));
}

void tst_AppPaths::touch(const QString &relative)
{
    const QString path = m_dir.filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The codes key rosters and photos; the stage table keys files, sections and reports.
void tst_AppPaths::catalogue()
{
    QCOMPARE(Catalogue::teams().size(), 16);
    QCOMPARE(Catalogue::stadiums().size(), 10);
    QCOMPARE(Catalogue::teamCode(QStringLiteral("Czech Republic")), QStringLiteral("CZE"));
    QCOMPARE(Catalogue::teamCode(QStringLiteral("Netherlands")), QStringLiteral("NET"));
    QVERIFY(Catalogue::isStadium(QStringLiteral("Faro-Loul\u00e9")));
    QVERIFY(!Catalogue::isTeam(QStringLiteral("czech republic")));
    QCOMPARE(Catalogue::stage(Stage::QuarterFinals).section, QStringLiteral("1/8"));
    QCOMPARE(Catalogue::stage(Stage::Group).section, QStringLiteral("1/16"));
    QCOMPARE(Catalogue::stage(Stage::Final).heading, QStringLiteral("The Final"));
}

void tst_AppPaths::builtPaths_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("relative");
    const AppPaths p(QStringLiteral("/app"));

    QTest::newRow("flag with a space") << p.flag("Czech Republic") << "banderas/Czech Republic.gif";
    QTest::newRow("flag animation without separator")
        << p.teamFlagAnimation("Portugal") << "teams/Portugalflag.swf";
    QTest::newRow("team text") << p.teamText("Spain", "road.txt") << "teams/Spain/road.txt";
    QTest::newRow("player photo") << p.playerPhoto("POR", 7) << "players/POR-7.jpg";
    QTest::newRow("coach photo") << p.coachPhoto("GRE") << "coaches/GRE.jpg";
    QTest::newRow("group report keeps case")
        << p.report("Portugal", "Greece", Stage::Group) << "results/Por-Gre-g.html";
    QTest::newRow("final report") << p.report("Portugal", "Greece", Stage::Final)
                                  << "results/Por-Gre-f.html";
    QTest::newRow("group results") << p.groupResults(u'c') << "data/groupc.res";
    QTest::newRow("quarter fixtures") << p.stageFixture(Stage::QuarterFinals) << "data/4tos.txt";
    QTest::newRow("third place") << p.stageResults(Stage::ThirdPlace) << "data/3rd.res";
    QTest::newRow("stadium poster")
        << p.stadiumFile("Luz", "poster.gif") << "stadiums/Luz/poster.gif";
    QTest::newRow("song") << p.song(2) << "song/song2.swf";
    QTest::newRow("help") << p.helpText("credits") << "help/credits.txt";
    QTest::newRow("region") << p.regionFile("FormShapefr.shp") << "FormShapefr.shp";
}

void tst_AppPaths::builtPaths()
{
    QFETCH(QString, built);
    QFETCH(QString, relative);
    QCOMPARE(built, QStringLiteral("/app/") + relative);
}

void tst_AppPaths::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("current") << QStringLiteral(".");
    QTest::newRow("parent then name") << QStringLiteral("../x");
    QTest::newRow("climbs out") << QStringLiteral("../../etc/passwd");
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd");
    QTest::newRow("subfolder") << QStringLiteral("a/b");
    QTest::newRow("backslash") << QStringLiteral("..\\..\\x");
    QTest::newRow("drive letter") << QStringLiteral("C:\\x");
    QTest::newRow("encoded parent, then a separator") << QStringLiteral("%2e%2e/x");
    QTest::newRow("nul") << QStringLiteral("Spain") + QChar(0) + QStringLiteral("x");
    QTest::newRow("empty") << QString();
}

// A name from a data file or a downloaded report (a report's file name, its referee, a
// fixture's stadium or team, a skin) must never reach outside the App path.
void tst_AppPaths::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    const AppPaths &p = *m_paths;
    const QString luz = QStringLiteral("Luz");
    const QString photo = QStringLiteral("photo.jpg");
    // A report's file name takes three characters of each team.
    const QString reportPart = name.left(3);
    const QStringList reports = {
        p.report(name, QStringLiteral("Greece"), Stage::Group),
        p.report(QStringLiteral("Portugal"), name, Stage::Final),
    };
    const QStringList built = {
        p.reportFile(name),
        p.stadiumFile(name, photo),
        p.stadiumFile(luz, name),
        p.refereeFile(name, photo),
        p.refereeFile(luz, name),
        p.skin(name),
        p.flag(name),
        p.teamText(name, photo),
        p.teamText(luz, name),
        p.teamAnimation(name),
        p.teamFlagAnimation(name),
        p.coachPhoto(name),
        p.playerPhoto(name, 7),
        p.historyFile(name, photo),
        p.stuffFile(name),
        p.helpText(name),
        p.dataFile(name),
        p.regionFile(name),
        p.writableDataFile(name).ok() ? p.writableDataFile(name).value() : QString(),
    };
    // A name with a separator or a NUL is refused outright. Others may still make a harmless
    // file name once a suffix is added ("..jpg", or "..-Gre-g.html" from a report's three
    // characters of each team): that name stays in its folder.
    const auto unsafe = [](const QString &text) {
        return text.contains(u'/') || text.contains(u'\\') || text.contains(QChar(0));
    };
    const QString root = m_dir.path() + u'/';
    for (qsizetype i = 0; i < built.size() + reports.size(); ++i) {
        const bool report = i >= built.size();
        const QString &path = report ? reports.at(i - built.size()) : built.at(i);
        const QString what = QString::number(i) + u' ' + path;
        if (unsafe(report ? reportPart : name) || path.isEmpty()) {
            QVERIFY2(path.isEmpty(), qPrintable(what));
            continue;
        }
        QVERIFY2(path.startsWith(root) && QDir::cleanPath(path) == path, qPrintable(what));
    }
    if (!name.isEmpty())
        QVERIFY(m_paths->report(name, QStringLiteral("/x"), Stage::Group).isEmpty());
    QVERIFY(m_paths->teamText(name, QStringLiteral("texto.txt")).isEmpty());
    QVERIFY(m_paths->refereeFile(name, QStringLiteral("photo.jpg")).isEmpty());
}

// Names that only look unsafe are ordinary file names inside their folder.
void tst_AppPaths::lookalikeNamesStayInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("encoded parent") << QStringLiteral("%2e%2e");
    QTest::newRow("three dots") << QStringLiteral("...");
    QTest::newRow("colon") << QStringLiteral("C:x");
    QTest::newRow("leading dots") << QStringLiteral("..x");
}

void tst_AppPaths::lookalikeNamesStayInside()
{
    QFETCH(QString, name);
    QCOMPARE(m_paths->skin(name),
             m_dir.filePath(QStringLiteral("skins/") + name + QStringLiteral(".jpg")));
    QCOMPARE(m_paths->refereeFile(name, QStringLiteral("photo.jpg")),
             m_dir.filePath(QStringLiteral("referees/") + name + QStringLiteral("/photo.jpg")));
}

// The App folder's own symbolic links are the install's business and are followed: a content
// tree linked in from elsewhere keeps working. A name from a file picks an entry of a folder
// and nothing more, so it can reach only what the install itself links to.
void tst_AppPaths::appFolderLinksAreFollowed()
{
    QTemporaryDir outer;
    const QString content = outer.filePath(QStringLiteral("content"));
    const QString app = outer.filePath(QStringLiteral("app"));
    touchAt(content + QStringLiteral("/stadiums/Luz/poster.gif"));
    touchAt(outer.filePath(QStringLiteral("secret/photo.jpg")));
    QVERIFY(QDir().mkpath(app + QStringLiteral("/referees")));
    QVERIFY(QFile::link(content + QStringLiteral("/stadiums"), app + QStringLiteral("/stadiums")));
    QVERIFY(QFile::link(outer.filePath(QStringLiteral("secret")),
                        app + QStringLiteral("/referees/Linked")));
    const AppPaths paths(app);

    const QString poster = paths.stadiumFile(QStringLiteral("luz"), QStringLiteral("POSTER.gif"));
    QCOMPARE(poster, app + QStringLiteral("/stadiums/Luz/poster.gif"));
    QVERIFY(QFile::exists(poster));
    QCOMPARE(paths.refereeFile(QStringLiteral("Linked"), QStringLiteral("photo.jpg")),
             app + QStringLiteral("/referees/Linked/photo.jpg"));
    // Climbing out of the link is still refused.
    QVERIFY(paths.stadiumFile(QStringLiteral(".."), QStringLiteral("secret")).isEmpty());
    QVERIFY(paths.refereeFile(QStringLiteral("Linked/../.."), QStringLiteral("x")).isEmpty());
}

// Content authored on a case-blind file system: the other case is found, folder by folder.
void tst_AppPaths::caseInsensitiveFallback()
{
    touch(QStringLiteral("results/por-gre-g.HTML"));
    touch(QStringLiteral("Teams/SPAIN/Texto.TXT"));
    QCOMPARE(m_paths->report(QStringLiteral("Portugal"), QStringLiteral("Greece"), Stage::Group),
             m_dir.filePath(QStringLiteral("results/por-gre-g.HTML")));
    QCOMPARE(m_paths->teamText(QStringLiteral("Spain"), QStringLiteral("texto.txt")),
             m_dir.filePath(QStringLiteral("Teams/SPAIN/Texto.TXT")));
    // A file that is not there keeps the name asked for, below the folders that were found.
    QCOMPARE(m_paths->teamText(QStringLiteral("Spain"), QStringLiteral("road.txt")),
             m_dir.filePath(QStringLiteral("Teams/SPAIN/road.txt")));
}

void tst_AppPaths::nonAsciiNames()
{
    touch(QStringLiteral("stadiums/Faro-Loul\u00e9/texto.txt"));
    const QString path =
        m_paths->stadiumFile(QStringLiteral("Faro-Loul\u00e9"), QStringLiteral("texto.txt"));
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::encodeName(path).contains("Faro-Loul\xc3\xa9"));
}

void tst_AppPaths::touchAt(const QString &path)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Every file below folder with a hash of its bytes.
QMap<QString, QByteArray> tst_AppPaths::snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

void tst_AppPaths::layoutOfTheExecutable_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed under a prefix") << true;
    QTest::newRow("build tree") << false;
}

// Installed, content is read from the prefix and writes go to $XDG_DATA_HOME/calvento2004; the
// build tree keeps one folder for both.
void tst_AppPaths::layoutOfTheExecutable()
{
    QFETCH(bool, installed);
    QTemporaryDir prefix;
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    if (installed)
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("share/calvento2004"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const AppPaths paths = AppPaths::forExecutableFolder(bin);
    if (installed) {
        QCOMPARE(paths.root(), prefix.filePath(QStringLiteral("share/calvento2004")));
        QCOMPARE(paths.userRoot(), home.filePath(QStringLiteral("calvento2004")));
        QCOMPARE(paths.readRoots(), QStringList({paths.userRoot(), paths.root()}));
    } else {
        QCOMPARE(paths.root(), bin);
        QCOMPARE(paths.userRoot(), bin);
    }
}

void tst_AppPaths::readFallsBackToShipped_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("results") << QStringLiteral("data/groupa.res");
    QTest::newRow("region outline") << QStringLiteral("FormShapefr.shp");
    QTest::newRow("match report") << QStringLiteral("results/Por-Gre-g.html");
}

// A file only shipped is read from the prefix; once the user has his own, his is read.
void tst_AppPaths::readFallsBackToShipped()
{
    QFETCH(QString, relative);
    QTemporaryDir shipped;
    QTemporaryDir user;
    const AppPaths paths(shipped.path(), user.path());
    const QStringList components = relative.split(u'/');

    QCOMPARE(paths.resolve(components), user.filePath(relative));
    touchAt(shipped.filePath(relative));
    QCOMPARE(paths.resolve(components), shipped.filePath(relative));
    QCOMPARE(paths.writable(components), user.filePath(relative));
    touchAt(user.filePath(relative));
    QCOMPARE(paths.resolve(components), user.filePath(relative));
}

void tst_AppPaths::convertedMovieIsFoundWhereItLives_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("shippedFile");
    QTest::addColumn<QString>("userFile");
    QTest::addColumn<QString>("expectedRoot");
    QTest::newRow("banner, shipped as GIF") << "euro.swf"
                                            << "euro.gif"
                                            << ""
                                            << "shipped";
    QTest::newRow("song, shipped as Ogg") << "song/song1.swf"
                                          << "song/song1.ogg"
                                          << ""
                                          << "shipped";
    QTest::newRow("other case") << "teams/bulgaria.swf"
                                << "Teams/Bulgaria.gif"
                                << ""
                                << "shipped";
    QTest::newRow("user's own conversion first") << "euro.swf"
                                                 << "euro.gif"
                                                 << "euro.webp"
                                                 << "user";
    QTest::newRow("converted nowhere") << "song/song9.swf"
                                       << "song/song1.ogg"
                                       << ""
                                       << "user";
    QTest::newRow("another stem only") << "euro.swf"
                                       << "europe.gif"
                                       << ""
                                       << "user";
}

// Installed, the user's folder starts empty: a movie must still lead to the shipped conversion.
void tst_AppPaths::convertedMovieIsFoundWhereItLives()
{
    QFETCH(QString, requested);
    QFETCH(QString, shippedFile);
    QFETCH(QString, userFile);
    QFETCH(QString, expectedRoot);
    QTemporaryDir shipped;
    QTemporaryDir user;
    touchAt(shipped.filePath(shippedFile));
    if (!userFile.isEmpty())
        touchAt(user.filePath(userFile));
    const AppPaths paths(shipped.path(), user.path());

    const QString found = paths.resolve(requested.split(u'/'));
    const QString root = expectedRoot == QLatin1String("shipped") ? shipped.path() : user.path();
    QCOMPARE(QFileInfo(found).absolutePath().toLower(),
             QFileInfo(root + u'/' + requested).absolutePath().toLower());
    QCOMPARE(QFileInfo(found).fileName().toLower(), QFileInfo(requested).fileName());
}

void tst_AppPaths::writeGoesToUserFolderAndIsReadBackFirst()
{
    QTemporaryDir shipped;
    QTemporaryDir user;
    const QString name = TournamentStorage::groupResultsName(u'a');
    const QList<ScorePair> shippedScores(6, ScorePair::unplayed());
    QVERIFY(QDir(shipped.path()).mkdir(QStringLiteral("data")));
    QVERIFY(TournamentStorage(AppPaths(shipped.path())).writeResults(name, shippedScores));

    // The user folder does not exist yet: the first write makes it.
    const QString userRoot = user.filePath(QStringLiteral("calvento2004"));
    const TournamentStorage storage{AppPaths(shipped.path(), userRoot)};
    QCOMPARE(storage.readResults(name, 6).value(), shippedScores);

    QList<ScorePair> played = shippedScores;
    played[0] = {QStringLiteral("1"), QStringLiteral("2")};
    QVERIFY(storage.writeResults(name, played));
    QVERIFY(QFile::exists(userRoot + QStringLiteral("/data/") + name));
    QCOMPARE(storage.readResults(name, 6).value(), played);
    QCOMPARE(TournamentStorage(AppPaths(shipped.path())).readResults(name, 6).value(),
             shippedScores);
}

// Two users of one installed copy, told apart by XDG_DATA_HOME.
void tst_AppPaths::twoUsersKeepSeparateResults()
{
    QTemporaryDir prefix;
    QTemporaryDir homeA;
    QTemporaryDir homeB;
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    const QString shipped = prefix.filePath(QStringLiteral("share/calvento2004"));
    QVERIFY(QDir().mkpath(shipped + QStringLiteral("/data")));
    const QString name = TournamentStorage::stageResultsName(Stage::Final);
    QVERIFY(TournamentStorage(AppPaths(shipped)).resetResults(name, 1));

    const QString bin = prefix.filePath(QStringLiteral("bin"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(homeA.path()));
    const TournamentStorage userA{AppPaths::forExecutableFolder(bin)};
    qputenv("XDG_DATA_HOME", QFile::encodeName(homeB.path()));
    const TournamentStorage userB{AppPaths::forExecutableFolder(bin)};

    const QList<ScorePair> scoreA{{QStringLiteral("1"), QStringLiteral("0")}};
    const QList<ScorePair> scoreB{{QStringLiteral("0"), QStringLiteral("3")}};
    QVERIFY(userA.writeResults(name, scoreA));
    QCOMPARE(userB.readResults(name, 1).value(), QList<ScorePair>{ScorePair::unplayed()});
    QVERIFY(userB.writeResults(name, scoreB));
    QCOMPARE(userA.readResults(name, 1).value(), scoreA);
    QCOMPARE(userB.readResults(name, 1).value(), scoreB);
    QVERIFY(QFile::exists(homeA.filePath(QStringLiteral("calvento2004/data/")) + name));
    QVERIFY(QFile::exists(homeB.filePath(QStringLiteral("calvento2004/data/")) + name));
}

void tst_AppPaths::unsafeNamesNeverLeaveEitherRoot_data()
{
    unsafeNamesAreRefused_data();
}

void tst_AppPaths::unsafeNamesNeverLeaveEitherRoot()
{
    QFETCH(QString, name);
    QTemporaryDir outer;
    const QString shipped = outer.filePath(QStringLiteral("shipped"));
    const QString user = outer.filePath(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(shipped));
    const AppPaths paths(shipped, user);
    QVERIFY(paths.writable({QStringLiteral("data"), name}).isEmpty());
    QVERIFY(paths.resolve({QStringLiteral("data"), name}).isEmpty());
    QVERIFY(!TournamentStorage(paths).writeResults(name, {ScorePair::unplayed()}));
    QVERIFY(!TournamentStorage(paths).readResults(name, 1));
    QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("shipped")});
    QVERIFY(snapshot(shipped).isEmpty());
}

// Installed content belongs to root; nothing the program does may change it.
void tst_AppPaths::readOnlyShippedFolderIsNeverWritten()
{
    QTemporaryDir shipped;
    QTemporaryDir user;
    const QStringList names = TournamentStorage::groupResultNames();
    QVERIFY(QDir(shipped.path()).mkdir(QStringLiteral("data")));
    for (const QString &name : names)
        QVERIFY(TournamentStorage(AppPaths(shipped.path())).resetResults(name, 6));
    touchAt(shipped.filePath(QStringLiteral("FormShapefr.shp")));
    QVERIFY(QFile::setPermissions(shipped.filePath(QStringLiteral("data")),
                                  QFile::ReadOwner | QFile::ExeOwner));
    const QMap<QString, QByteArray> before = snapshot(shipped.path());

    const AppPaths paths(shipped.path(), user.path());
    const TournamentStorage storage(paths);
    for (const QString &name : names) {
        QVERIFY(storage.resetResults(name, 6));
        QVERIFY(storage.writeResults(
            name, QList<ScorePair>(6, {QStringLiteral("2"), QStringLiteral("2")})));
    }
    QVERIFY(paths.writable({QStringLiteral("FormShapefr.shp")}).startsWith(user.path()));
    QCOMPARE(snapshot(shipped.path()), before);
    QCOMPARE(snapshot(user.filePath(QStringLiteral("data"))).size(), names.size());
    QVERIFY(QFile::setPermissions(shipped.filePath(QStringLiteral("data")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QTEST_GUILESS_MAIN(tst_AppPaths)
#include "tst_apppaths.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file the program reads, cut short, full of random bytes, grown to 100 MB or
// written in the wrong encoding: the main window starts, the window that reads the file opens,
// a message says what the window has a message for, and no file is shrunk or rewritten.
#include "browse/PlayersDatabaseWindow.h"
#include "browse/StadiumWindow.h"
#include "browse/TeamsWindow.h"
#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "core/SettingsStore.h"
#include "core/Windows1252.h"
#include "game/HelpTextWindow.h"
#include "reports/MatchReportWindow.h"
#include "shell/MainWindow.h"
#include "shell/WindowDirector.h"
#include "stages/GroupStageWindow.h"
#include "stages/QuarterFinalsWindow.h"
#include "ui/MessageBox.h"

#include "SourceTree.h"
#include "StageFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define CALVENTO_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALVENTO_UNDER_SANITIZER 1
#endif
#endif

using Window = WindowDirector::Window;

namespace {

enum class Damage { Truncated, Binary, Huge, Utf16, OtherEncoding };
enum class Encoding { Windows1252, Utf8, Bytes };

constexpr qint64 kHugeBytes = 100 * 1024 * 1024;

// A file the program reads, the window that reads it (none: the main window's start) and what
// the files hold when sound.
struct Kind
{
    const char *name;
    QStringList files; // relative to the test folder
    std::optional<Window> window;
    Encoding encoding;
};

const QList<Kind> &kinds()
{
    static const QList<Kind> list = {
        {"group fixtures", {"app/data/groupa.txt"}, Window::GroupStage, Encoding::Windows1252},
        {"group results", {"app/data/groupa.res"}, Window::GroupStage, Encoding::Windows1252},
        {"quarter fixtures", {"app/data/4tos.txt"}, Window::QuarterFinals, Encoding::Windows1252},
        {"quarter results", {"app/data/4tos.res"}, Window::QuarterFinals, Encoding::Windows1252},
        {"roster", {"app/data/roosters.txt"}, Window::PlayersDatabase, Encoding::Windows1252},
        {"match report",
         {"app/results/Por-Gre-f.html"},
         Window::MatchReport,
         Encoding::Windows1252},
        {"stadium matches",
         {"app/stadiums/Dragao/matches.txt"},
         Window::Stadium,
         Encoding::Windows1252},
        {"stadium text", {"app/stadiums/Dragao/texto.txt"}, Window::Stadium, Encoding::Windows1252},
        {"stadium movie", {"app/stadiums/Dragao/movie.gif"}, Window::Stadium, Encoding::Bytes},
        {"team text", {"app/teams/Bulgaria/texto.txt"}, Window::Teams, Encoding::Windows1252},
        {"help text", {"app/help/credits.txt"}, Window::HelpText, Encoding::Windows1252},
        {"region file", {"app/FormShapefr.shp"}, std::nullopt, Encoding::Bytes},
        {"settings", {"config/settings.conf"}, std::nullopt, Encoding::Utf8},
        {"wine registry", {"wine/system.reg"}, std::nullopt, Encoding::Utf8},
        {"songs",
         {"app/song/song1.ogg", "app/song/song2.ogg", "app/song/song3.ogg"},
         std::nullopt,
         Encoding::Bytes},
    };
    return list;
}

const Kind *kindNamed(const QString &name)
{
    for (const Kind &kind : kinds()) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

QString decoded(const QByteArray &bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1252:
        return Windows1252::decode(bytes);
    case Encoding::Utf8:
        return QString::fromUtf8(bytes);
    case Encoding::Bytes:
        break;
    }
    return QString::fromLatin1(bytes);
}

// Letters and dashes turned into characters beyond ASCII, so the other encoding shows.
QString accented(QString text)
{
    text.replace(u'a', u'\u00e1').replace(u'e', u'\u00e9').replace(u'o', u'\u00f6');
    return text.replace(u'-', u'\u2013');
}

QByteArray damaged(const QByteArray &sound, Encoding encoding, Damage damage, quint32 seed)
{
    switch (damage) {
    case Damage::Truncated:
        return sound.left(sound.size() / 2);
    case Damage::Binary: {
        QRandomGenerator random(seed);
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        bytes[17] = '\0';
        return bytes;
    }
    case Damage::Utf16: {
        const QString text = decoded(sound, encoding);
        QByteArray bytes("\xff\xfe");
        for (const QChar c : text) {
            bytes += char(c.unicode() & 0xff);
            bytes += char(c.unicode() >> 8);
        }
        return bytes;
    }
    case Damage::OtherEncoding: {
        // Windows-1252 where UTF-8 belongs, UTF-8 everywhere else.
        const QString text = accented(decoded(sound, encoding));
        if (encoding == Encoding::Utf8)
            return Windows1252::encode(text).value();
        return text.toUtf8();
    }
    case Damage::Huge:
        break;
    }
    return {};
}

// The sound bytes again and again past 100 MB, written a block at a time.
bool writeHuge(const QString &path, const QByteArray &sound)
{
    QByteArray block;
    while (block.size() < 1024 * 1024)
        block += sound.isEmpty() ? QByteArray(1, 'x') : sound;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    while (file.size() < kHugeBytes) {
        if (file.write(block) != block.size())
            return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(it.filePath());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(it.filePath(), target))
            return false;
    }
    return true;
}

// Each file of the folder by its size and hash, so a change of one byte shows.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QFile file(it.filePath());
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        files.insert(QDir(root).relativeFilePath(it.filePath()),
                     QByteArray::number(file.size()) + ' ' + hash.result().toHex());
    }
    return files;
}

QWidget *windowOf(const WindowDirector &director, Window window)
{
    switch (window) {
    case Window::GroupStage:
        return director.groupStageWindow();
    case Window::QuarterFinals:
        return director.quarterFinalsWindow();
    case Window::PlayersDatabase:
        return director.playersDatabaseWindow();
    case Window::MatchReport:
        return director.matchReportWindow();
    case Window::Stadium:
        return director.stadiumWindow();
    case Window::Teams:
        return director.teamsWindow();
    case Window::HelpText:
        return director.helpTextWindow();
    default:
        return nullptr;
    }
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class tst_DamagedFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void damagedFileOpensItsWindow_data();
    void damagedFileOpensItsWindow();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    void openWindowOf(MainWindow &main, const Kind &kind);

    std::unique_ptr<QTemporaryDir> m_dir;
    HandOver m_handOver;
    QStringList m_messages;
};

void tst_DamagedFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString content = SourceTree::path(u"/content/");
    for (const char *folder :
         {"data", "results", "help", "banderas", "song", "stadiums/Dragao", "teams/Bulgaria"}) {
        QVERIFY(copyFolder(content + QLatin1String(folder),
                           path(QStringLiteral("app/") + QLatin1String(folder))));
    }
    for (const char *file : {"teams/Bulgaria.gif", "teams/Bulgariaflag.gif"})
        QVERIFY(QFile::copy(content + QLatin1String(file),
                            path(QStringLiteral("app/") + QLatin1String(file))));
    AppPaths::setCurrent(path(QStringLiteral("app")));
    SettingsStore::setSharedFile(path(QStringLiteral("config/settings.conf")));

    // A prefix in which the game is installed, so the registry is read to its value.
    QVERIFY(QDir().mkpath(path(QStringLiteral("wine/drive_c/Games/Euro 2004"))));
    QVERIFY(writeFile(path(QStringLiteral("wine/system.reg")),
                      "WINE REGISTRY Version 2\n\n[Software\\\\EA SPORTS\\\\UEFA EURO 2004] "
                      "1700000000\n\"Install Dir\"=\"C:\\\\Games\\\\Euro 2004\"\n"));
    qputenv("WINEPREFIX", path(QStringLiteral("wine")).toLocal8Bit());

    m_messages.clear();
    MessageBox::setScript([this](MessageBox::Kind, const QString &, const QString &text) {
        m_messages.append(text);
        return MessageBox::Answer::No;
    });
    m_handOver = HandOver();
}

void tst_DamagedFiles::cleanup()
{
    MessageBox::setScript({});
    qunsetenv("WINEPREFIX");
    m_dir.reset();
}

void tst_DamagedFiles::openWindowOf(MainWindow &main, const Kind &kind)
{
    if (!kind.window)
        return;
    switch (*kind.window) {
    case Window::MatchReport:
        m_handOver.matchReport = {QStringLiteral("Portugal"), QStringLiteral("Greece"),
                                  QStringLiteral("Luz"), QStringLiteral("Por-Gre-f.html")};
        break;
    case Window::Stadium:
        m_handOver.stadium.stadium = QStringLiteral("Dragao");
        break;
    case Window::HelpText:
        m_handOver.helpText = {QStringLiteral("Calvento Credits"), QStringLiteral("credits")};
        break;
    case Window::QuarterFinals:
        // A played group stage: otherwise the window clears the knockout results by its rule.
        m_handOver.groupStage = StageFolder::placings2004();
        break;
    default:
        break;
    }
    main.director().open(*kind.window);
}

void tst_DamagedFiles::damagedFileOpensItsWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("told"); // a piece of the message shown; empty for none

    const std::pair<Damage, const char *> damages[] = {
        {Damage::Truncated, "truncated"},
        {Damage::Binary, "binary"},
        {Damage::Huge, "huge"},
        {Damage::Utf16, "UTF-16"},
        {Damage::OtherEncoding, "other encoding"},
    };
    // Only the stage windows have a message for a file they cannot read; random bytes and the
    // wrong encoding still read as fields, shown as they come.
    for (const Kind &kind : kinds()) {
        const bool stage =
            kind.window == Window::GroupStage || kind.window == Window::QuarterFinals;
        for (const auto &[damage, name] : damages) {
            const bool unreadable = damage == Damage::Truncated || damage == Damage::Huge;
            QTest::addRow("%s, %s", kind.name, name)
                << QString::fromLatin1(kind.name) << damage
                << (stage && unreadable ? QFileInfo(kind.files.constFirst()).fileName()
                                        : QString());
        }
    }
}

void tst_DamagedFiles::damagedFileOpensItsWindow()
{
    QFETCH(QString, kind);
    QFETCH(Damage, damage);
    QFETCH(QString, told);
    const Kind *read = kindNamed(kind);
    QVERIFY(read);
#ifdef CALVENTO_UNDER_SANITIZER
    if (damage == Damage::Huge)
        QSKIP("The 100 MB rows run in the plain build only: written and hashed under the "
              "sanitizer, they are slow");
#endif

    // A first start on intact files writes what the program keeps: the settings, the outline.
    {
        MainWindow main(m_handOver);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Its last steps run once the window is drawn.
        QTRY_VERIFY(main.isStartedUp());
        openWindowOf(main, *read);
    }
    m_messages.clear();

    quint32 seed = 1;
    for (const QString &file : read->files) {
        const QByteArray sound = contentsOf(path(file));
        QVERIFY2(!sound.isEmpty(), qPrintable(file));
        if (damage == Damage::Huge)
            QVERIFY(writeHuge(path(file), sound));
        else
            QVERIFY(writeFile(path(file), damaged(sound, read->encoding, damage, seed++)));
    }
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());
    const QByteArray settingsBefore = contentsOf(path(QStringLiteral("config/settings.conf")));

    {
        MainWindow main(m_handOver);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(main.isStartedUp());
        openWindowOf(main, *read);
        if (read->window) {
            QWidget *opened = windowOf(main.director(), *read->window);
            QVERIFY(opened);
            QVERIFY(QTest::qWaitForWindowExposed(opened));
        }
        // A stage window tells of an unreadable result file once it is on screen.
        QCoreApplication::processEvents();
    }
    if (told.isEmpty()) {
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
    } else {
        QVERIFY(!m_messages.isEmpty());
        QVERIFY2(m_messages.constFirst().contains(told), qPrintable(m_messages.constFirst()));
    }

    // The settings change only when the registry no longer names the game, or when a damaged
    // settings file was set aside whole before a new one replaced it.
    const QString settingsFile = QStringLiteral("config/settings.conf");
    const QString aside = SettingsStore::shared().setAsidePath();
    if (kind == u"settings" && !aside.isEmpty()) {
        QCOMPARE(contentsOf(aside), settingsBefore);
    } else if (kind == u"settings") {
        // Cut after a whole line: what is left reads, and start-up saves its values again.
        const QByteArray now = contentsOf(path(settingsFile));
        for (const QByteArray &line : settingsBefore.split('\n'))
            QVERIFY2(now.contains(line), line.constData());
    } else if (kind != u"wine registry") {
        QCOMPARE(contentsOf(path(settingsFile)), settingsBefore);
    }
    const QString gamePath = AppSettings().get(Setting::GamePath);
    QVERIFY2(gamePath.isEmpty() || gamePath.endsWith(QStringLiteral("/Games/Euro 2004")),
             qPrintable(gamePath));

    const QMap<QString, QByteArray> after = snapshot(m_dir->path());
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (it.key() != settingsFile)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
}

QTEST_MAIN(tst_DamagedFiles)
#include "tst_damagedfiles.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeZoneAliases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_TimeZoneAliases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void systemDatabase();
};

namespace {

// "path=text" writes a file, "path->target" makes a symbolic link.
bool lay(const QString &root, const QStringList &files)
{
    for (const QString &file : files) {
        const bool isLink = file.contains(QLatin1String("->"));
        const QStringList parts = file.split(isLink ? QStringLiteral("->") : QStringLiteral("="));
        const QString path = QDir(root).filePath(parts.at(0));
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        if (isLink) {
            if (!QFile::link(parts.at(1), path))
                return false;
            continue;
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(parts.at(1).toUtf8()) < 0)
            return false;
    }
    return true;
}

} // namespace

void tst_TimeZoneAliases::read_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArrayList>("others");

    const QStringList zi = {QStringLiteral("tzdata.zi=# version 2025b\n"
                                           "Z Europe/Kyiv 2:2:4 - LMT 1880\n"
                                           "L Europe/Kyiv Europe/Uzhgorod\n"
                                           "L Europe/Kyiv Europe/Kiev # renamed\n")};
    QTest::newRow("tzdata.zi, old name")
        << zi << QByteArray("Europe/Kiev") << QByteArray("Europe/Kyiv")
        << QByteArrayList{"Europe/Kyiv", "Europe/Uzhgorod"};
    QTest::newRow("tzdata.zi, new name")
        << zi << QByteArray("Europe/Kyiv") << QByteArray("Europe/Kyiv")
        << QByteArrayList{"Europe/Kiev", "Europe/Uzhgorod"};
    QTest::newRow("backward, Link keyword")
        << QStringList{QStringLiteral("backward=Link\tAmerica/Nuuk\t\tAmerica/Godthab\t# 2020\n")}
        << QByteArray("America/Godthab") << QByteArray("America/Nuuk")
        << QByteArrayList{"America/Nuuk"};
    // Debian's links are symbolic links too; posix/ repeats the database, localtime leaves it.
    QTest::newRow("symbolic links")
        << QStringList{QStringLiteral("Asia/Kathmandu=TZif"),
                       QStringLiteral("Asia/Katmandu->Kathmandu"),
                       QStringLiteral("posix/Asia/Nepal->../../Asia/Kathmandu"),
                       QStringLiteral("localtime->/etc/localtime")}
        << QByteArray("Asia/Kathmandu") << QByteArray("Asia/Kathmandu")
        << QByteArrayList{"Asia/Katmandu"};
    // Without any list the renames Qt's table predates still hold.
    QTest::newRow("empty folder") << QStringList{} << QByteArray("Asia/Calcutta")
                                  << QByteArray("Asia/Kolkata") << QByteArrayList{"Asia/Kolkata"};
    QTest::newRow("unlinked name")
        << zi << QByteArray("Asia/Tokyo") << QByteArray("Asia/Tokyo") << QByteArrayList{};
    QTest::newRow("broken lines") << QStringList{QStringLiteral(
                                         "tzdata.zi=L Only/Two\nL Too/Many Words/Here Again\n"
                                         "L /etc/passwd Evil/Link\nL ../up Evil/Link\n"
                                         "Lisbon Europe/Lisbon Evil/Link\n")}
                                  << QByteArray("Evil/Link") << QByteArray("Evil/Link")
                                  << QByteArrayList{};
    QTest::newRow("link to a link")
        << QStringList{QStringLiteral("tzdata.zi=L Asia/Kolkata Asia/Calcutta\n"
                                      "L Asia/Calcutta Asia/Old\n")}
        << QByteArray("Asia/Old") << QByteArray("Asia/Kolkata")
        << QByteArrayList{"Asia/Kolkata", "Asia/Calcutta"};
    QTest::newRow("circle of links")
        << QStringList{QStringLiteral("tzdata.zi=L Circle/B Circle/A\nL Circle/A Circle/B\n")}
        << QByteArray("Circle/A") << QByteArray("Circle/A") << QByteArrayList{"Circle/B"};
}

// Every name of a zone is found from any of them, from whichever list the folder holds; a broken
// line or a link out of the folder adds nothing.
void tst_TimeZoneAliases::read()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, target);
    QFETCH(QByteArrayList, others);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(lay(dir.path(), files));
    // The first folder that exists is read, the ones after it are not.
    const TimeZoneAliases aliases = TimeZoneAliases::read(
        {dir.filePath(QStringLiteral("missing")), dir.path(), "/usr/share/zoneinfo"});
    QCOMPARE(aliases.target(name), target);
    QCOMPARE(aliases.othersOf(name), others);
}

// The machine's own database: the renamed zones resolve both ways.
void tst_TimeZoneAliases::systemDatabase()
{
    const TimeZoneAliases &aliases = TimeZoneAliases::system();
    QCOMPARE(aliases.target("Asia/Calcutta"), QByteArray("Asia/Kolkata"));
    QVERIFY(aliases.othersOf("Asia/Kolkata").contains("Asia/Calcutta"));
    QCOMPARE(aliases.target("America/Godthab"), QByteArray("America/Nuuk"));
    QCOMPARE(aliases.target("Europe/Kiev"), QByteArray("Europe/Kyiv"));
    QCOMPARE(aliases.target("Asia/Katmandu"), QByteArray("Asia/Kathmandu"));
}

QTEST_GUILESS_MAIN(tst_TimeZoneAliases)
#include "tst_timezonealiases.moc"

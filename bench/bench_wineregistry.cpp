// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game's install folder in a 2 MB and an 8 MB system.reg, against the reader that
// decoded and split the whole file (kept here as the baseline) and against reading the bytes.
#include "WinePrefixWriter.h"
#include "game/WineRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

qsizetype closingQuote(QStringView line, qsizetype from)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line.at(i) == u'\\')
            ++i;
        else if (line.at(i) == u'"')
            return i;
    }
    return -1;
}

// The first reader: the whole file decoded, split into lines, every key line unescaped.
QString wholeFileLookup(const QString &prefix)
{
    QFile file(prefix + QStringLiteral("/system.reg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString contents = QString::fromUtf8(file.readAll());
    const QString key = QStringLiteral("Software\\EA SPORTS\\UEFA EURO 2004");
    const QString valueName = QStringLiteral("Install Dir");
    QString wow = key;
    wow.insert(9, QStringLiteral("Wow6432Node\\"));
    for (const QString &candidate : {key, wow}) {
        bool inKey = false;
        for (QStringView line : QStringView(contents).split(u'\n')) {
            line = line.trimmed();
            if (line.startsWith(u'[')) {
                const qsizetype end = line.lastIndexOf(u']');
                inKey = end >= 1 && WineRegistry::unescape(line.mid(1, end - 1))
                                            .compare(candidate, Qt::CaseInsensitive) == 0;
                continue;
            }
            if (!inKey || !line.startsWith(u'"'))
                continue;
            const qsizetype nameEnd = closingQuote(line, 1);
            if (nameEnd < 0 || WineRegistry::unescape(line.mid(1, nameEnd - 1))
                                       .compare(valueName, Qt::CaseInsensitive) != 0)
                continue;
            QStringView data = line.mid(nameEnd + 1);
            if (!data.startsWith(QStringLiteral("=\"")))
                return {};
            const qsizetype valueEnd = closingQuote(data, 2);
            return valueEnd < 0 ? QString() : WineRegistry::unescape(data.mid(2, valueEnd - 2));
        }
    }
    return {};
}

} // namespace

class bench_WineRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lookup_data() { prefixes(); }
    void lookup();
    void wholeFile_data() { prefixes(); }
    void wholeFile();
    void readBytesOnly_data() { prefixes(); }
    void readBytesOnly();

private:
    void prefixes();
    QTemporaryDir m_dir;
};

void bench_WineRegistry::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void bench_WineRegistry::prefixes()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("found");
    using GameKey = WinePrefixWriter::GameKey;
    const struct
    {
        const char *name;
        GameKey game;
    } placings[] = {{"native", GameKey::Native},
                    {"wow6432node", GameKey::Wow6432Node},
                    {"no game", GameKey::None}};
    for (const int megabytes : {2, 8}) {
        for (const auto &placing : placings) {
            const QString name = QString::number(megabytes) + QStringLiteral(" MB, ") +
                                 QString::fromLatin1(placing.name);
            const QString prefix = m_dir.filePath(name);
            // Written once: the data function runs again for every benchmark.
            if (!QFile::exists(prefix + QStringLiteral("/system.reg")))
                QVERIFY(WinePrefixWriter::write(prefix, megabytes << 20, placing.game));
            QTest::newRow(qPrintable(name)) << prefix << (placing.game != GameKey::None);
        }
    }
}

void bench_WineRegistry::lookup()
{
    QFETCH(QString, prefix);
    QFETCH(bool, found);
    QBENCHMARK
    {
        if (WineRegistry(prefix).gameInstallFolder().isEmpty() == found)
            QFAIL("wrong answer");
    }
}

void bench_WineRegistry::wholeFile()
{
    QFETCH(QString, prefix);
    QFETCH(bool, found);
    QBENCHMARK
    {
        if (WineRegistry(prefix).toLinuxPath(wholeFileLookup(prefix)).isEmpty() == found)
            QFAIL("wrong answer");
    }
}

void bench_WineRegistry::readBytesOnly()
{
    QFETCH(QString, prefix);
    QBENCHMARK
    {
        QFile file(prefix + QStringLiteral("/system.reg"));
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            QFAIL("no registry");
    }
}

QTEST_GUILESS_MAIN(bench_WineRegistry)
#include "bench_wineregistry.moc"

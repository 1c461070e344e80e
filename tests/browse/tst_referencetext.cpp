// SPDX-License-Identifier: GPL-3.0-or-later
// The browsers' entry lists and text layouts, and the content folders they must name.
#include "browse/ReferenceText.h"
#include "core/Catalogue.h"

#include "SourceTree.h"

#include <QDir>
#include <QTest>

class tst_ReferenceText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsOnePerLine_data();
    void resultsOnePerLine();
    void stuffKey_data();
    void stuffKey();
    void entriesNameTheirFolders_data();
    void entriesNameTheirFolders();
};

void tst_ReferenceText::resultsOnePerLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shown");
    QTest::newRow("each result ends its line")
        << QStringList{"Final: Spain 2-1 Soviet Union", "Third place: Hungary 3-1 Denmark"}
        << "Final: Spain 2-1 Soviet Union\r\nThird place: Hungary 3-1 Denmark\r\n";
    QTest::newRow("an empty line is kept") << QStringList{"a", "", "b"} << "a\r\n\r\nb\r\n";
    QTest::newRow("empty file: nothing") << QStringList{} << "";
}

// Catches results run together, or a line break put before instead of after each one.
void tst_ReferenceText::resultsOnePerLine()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, shown);
    QCOMPARE(ReferenceText::eachFollowedByNewLine(lines), shown);
}

void tst_ReferenceText::stuffKey_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("key");
    QTest::newRow("ball") << "Official Match Ball"
                          << "roteiro";
    QTest::newRow("logo") << "Euro 2004 Logo"
                          << "logo";
    QTest::newRow("mascot") << "Kinas (Mascot)"
                            << "kinas";
    QTest::newRow("case matters") << "kinas (mascot)"
                                  << "";
    QTest::newRow("typed text") << "Europe"
                                << "";
}

void tst_ReferenceText::stuffKey()
{
    QFETCH(QString, entry);
    QFETCH(QString, key);
    QCOMPARE(ReferenceText::stuffKey(entry).value_or(QString()), key);
}

void tst_ReferenceText::entriesNameTheirFolders_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("referees") << Catalogue::referees() << "referees"
                              << QStringList{"photo.jpg", "texto.txt"};
    QTest::newRow("history") << Catalogue::pastTournaments() << "history"
                             << QStringList{"games.txt", "p.jpg", "text.txt"};
}

// Catches an entry whose folder is missing or spelt otherwise, a folder no entry lists, or an
// empty file in one.
void tst_ReferenceText::entriesNameTheirFolders()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    const QDir content(SourceTree::path(u"/content/") + folder);
    QStringList listed = entries;
    listed.sort();
    QCOMPARE(listed, content.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    for (const QString &entry : entries) {
        for (const QString &file : files)
            QVERIFY2(QFileInfo(content.filePath(entry + u'/' + file)).size() > 0,
                     qPrintable(entry + u'/' + file));
    }
}

QTEST_GUILESS_MAIN(tst_ReferenceText)
#include "tst_referencetext.moc"

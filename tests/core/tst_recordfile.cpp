// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordReader.h"
#include "core/RecordWriter.h"
#include "core/Windows1252.h"

#include <QTest>

class tst_RecordFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readFields_data();
    void readFields();
    void takeFailsWhenFieldsAreMissing();
    void everyByteRoundTrips();
    void writerLayout();
    void writerRefuses_data();
    void writerRefuses();
};

void tst_RecordFile::readFields_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("malformed");

    QTest::newRow("crlf records") << QByteArray("\"1\",\"2\"\r\n\"-\",\"-\"\r\n")
                                  << QStringList{"1", "2", "-", "-"} << false;
    QTest::newRow("lf only") << QByteArray("\"a\",\"b\"\n\"c\"\n") << QStringList{"a", "b", "c"}
                             << false;
    QTest::newRow("cr only") << QByteArray("\"a\",\"b\"\r\"c\"\r") << QStringList{"a", "b", "c"}
                             << false;
    QTest::newRow("one record per field")
        << QByteArray("\"a\"\r\n\"b\"\r\n\"c\"") << QStringList{"a", "b", "c"} << false;
    QTest::newRow("leading spaces skipped")
        << QByteArray("   \"a\",  b  ,   \"c\"") << QStringList{"a", "b", "c"} << false;
    QTest::newRow("unquoted keeps inner spaces, trims trailing")
        << QByteArray("Czech Republic   ,x") << QStringList{"Czech Republic", "x"} << false;
    QTest::newRow("text after closing quote ignored")
        << QByteArray("\"ab\"cd,\"e\"") << QStringList{"ab", "e"} << false;
    QTest::newRow("quoted field holds comma")
        << QByteArray("\"a,b\",c") << QStringList{"a,b", "c"} << false;
    QTest::newRow("empty quoted fields")
        << QByteArray("\"\",\"\"\r\n") << QStringList{"", ""} << false;
    QTest::newRow("comma before line end gives an empty field")
        << QByteArray("a,\r\nb") << QStringList{"a", "", "b"} << false;
    // Catches the last record losing its last field, and with it the whole record.
    QTest::newRow("comma before the final line end gives a last empty field")
        << QByteArray("\"a\",\"b\"\r\n\"c\",\r\n") << QStringList{"a", "b", "c", ""} << false;
    QTest::newRow("comma at the very end") << QByteArray("a,") << QStringList{"a", ""} << false;
    QTest::newRow("comma, spaces and blank lines at the end")
        << QByteArray("a, \r\n\r\n") << QStringList{"a", ""} << false;
    QTest::newRow("blank lines are not fields")
        << QByteArray("\"a\"\r\n\r\n  \r\n\"b\"\r\n\r\n") << QStringList{"a", "b"} << false;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << false;
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n") << QStringList{} << false;
    QTest::newRow("windows-1252 letters")
        << QByteArray("\"Faro-Loul\xe9\",\"\x80\"")
        << QStringList{QStringLiteral("Faro-Loul\u00e9"), QStringLiteral("\u20ac")} << false;
    QTest::newRow("quoted field runs across a line end")
        << QByteArray("\"1\",\"2\r\n\"") << QStringList{"1", "2\r\n"} << false;
    QTest::newRow("unterminated quote at the end")
        << QByteArray("\"1\",\"2\r\n") << QStringList{"1", "2\r\n"} << true;
}

// Catches a reader that depends on line structure or mishandles quotes and separators.
void tst_RecordFile::readFields()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, fields);
    QFETCH(bool, malformed);

    RecordReader reader(Windows1252::decode(input));
    QStringList read;
    while (std::optional<QString> field = reader.next())
        read.append(*field);
    QCOMPARE(read, fields);
    QCOMPARE(reader.isMalformed(), malformed);
    QVERIFY(reader.atEnd());
}

// A short or torn file must fail, not hand back half a record.
void tst_RecordFile::takeFailsWhenFieldsAreMissing()
{
    RecordReader shortFile(QStringLiteral("\"a\",\"b\",\"c\""));
    const Result<QStringList> fields = shortFile.take(4);
    QVERIFY(!fields.ok());
    QVERIFY(fields.error().contains(u"3 of 4"));

    RecordReader torn(QStringLiteral("\"a\",\"b"));
    QVERIFY(!torn.take(2).ok());

    RecordReader exact(QStringLiteral("\"a\",\"b\"\r\n"));
    QCOMPARE(exact.take(2).value(), (QStringList{"a", "b"}));
}

// Latin-1 would turn 0x80-0x9F into controls and lose the euro sign and typographic quotes.
void tst_RecordFile::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Windows1252::decode(all);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x93), QChar(0x201C));
    QCOMPARE(text.at(0xE9), QChar(0x00E9));
    const Result<QByteArray> back = Windows1252::encode(text);
    QVERIFY(back.ok());
    QCOMPARE(back.value(), all);
    QVERIFY(!Windows1252::encode(u"\u0416").ok());
}

// The exact bytes other programs and older copies expect.
void tst_RecordFile::writerLayout()
{
    const Result<QByteArray> bytes = RecordWriter::encode(
        {{"1", "0"}, {"-", "-"}, {"", ""}, {QStringLiteral("Faro-Loul\u00e9")}});
    QVERIFY(bytes.ok());
    QCOMPARE(bytes.value(),
             QByteArray("\"1\",\"0\"\r\n\"-\",\"-\"\r\n\"\",\"\"\r\n\"Faro-Loul\xe9\"\r\n"));
}

void tst_RecordFile::writerRefuses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reason");
    QTest::newRow("double quote") << QStringLiteral("\"") << QStringLiteral("double quote");
    QTest::newRow("line feed") << QStringLiteral("1\n") << QStringLiteral("line break");
    QTest::newRow("carriage return") << QStringLiteral("\r") << QStringLiteral("line break");
    QTest::newRow("outside the code page")
        << QStringLiteral("\u0416") << QStringLiteral("Windows-1252");
}

// A field the syntax cannot hold would read back shifted; the writer must refuse it.
void tst_RecordFile::writerRefuses()
{
    QFETCH(QString, field);
    QFETCH(QString, reason);
    const Result<QByteArray> bytes = RecordWriter::encode({{"1", field}});
    QVERIFY(!bytes.ok());
    QVERIFY2(bytes.error().contains(reason), qPrintable(bytes.error()));
}

QTEST_GUILESS_MAIN(tst_RecordFile)
#include "tst_recordfile.moc"

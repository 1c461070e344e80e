// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "game/HelpTextFile.h"
#include "game/HelpTextWindow.h"
#include "ui/PictureButton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

class tst_HelpText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void joining_data();
    void joining();
    void missingFile();
    void windowShowsHeadingAndText();
    void windowWithoutFileStillOpens();
    void closeImageClosesWindow();

private:
    void writeHelp(const QString &name, const QByteArray &bytes);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_HelpText::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setCurrent(m_dir->path());
}

void tst_HelpText::writeHelp(const QString &name, const QByteArray &bytes)
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("help")));
    QFile file(m_dir->filePath(QStringLiteral("help/") + name + QStringLiteral(".txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_HelpText::joining_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("crlf lines") << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo";
    QTest::newRow("two leading empty lines")
        << QByteArray("\r\n\r\nthird\r\nfourth") << "third\r\nfourth";
    // Only leading empty lines go; inner ones are part of the text.
    QTest::newRow("inner empty lines kept") << QByteArray("a\r\n\r\n\r\nb\r\n") << "a\r\n\r\n\r\nb";
    QTest::newRow("trailing empty line kept") << QByteArray("a\r\n\r\n") << "a\r\n";
    QTest::newRow("unix lines") << QByteArray("\n\na\nb\n") << "a\r\nb";
    QTest::newRow("mac lines") << QByteArray("a\rb\r") << "a\r\nb";
    QTest::newRow("only empty lines") << QByteArray("\r\n\r\n\r\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("no final line end") << QByteArray("last") << "last";
    // Windows-1252 bytes, not UTF-8 and not Latin-1.
    QTest::newRow("code page") << QByteArray("Jos\xe9 \x80 5 \x93quoted\x94")
                               << QStringLiteral("Jos\u00e9 \u20ac 5 \u201cquoted\u201d");
}

// The credits and schedule help are shown exactly as the joining rule makes them.
void tst_HelpText::joining()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(HelpTextFile::join(bytes), text);
    writeHelp(QStringLiteral("sample"), bytes);
    const Result<QString> read =
        HelpTextFile::read(AppPaths::current().helpText(QStringLiteral("sample")));
    QVERIFY2(read.ok(), qPrintable(read.error()));
    QCOMPARE(read.value(), text);
}

// A missing file is an error naming the file, which the window turns into an empty box.
void tst_HelpText::missingFile()
{
    const QString path = AppPaths::current().helpText(QStringLiteral("nothing"));
    const Result<QString> read = HelpTextFile::read(path);
    QVERIFY(!read.ok());
    QVERIFY2(read.error().contains(path), qPrintable(read.error()));
}

void tst_HelpText::windowShowsHeadingAndText()
{
    writeHelp(QStringLiteral("credits"), "\r\n\r\nMade with care.\r\nThanks to all.\r\n");
    HelpTextHandOver members{QStringLiteral("Calvento Credits"), QStringLiteral("credits")};
    HelpTextWindow window(members, QImage());
    QCOMPARE(window.heading(), QStringLiteral("Calvento Credits"));
    QCOMPARE(window.helpText(), QStringLiteral("Made with care.\r\nThanks to all."));
    auto *box = window.findChild<QTextEdit *>(QStringLiteral("text"));
    QVERIFY(box);
    QCOMPARE(box->toPlainText(), QStringLiteral("Made with care.\nThanks to all."));
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->geometry(), QRect(112, 88, 361, 201));
    QCOMPARE(window.size(), QSize(499, 300));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
}

void tst_HelpText::windowWithoutFileStillOpens()
{
    HelpTextHandOver members{QStringLiteral("Schedule Help"), QStringLiteral("schedule")};
    HelpTextWindow window(members, QImage());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.heading(), QStringLiteral("Schedule Help"));
    QVERIFY(window.helpText().isEmpty());
}

// The close image is the only way out of a window without a title bar.
void tst_HelpText::closeImageClosesWindow()
{
    HelpTextHandOver members{QStringLiteral("Calvento Credits"), QStringLiteral("credits")};
    QPointer<HelpTextWindow> window = new HelpTextWindow(members, QImage());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *close = window->findChild<PictureButton *>(QStringLiteral("close"));
    QVERIFY(close);
    QCOMPARE(close->geometry(), QRect(472, 8, 19, 19));
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(window.isNull()); // closed and discarded
}

QTEST_MAIN(tst_HelpText)
#include "tst_helptext.moc"

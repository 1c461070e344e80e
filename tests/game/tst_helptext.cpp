// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourPairs.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "game/HelpTextFile.h"
#include "game/HelpTextWindow.h"
#include "ui/PictureButton.h"
#include "ui/WindowFrame.h"

#include "WindowChecks.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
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
    void namedForAScreenReader_data();
    void namedForAScreenReader();
    void keyboardReadsAndCloses();
    void readableUnderEitherPalette_data();
    void readableUnderEitherPalette();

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

void tst_HelpText::namedForAScreenReader_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("windowName");
    QTest::newRow("credits") << "Calvento Credits"
                             << "Calvento Credits";
    QTest::newRow("schedule help") << "Schedule Help"
                                   << "Schedule Help";
    // Opened with nothing handed over, it is still a named window.
    QTest::newRow("no title") << ""
                              << "Calvento Help";
}

// Catches an unnamed close picture, a text box a screen reader offers as editable or calls
// "text", and a window announced without a name.
void tst_HelpText::namedForAScreenReader()
{
    QFETCH(QString, title);
    QFETCH(QString, windowName);
    writeHelp(QStringLiteral("credits"), "Made with care.\r\n");
    HelpTextHandOver members{title, QStringLiteral("credits")};
    HelpTextWindow window(members, QImage());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(face->text(QAccessible::Name), windowName);

    auto *close = window.findChild<PictureButton *>(QStringLiteral("close"));
    QVERIFY(close);
    QCOMPARE(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name),
             QStringLiteral("Close ") + windowName);

    auto *box = window.findChild<QTextEdit *>(QStringLiteral("text"));
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(box);
    QVERIFY(text->state().readOnly);
    QVERIFY(!text->state().editable);
    QCOMPARE(text->text(QAccessible::Name), windowName + QStringLiteral(" text"));
    QVERIFY(WindowChecks::unnamedControls(&window).isEmpty());
}

// Catches a text the keyboard cannot reach to scroll, a Tab caught inside it, and an Escape
// that leaves the window open.
void tst_HelpText::keyboardReadsAndCloses()
{
    QByteArray lines;
    for (int i = 0; i < 80; ++i)
        lines += "Line " + QByteArray::number(i) + "\r\n";
    writeHelp(QStringLiteral("credits"), lines);
    HelpTextHandOver members{QStringLiteral("Calvento Credits"), QStringLiteral("credits")};
    QPointer<HelpTextWindow> window = new HelpTextWindow(members, QImage());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *box = window->findChild<QTextEdit *>(QStringLiteral("text"));
    QTRY_COMPARE(window->focusWidget(), box);
    QTest::keyClick(box, Qt::Key_PageDown);
    QVERIFY(box->verticalScrollBar()->value() > 0);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), window->findChild<PictureButton *>(QStringLiteral("close")));
    QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
}

void tst_HelpText::readableUnderEitherPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// Catches the heading or the text coloured while its ground is left to the desktop's palette,
// and a pair under 4.5:1.
void tst_HelpText::readableUnderEitherPalette()
{
    QFETCH(bool, dark);
    const ColourPairs::DesktopPalette desktop(dark);

    HelpTextHandOver members{QStringLiteral("Calvento Credits"), QStringLiteral("credits")};
    HelpTextWindow window(members, QImage());
    const auto *heading = window.findChild<QLabel *>(QStringLiteral("heading"));
    QVERIFY(WindowChecks::contrast(heading->palette().color(QPalette::WindowText),
                                   heading->palette().color(QPalette::Window)) >= 4.5);
    const auto *box = window.findChild<QTextEdit *>(QStringLiteral("text"));
    QVERIFY(WindowChecks::contrast(box->palette().color(QPalette::Text),
                                   box->palette().color(QPalette::Base)) >= 4.5);
    // The box's ground is the panel's: no desktop colour shows around the text.
    const QImage shot = window.grab().toImage();
    QCOMPARE(QColor(shot.pixel(box->geometry().center())), box->palette().color(QPalette::Base));
    QCOMPARE(QColor(shot.pixel(100, 200)), box->palette().color(QPalette::Base));
}

QTEST_MAIN(tst_HelpText)
#include "tst_helptext.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every window shares, on a bare window: what Escape closes, what the close picture
// does, and where a window opening over another goes.
#include "ui/WindowFrame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>

class tst_WindowFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapeClosesAnOpenListFirst();
    void closeActionServesPictureAndEscape();
    void escapeLeftAloneWhereItWouldEndTheProgram();
    void besideStaysOnTheScreen_data();
    void besideStaysOnTheScreen();
    void besideSparesTheOtherWindows();
};

// Catches Escape closing the window while a drop-down list of it is open: the list goes first.
void tst_WindowFrame::escapeClosesAnOpenListFirst()
{
    QPointer<QWidget> window = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    WindowFrame::attach(window, {QStringLiteral("Frame"), QSize(300, 200)});
    auto *list = new QComboBox(window);
    list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), list);
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QVERIFY(window && window->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!window);
}

// Catches Escape and the close picture doing different things where closing means more.
void tst_WindowFrame::closeActionServesPictureAndEscape()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    WindowFrame::Setup setup(QStringLiteral("Pair"), QSize(300, 200));
    setup.deleteOnClose = false;
    WindowFrame *frame = WindowFrame::attach(&window, setup);
    PictureButton *close = frame->addClosePicture(QRect(272, 8, 19, 19));
    QCOMPARE(close->accessibleName(), QStringLiteral("Close Pair"));
    int asked = 0;
    frame->setCloseAction([&asked] { ++asked; });
    auto *box = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(asked, 1);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(asked, 2);
    QVERIFY(window.isVisible());
}

// Catches the program's own window closed by Escape, which would end the program.
void tst_WindowFrame::escapeLeftAloneWhereItWouldEndTheProgram()
{
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    WindowFrame::Setup setup(QStringLiteral("Main"), QSize(300, 200));
    setup.escapeCloses = false;
    setup.deleteOnClose = false;
    WindowFrame::attach(&window, setup);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
}

void tst_WindowFrame::besideStaysOnTheScreen_data()
{
    QTest::addColumn<QRect>("opener");
    QTest::addColumn<QSize>("size");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect centred(QPoint(), QSize(300, 200));
    centred.moveCenter(area.center());
    QTest::newRow("over the same place") << centred << QSize(300, 200);
    QTest::newRow("wider than the half screen") << centred << QSize(area.width() * 2 / 3, 200);
    QTest::newRow("opener in a corner")
        << QRect(area.topLeft(), QSize(300, 200)) << QSize(300, 200);
}

// Catches a window put beside another but off the screen, or over it when there was room.
void tst_WindowFrame::besideStaysOnTheScreen()
{
    QFETCH(QRect, opener);
    QFETCH(QSize, size);
    QWidget under(nullptr, Qt::Window | Qt::FramelessWindowHint);
    under.setGeometry(opener);
    under.show();
    QVERIFY(QTest::qWaitForWindowExposed(&under));
    QWidget over(nullptr, Qt::Window | Qt::FramelessWindowHint);
    over.resize(size);
    WindowFrame::placeBeside(&over, &under);
    const QRect area = under.screen()->availableGeometry();
    QVERIFY(area.contains(over.frameGeometry()));
    QRect centred(QPoint(), size);
    centred.moveCenter(area.center());
    const QRect hidden = over.frameGeometry().intersected(under.frameGeometry());
    const QRect hiddenIfCentred = centred.intersected(under.frameGeometry());
    QVERIFY(qint64(hidden.width()) * hidden.height() <=
            qint64(hiddenIfCentred.width()) * hiddenIfCentred.height());
    if (!hiddenIfCentred.isEmpty())
        QVERIFY(hidden.width() * hidden.height() < under.width() * under.height());
}

// Catches a window put beside the one it opens over but on top of a third one shown, where a
// side as good was free.
void tst_WindowFrame::besideSparesTheOtherWindows()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect opener(QPoint(), QSize(200, 150));
    opener.moveCenter(area.center());
    const QRect onTheRight(QPoint(opener.right() + 1, opener.top()), QSize(200, 150));
    QWidget over(nullptr, Qt::Window | Qt::FramelessWindowHint);
    over.resize(200, 150);
    WindowFrame::placeBeside(&over, opener, {onTheRight});
    QVERIFY(!over.frameGeometry().intersects(opener));
    QVERIFY(!over.frameGeometry().intersects(onTheRight));
    WindowFrame::placeBeside(&over, opener);
    QCOMPARE(over.frameGeometry().topLeft(), onTheRight.topLeft());

    // The card over Teams, which stands above the main window: the centre would hide the main
    // window whole, though it hides nothing of Teams.
    QRect main(QPoint(), QSize(200, 150));
    main.moveCenter(area.center());
    const QRect teams = main.translated(0, -150);
    WindowFrame::placeBeside(&over, teams, {main});
    QVERIFY(!over.frameGeometry().intersects(main));
}

QTEST_MAIN(tst_WindowFrame)
#include "tst_windowframe.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestPictureButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyboardPresses_data();
    void keyboardPresses();
    void screenReaderSeesANamedButton_data();
    void screenReaderSeesANamedButton();
    void clickLeavesTheFocusWhereItWas();
};

void TestPictureButton::keyboardPresses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("space") << int(Qt::Key_Space) << 1;
    QTest::newRow("return") << int(Qt::Key_Return) << 1;
    QTest::newRow("enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("a letter does nothing") << int(Qt::Key_A) << 0;
}

// Catches a picture the keyboard cannot reach or press.
void TestPictureButton::keyboardPresses()
{
    QFETCH(int, key);
    QFETCH(int, clicks);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit(&window);
    auto *button = new PictureButton(QString(), &window);
    layout->addWidget(box);
    layout->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(button->hasFocus());
    QSignalSpy clicked(button, &PictureButton::clicked);
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicked.size(), clicks);
}

void TestPictureButton::screenReaderSeesANamedButton_data()
{
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("name");
    QTest::newRow("tooltip") << QString() << "Schedule"
                             << "Schedule";
    QTest::newRow("accessible name wins") << "Close"
                                          << "Close window"
                                          << "Close";
}

// Catches a picture read out as static text, or without a name.
void TestPictureButton::screenReaderSeesANamedButton()
{
    QFETCH(QString, accessibleName);
    QFETCH(QString, toolTip);
    PictureButton button(QString{});
    button.setAccessibleName(accessibleName);
    button.setToolTip(toolTip);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QTEST(face->text(QAccessible::Name), "name");
    QAccessibleActionInterface *actions = face->actionInterface();
    QVERIFY(actions);
    QSignalSpy clicked(&button, &PictureButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // A button's press action clicks as a button does, after showing it pressed for a moment.
    QTRY_COMPARE(clicked.size(), 1);
}

// Catches a click on a picture stealing the focus from a score being typed.
void TestPictureButton::clickLeavesTheFocusWhereItWas()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QLineEdit(&window);
    auto *button = new PictureButton(QString(), &window);
    button->setMinimumSize(20, 20);
    layout->addWidget(box);
    layout->addWidget(button);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QSignalSpy clicked(button, &PictureButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QVERIFY(box->hasFocus());
}

QTEST_MAIN(TestPictureButton)
#include "tst_picturebutton.moc"

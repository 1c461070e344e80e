// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourPairs.h"
#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/SettingsStore.h"
#include "game/GameOptionsWindow.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/WindowFrame.h"

#include "FaultyDiskRows.h"
#include "MessageScript.h"
#include "ScratchMount.h"
#include "WindowChecks.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using List = GameOptionLists::List;
Q_DECLARE_METATYPE(GameOptionLists::List)
Q_DECLARE_METATYPE(Setting)

class tst_GameOptionsWindow : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScratchMount::enterPrivateNamespace(); }

private Q_SLOTS:
    void init();
    void cleanup();
    void listEntriesInOrder_data();
    void listEntriesInOrder();
    void pickSavedAtOnce_data();
    void pickSavedAtOnce();
    void typedTextNotSaved_data();
    void typedTextNotSaved();
    void storedPicksShown_data();
    void storedPicksShown();
    void windowedBoxSaved();
    void picksShownWhenReopened();
    void closeImageClosesWindow();
    void pickOnAFaultyDisk_data();
    void pickOnAFaultyDisk();
    void listsNamedForTheirOption_data();
    void listsNamedForTheirOption();
    void tabGoesInReadingOrder();
    void readableUnderEitherPalette_data();
    void readableUnderEitherPalette();

private:
    // Read from the file again, as the game launcher would.
    QString stored(Setting setting) const;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_settingsFile;
    std::optional<MessageScript> m_boxes;
};

void tst_GameOptionsWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setCurrent(m_dir->path());
    m_settingsFile = m_dir->filePath(QStringLiteral("config/settings.conf"));
    SettingsStore::setSharedFile(m_settingsFile);
    m_boxes.emplace(MessageBox::Answer::Ok);
}

void tst_GameOptionsWindow::cleanup()
{
    QVERIFY2(m_boxes->texts().isEmpty(), qPrintable(m_boxes->texts().join(u'|')));
    m_boxes.reset();
}

QString tst_GameOptionsWindow::stored(Setting setting) const
{
    SettingsStore store(m_settingsFile);
    return AppSettings(store).get(setting, QStringLiteral("<absent>"));
}

void tst_GameOptionsWindow::listEntriesInOrder_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("camera") << List::Camera
                            << QStringList{"BROADCAST", "ENDZONE", "ACTION", "TELEVISION",
                                           "TELEVISION 2"};
    QTest::newRow("resolution") << List::Resolution
                                << QStringList{"640x480x16",   "640x480x32",   "800x600x16",
                                               "800x600x32",   "1024x768x16",  "1024x768x32",
                                               "1280x1024x16", "1280x1024x32", "1600x1200x16",
                                               "1600x1200x32"};
    QTest::newRow("detail") << List::Detail << QStringList{"Low", "Medium", "High"};
    QTest::newRow("difficulty") << List::Level
                                << QStringList{"Amateur", "Semi-Pro", "Professional",
                                               "World Class"};
    QTest::newRow("half length") << List::Half << QStringList{"2", "4", "6", "10", "20", "45"};
}

// Catches a list missing an entry or in another order, which would store the wrong position.
void tst_GameOptionsWindow::listEntriesInOrder()
{
    QFETCH(List, list);
    QFETCH(QStringList, entries);
    GameOptionsWindow window{QImage()};
    QComboBox *box = window.list(list);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown.append(box->itemText(i));
    QCOMPARE(shown, entries);
}

void tst_GameOptionsWindow::pickSavedAtOnce_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("value");
    QTest::newRow("camera television 2") << List::Camera << 4 << Setting::Camera << "4";
    QTest::newRow("resolution text")
        << List::Resolution << 5 << Setting::Resolution << "1024x768x32";
    QTest::newRow("detail high") << List::Detail << 2 << Setting::Detail << "2";
    QTest::newRow("difficulty world class") << List::Level << 3 << Setting::Level << "3";
    QTest::newRow("half length text") << List::Half << 5 << Setting::Half << "45";
}

// Catches a pick kept only in the window, or stored as position where text is due (or the
// other way round).
void tst_GameOptionsWindow::pickSavedAtOnce()
{
    QFETCH(List, list);
    QFETCH(int, index);
    QFETCH(Setting, setting);
    QFETCH(QString, value);
    GameOptionsWindow window{QImage()};
    window.show();
    QComboBox *box = window.list(list);
    box->setFocus();
    // The keyboard picks as the mouse does: each arrow step is a pick.
    for (int i = box->currentIndex(); i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(stored(setting), value);
    QVERIFY(window.isVisible());
}

void tst_GameOptionsWindow::typedTextNotSaved_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("typed");
    QTest::newRow("half 30") << List::Half << Setting::Half << "30";
    // Even text that names an entry is no pick.
    QTest::newRow("half 45") << List::Half << Setting::Half << "45";
    QTest::newRow("resolution") << List::Resolution << Setting::Resolution << "800x600x32";
    QTest::newRow("camera") << List::Camera << Setting::Camera << "ACTION";
}

// Catches typed text stored as an option the launcher would then pass to the game.
void tst_GameOptionsWindow::typedTextNotSaved()
{
    QFETCH(List, list);
    QFETCH(Setting, setting);
    QFETCH(QString, typed);
    QString before;
    {
        QPointer<GameOptionsWindow> window = new GameOptionsWindow(QImage());
        window->show();
        before = stored(setting);
        QComboBox *box = window->list(list);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->currentText(), typed);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }
    QCOMPARE(stored(setting), before);
}

void tst_GameOptionsWindow::storedPicksShown_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("camera absent") << List::Camera << QString() << 0 << "BROADCAST";
    QTest::newRow("resolution absent") << List::Resolution << QString() << 0 << "640x480x16";
    QTest::newRow("detail absent") << List::Detail << QString() << 0 << "Low";
    QTest::newRow("difficulty absent") << List::Level << QString() << 0 << "Amateur";
    QTest::newRow("half absent") << List::Half << QString() << 0 << "2";
    QTest::newRow("camera 3") << List::Camera << "3" << 3 << "TELEVISION";
    QTest::newRow("camera 7 outside") << List::Camera << "7" << -1 << "";
    QTest::newRow("camera -1 outside") << List::Camera << "-1" << -1 << "";
    QTest::newRow("detail 3 outside") << List::Detail << "3" << -1 << "";
    QTest::newRow("difficulty not a number") << List::Level << "pro" << -1 << "";
    QTest::newRow("resolution entry") << List::Resolution << "1600x1200x32" << 9 << "1600x1200x32";
    // A text no entry has stays shown as typed, with no entry picked.
    QTest::newRow("resolution unknown")
        << List::Resolution << "1920x1080x32" << -1 << "1920x1080x32";
    QTest::newRow("half unknown") << List::Half << "30" << -1 << "30";
}

// Catches stored options shown wrong at opening, and an out-of-range position that picks some
// entry anyway (or takes the other lists down with it).
void tst_GameOptionsWindow::storedPicksShown()
{
    QFETCH(List, list);
    QFETCH(QString, value);
    QFETCH(int, index);
    QFETCH(QString, text);
    if (!value.isNull())
        QVERIFY(AppSettings().save(GameOptionLists::setting(list), value));
    GameOptionsWindow window{QImage()};
    QCOMPARE(window.list(list)->currentIndex(), index);
    QCOMPARE(window.list(list)->currentText(), text);
    for (int other = 0; other < GameOptionLists::kListCount; ++other) {
        if (other != list)
            QCOMPARE(window.list(List(other))->currentIndex(), 0);
    }
    QVERIFY(!window.windowedBox()->isChecked());
    // The shown value is stored as it was; a bad one is not replaced.
    if (!value.isNull())
        QCOMPARE(stored(GameOptionLists::setting(list)), value);
}

// Catches a box whose state and stored value part: checking then unchecking ends at "0".
void tst_GameOptionsWindow::windowedBoxSaved()
{
    GameOptionsWindow window{QImage()};
    window.show();
    QCheckBox *box = window.windowedBox();
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(stored(Setting::Windowed), QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
    QCOMPARE(stored(Setting::Windowed), QStringLiteral("0"));
}

// Catches picks lost between two openings of the window.
void tst_GameOptionsWindow::picksShownWhenReopened()
{
    {
        GameOptionsWindow window{QImage()};
        window.show();
        for (List list : {List::Camera, List::Resolution, List::Detail, List::Level, List::Half})
            Q_EMIT window.list(list)->activated(2);
        QTest::mouseClick(window.windowedBox(), Qt::LeftButton);
    }
    GameOptionsWindow window{QImage()};
    QCOMPARE(window.list(List::Camera)->currentText(), QStringLiteral("ACTION"));
    QCOMPARE(window.list(List::Resolution)->currentText(), QStringLiteral("800x600x16"));
    QCOMPARE(window.list(List::Detail)->currentText(), QStringLiteral("High"));
    QCOMPARE(window.list(List::Level)->currentText(), QStringLiteral("Professional"));
    QCOMPARE(window.list(List::Half)->currentText(), QStringLiteral("6"));
    QVERIFY(window.windowedBox()->isChecked());
    QCOMPARE(stored(Setting::Windowed), QStringLiteral("1"));
}

// Catches a close image that leaves the window up (there is no other way out).
void tst_GameOptionsWindow::closeImageClosesWindow()
{
    QPointer<GameOptionsWindow> window = new GameOptionsWindow(QImage());
    window->show();
    auto *close = window->findChild<PictureButton *>(QStringLiteral("close"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void tst_GameOptionsWindow::pickOnAFaultyDisk_data()
{
    FaultyDiskRows::add("settings folder");
}

// Catches a pick whose save failed passing in silence, told as a lock held by another program,
// or told without the file; and the settings file changed or a lock file left behind.
void tst_GameOptionsWindow::pickOnAFaultyDisk()
{
    QFETCH(bool, full);
    ScratchMount mount;
    SCRATCH_MOUNT_OR_SKIP(mount);
    m_settingsFile = mount.filePath(QStringLiteral("config/settings.conf"));
    SettingsStore::setSharedFile(m_settingsFile);
    GameOptionsWindow window{QImage()};
    window.show();
    QComboBox *box = window.list(List::Camera);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    const QString saved = stored(Setting::Camera);
    QVERIFY(QFile::exists(m_settingsFile));
    QVERIFY2(full ? mount.fill() : mount.setReadOnly(true), qPrintable(mount.error()));
    const QMap<QString, QByteArray> before = mount.files();

    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), QStringLiteral("TELEVISION"));
    const QString reason = full ? ScratchMount::fullReason() : ScratchMount::readOnlyReason();
    // One box for the run of failed saves.
    QCOMPARE(m_boxes->texts(),
             QStringList(QStringLiteral("Cannot write %1: %2").arg(m_settingsFile, reason)));
    m_boxes->clear();
    QCOMPARE(mount.files(), before);
    QCOMPARE(stored(Setting::Camera), saved);
}

void tst_GameOptionsWindow::listsNamedForTheirOption_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("camera") << List::Camera << "Camera"
                            << "BROADCAST";
    QTest::newRow("resolution") << List::Resolution << "Resolution"
                                << "640x480x16";
    QTest::newRow("detail") << List::Detail << "Detail"
                            << "Low";
    QTest::newRow("difficulty") << List::Level << "Difficulty"
                                << "Amateur";
    // Named "2" by its entry alone, it said nothing of what it sets.
    QTest::newRow("half length") << List::Half << "Half Time (minutes)"
                                 << "2";
}

// Catches a list a screen reader names by its entry ("2", "Low") instead of its option.
void tst_GameOptionsWindow::listsNamedForTheirOption()
{
    QFETCH(List, list);
    QFETCH(QString, name);
    QFETCH(QString, value);
    GameOptionsWindow window{QImage()};
    window.show();
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(window.list(list));
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Value), value);
    QVERIFY(WindowChecks::unnamedControls(&window).isEmpty());
}

// Catches Tab jumping between the columns: it goes down the video options, then down the others,
// and ends on the close picture; Escape then closes the window.
void tst_GameOptionsWindow::tabGoesInReadingOrder()
{
    QPointer<GameOptionsWindow> window = new GameOptionsWindow(QImage());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QList<QWidget *> order = {
        window->list(List::Detail), window->windowedBox(),
        window->list(List::Camera), window->list(List::Level),
        window->list(List::Half),   window->findChild<PictureButton *>(QStringLiteral("close"))};
    window->list(List::Resolution)->setFocus(Qt::TabFocusReason);
    for (QWidget *next : order) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), next);
    }
    QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void tst_GameOptionsWindow::readableUnderEitherPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// Catches a label or a list whose text colour is set while its ground is the desktop's or the
// picture's, and a pair under 4.5:1 (black labels on the green picture were).
void tst_GameOptionsWindow::readableUnderEitherPalette()
{
    QFETCH(bool, dark);
    const ColourPairs::DesktopPalette desktop(dark);

    QImage picture(500, 302, QImage::Format_RGB32);
    picture.fill(QColor(0x4b, 0x80, 0x48)); // the lightest green of the main picture
    GameOptionsWindow window(picture);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    int labels = 0;
    for (const auto *label : window.findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->objectName() == QLatin1String("title"))
            continue;
        // Just left of the text, on what it is drawn over.
        const QColor ground(shot.pixel(label->x() - 3, label->geometry().center().y()));
        QCOMPARE(ground, label->palette().color(QPalette::Window));
        QVERIFY2(WindowChecks::contrast(label->palette().color(QPalette::WindowText), ground) >=
                     4.5,
                 qPrintable(label->text()));
        ++labels;
    }
    QCOMPARE(labels, 8);
    const QPalette box = window.windowedBox()->palette();
    QVERIFY(WindowChecks::contrast(box.color(QPalette::WindowText), box.color(QPalette::Window)) >=
            4.5);
    for (int list = 0; list < GameOptionLists::kListCount; ++list) {
        const QPalette colours = window.list(List(list))->palette();
        QVERIFY(WindowChecks::contrast(colours.color(QPalette::Text),
                                       colours.color(QPalette::Base)) >= 4.5);
        QVERIFY(WindowChecks::contrast(colours.color(QPalette::HighlightedText),
                                       colours.color(QPalette::Highlight)) >= 4.5);
    }
}

QTEST_MAIN(tst_GameOptionsWindow)
#include "tst_gameoptionswindow.moc"

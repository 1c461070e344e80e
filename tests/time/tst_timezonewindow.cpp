// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourPairs.h"
#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/HandOver.h"
#include "core/SettingsStore.h"
#include "time/TimeShift.h"
#include "time/TimeZoneWindow.h"
#include "ui/MessageBox.h"

#include "SourceTree.h"
#include "WindowChecks.h"
#include "ui/ShellStyle.h"
#include "ui/WindowFrame.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

namespace {

TransitionRecord lastSunday(int month, int hour)
{
    TransitionRecord r;
    r.month = quint16(month);
    r.day = 5;
    r.hour = quint16(hour);
    return r;
}

TimeZoneRule rule(int bias, bool daylight)
{
    TimeZoneRule r;
    r.bias = bias;
    if (daylight) {
        r.daylightBias = -60;
        r.daylightDate = lastSunday(3, 1);
        r.standardDate = lastSunday(10, 2);
    }
    return r;
}

TimeZoneEntry zone(const QString &display, const QString &standardName, const TimeZoneRule &r,
                   const QByteArray &ianaId = {})
{
    TimeZoneEntry e;
    e.display = display;
    e.standardName = standardName;
    e.ianaId = ianaId;
    e.rule = r;
    return e;
}

// Lisbon, New York and Tokyo, in the catalogue's order.
QList<TimeZoneEntry> threeZones()
{
    return {zone(QStringLiteral("(GMT-05:00) Eastern Time (US & Canada)"),
                 QStringLiteral("Eastern Standard Time"), rule(300, true), "America/New_York"),
            zone(QStringLiteral("(GMT) Greenwich Mean Time: Dublin, Lisbon, London"),
                 QStringLiteral("GMT Standard Time"), rule(0, true), "Europe/Lisbon"),
            zone(QStringLiteral("(GMT+09:00) Osaka, Sapporo, Tokyo"),
                 QStringLiteral("Tokyo Standard Time"), rule(-540, false), "Asia/Tokyo")};
}

// The file's inode: the store writes a new file and renames it, so a write changes it.
quint64 inodeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

TimeZoneWindow::Source fakeSource(QList<TimeZoneEntry> entries, const QString &current,
                                  std::shared_ptr<int> calls = {})
{
    TimeZoneWindow::Source source;
    source.catalogue = [entries, calls](int year) {
        if (calls)
            *calls = year;
        return Result<QList<TimeZoneEntry>>::success(entries);
    };
    source.currentStandardName = [current] { return current; };
    return source;
}

// Opens the list's drop-down and clicks the row, as the user does.
bool pickWithMouse(QComboBox *list, int row)
{
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }))
        return false;
    // A click straight after the one that opened the drop-down would count as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    return QTest::qWaitFor([view] { return !view->isVisible(); });
}

} // namespace

class tst_TimeZoneWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnGreenwichAndComputersZone_data();
    void opensOnGreenwichAndComputersZone();
    void greenwichSearch_data();
    void greenwichSearch();
    void computersZone_data();
    void computersZone();
    void pickingRecomputesAndSaves();
    void repickingTheShownEntrySaves();
    void keepsTheUsersZone_data();
    void keepsTheUsersZone();
    void emptyCatalogue();
    void missingDatabase_data();
    void missingDatabase();
    void unwritableStore();
    void nothingHappensBeforeOpening();
    void lookAndFrame();
    void zoneNamesShownWhole_data();
    void zoneNamesShownWhole();
    void widenedWindowStaysCentred();
    void readableUnderEitherPalette_data();
    void readableUnderEitherPalette();
    void focusIsSeen();

private:
    QString stored() const;
    QString storedZone() const;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    QStringList m_messages;
};

void tst_TimeZoneWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("settings.conf"));
    SettingsStore::setSharedFile(m_file);
    // A winter's day long after the tournament: nothing may follow it.
    Clock::setSource([] { return QDateTime(QDate(2025, 12, 15), QTime(10, 20, 40)); });
    m_messages.clear();
    MessageBox::setScript([this](MessageBox::Kind, const QString &title, const QString &text) {
        m_messages.append(title + u'|' + text);
        return MessageBox::Answer::Ok;
    });
}

void tst_TimeZoneWindow::cleanup()
{
    MessageBox::setScript({});
    Clock::setSource({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString tst_TimeZoneWindow::stored() const
{
    return SettingsStore(m_file).get(QStringLiteral("CALVENTOAPP"), QStringLiteral("Options"),
                                     QStringLiteral("timedif"), QStringLiteral("absent"));
}

QString tst_TimeZoneWindow::storedZone() const
{
    return SettingsStore(m_file).get(QStringLiteral("CALVENTOAPP"), QStringLiteral("Options"),
                                     QStringLiteral("TimeZone"), QStringLiteral("absent"));
}

void tst_TimeZoneWindow::opensOnGreenwichAndComputersZone_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("standardName");
    QTest::addColumn<int>("shift");
    // Today's offsets differ from those of June 2004 in each of the first rows: Sydney is in
    // summer time in December, Tokyo and Kolkata are an hour further from a Lisbon in winter
    // time, Brazil has changed its rules, and Moscow was an hour ahead in the summer of 2004.
    QTest::newRow("Sydney") << QByteArray("Australia/Sydney")
                            << QStringLiteral("AUS Eastern Standard Time") << 9;
    QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << QStringLiteral("Tokyo Standard Time")
                           << 8;
    QTest::newRow("Sao Paulo") << QByteArray("America/Sao_Paulo")
                               << QStringLiteral("E. South America Standard Time") << -4;
    QTest::newRow("Moscow, rules of 2004")
        << QByteArray("Europe/Moscow") << QStringLiteral("Russian Standard Time") << 3;
    QTest::newRow("New York") << QByteArray("America/New_York")
                              << QStringLiteral("Eastern Standard Time") << -5;
    QTest::newRow("London") << QByteArray("Europe/London") << QStringLiteral("GMT Standard Time")
                            << 0;
    QTest::newRow("Lisbon") << QByteArray("Europe/Lisbon") << QStringLiteral("GMT Standard Time")
                            << 0;
    // Half and three-quarter hours are cut down to the whole hour below: 21:30 in Kolkata, 21:45
    // in Kathmandu, 13:30 in St. John's and 01:30 the next day in Adelaide.
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << QStringLiteral("India Standard Time")
                             << 4;
    QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu")
                               << QStringLiteral("Nepal Standard Time") << 4;
    QTest::newRow("St. John's") << QByteArray("America/St_Johns")
                                << QStringLiteral("Newfoundland Standard Time") << -4;
    QTest::newRow("Adelaide") << QByteArray("Australia/Adelaide")
                              << QStringLiteral("Cen. Australia Standard Time") << 8;
}

// The machine's own database: the tournament list must land on the Greenwich entry and the
// user's list on the zone TZ names, and the shift of the match days, not of the day the window
// is opened (a December one here), must be on disk when the window appears.
void tst_TimeZoneWindow::opensOnGreenwichAndComputersZone()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, standardName);
    QFETCH(int, shift);
    if (!QTimeZone::availableTimeZoneIds().contains("Europe/Lisbon"))
        QSKIP("no zone database on this machine");

    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", tz);
    tzset();
    HandOver handOver;
    handOver.timeZone.diferencia = 99;
    auto *window = new TimeZoneWindow(handOver);
    window->show();
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();

    QVERIFY(window->isVisible());
    const TimeZoneEntry &tournament = window->selected(TimeZoneWindow::kTournamentList);
    QVERIFY(window->list(0)->currentText().contains(u"Greenwich"));
    QCOMPARE(tournament.standardName, QStringLiteral("GMT Standard Time"));
    // Rules of 2004 whatever the Clock says: the last Sunday of March 2004 was the 28th.
    QCOMPARE(TimeShift::transitionDate(tournament.rule.daylightDate, 2004),
             TimeShift::wallClock(QDate(2004, 3, 28), QTime(1, 0)));
    QCOMPARE(window->selected(TimeZoneWindow::kUserList).standardName, standardName);
    QCOMPARE(window->list(1)->currentText(), window->selected(TimeZoneWindow::kUserList).display);
    QCOMPARE(handOver.timeZone.diferencia, shift);
    QCOMPARE(stored(), QString::number(shift));
    QVERIFY(m_messages.isEmpty());
    window->close();
}

void tst_TimeZoneWindow::greenwichSearch_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("greenwich");
    QTest::addColumn<int>("expected");
    QTest::newRow("near the top") << 10 << QList<int>{4} << 4;
    QTest::newRow("first of two") << 10 << QList<int>{3, 7} << 3;
    QTest::newRow("at 100, the last looked at") << 150 << QList<int>{100} << 100;
    QTest::newRow("beyond 100") << 150 << QList<int>{120} << 100;
    QTest::newRow("none, short list") << 30 << QList<int>{} << 29;
    QTest::newRow("only the first entry") << 1 << QList<int>{} << 0;
}

// The preselection walks the tournament list one pick at a time: it must stop on the first
// "(GMT)" + "Greenwich" entry, give up at entry 100, and stay on the last entry of a short list.
void tst_TimeZoneWindow::greenwichSearch()
{
    QFETCH(int, size);
    QFETCH(QList<int>, greenwich);
    QFETCH(int, expected);

    QList<TimeZoneEntry> entries;
    for (int i = 0; i < size; ++i) {
        // Lookalikes: "(GMT)" alone and "Greenwich" with another offset are not the one.
        QString display = i % 2 ? QStringLiteral("(GMT) Zone %1").arg(i)
                                : QStringLiteral("(GMT-01:00) Greenwich Island %1").arg(i);
        if (greenwich.contains(i))
            display = QStringLiteral("(GMT) Greenwich Mean Time %1").arg(i);
        entries.append(
            zone(display, QStringLiteral("Zone %1").arg(i), rule(-60 * (1 + i % 9), false)));
    }
    entries[0].rule = rule(0, false);
    HandOver handOver;
    auto *window = new TimeZoneWindow(handOver, fakeSource(entries, QStringLiteral("Zone 0")));
    window->show();

    QCOMPARE(window->list(0)->currentIndex(), expected);
    QCOMPARE(window->selected(0).display, entries.at(expected).display);
    // The user's zone is UTC, so the shift is the tournament entry's offset.
    const int shift = expected == 0 ? 0 : -(1 + expected % 9);
    QCOMPARE(handOver.timeZone.diferencia, shift);
    QCOMPARE(stored(), QString::number(shift));
    window->close();
}

void tst_TimeZoneWindow::computersZone_data()
{
    QTest::addColumn<QList<TimeZoneEntry>>("entries");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("shift");
    const QList<TimeZoneEntry> three = threeZones();
    QList<TimeZoneEntry> twice = three;
    twice.append(zone(QStringLiteral("(GMT+09:00) Seoul"), QStringLiteral("Tokyo Standard Time"),
                      rule(-540, false)));
    QTest::newRow("found") << three << QStringLiteral("Tokyo Standard Time") << 2 << 8;
    QTest::newRow("spaces around the name")
        << three << QStringLiteral(" Tokyo Standard Time  ") << 2 << 8;
    QTest::newRow("later equal entry wins")
        << twice << QStringLiteral("Tokyo Standard Time") << 3 << 8;
    QTest::newRow("not in the catalogue")
        << three << QStringLiteral("Mars Standard Time") << 0 << -5;
    QTest::newRow("letter case differs")
        << three << QStringLiteral("tokyo standard time") << 0 << -5;
    QTest::newRow("unreadable") << three << QString() << 0 << -5;
}

// The user's list starts on the computer's zone, matched exactly; else on the first entry.
void tst_TimeZoneWindow::computersZone()
{
    QFETCH(QList<TimeZoneEntry>, entries);
    QFETCH(QString, current);
    QFETCH(int, expected);
    QFETCH(int, shift);
    HandOver handOver;
    auto *window = new TimeZoneWindow(handOver, fakeSource(entries, current));
    window->show();
    QCOMPARE(window->list(1)->currentIndex(), expected);
    QCOMPARE(window->selected(1).display, entries.at(expected).display);
    QCOMPARE(handOver.timeZone.diferencia, shift);
    QCOMPARE(stored(), QString::number(shift));
    window->close();
}

// A pick by keyboard or mouse, in either list, must be saved the moment it is made, with the
// name of the user's zone.
void tst_TimeZoneWindow::pickingRecomputesAndSaves()
{
    HandOver handOver;
    auto *window = new TimeZoneWindow(
        handOver, fakeSource(threeZones(), QStringLiteral("Tokyo Standard Time")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(stored(), QStringLiteral("8"));

    // Up from Tokyo to Lisbon, then to New York: five hours behind Lisbon in June.
    QComboBox *user = window->list(1);
    user->setFocus();
    QCOMPARE(storedZone(), QStringLiteral("absent")); // the computer's zone, not a pick
    QTest::keyClick(user, Qt::Key_Up);
    QCOMPARE(handOver.timeZone.diferencia, 0);
    QCOMPARE(stored(), QStringLiteral("0"));
    QCOMPARE(storedZone(), QStringLiteral("Europe/Lisbon"));
    QTest::keyClick(user, Qt::Key_Up);
    QCOMPARE(user->currentIndex(), 0);
    QCOMPARE(handOver.timeZone.diferencia, -5);
    QCOMPARE(stored(), QStringLiteral("-5"));
    QCOMPARE(storedZone(), QStringLiteral("America/New_York"));

    // The tournament's zone picked with the mouse: Tokyo's 17:00 is 04:00 in New York.
    QComboBox *tournament = window->list(0);
    QVERIFY(pickWithMouse(tournament, 2));
    QCOMPARE(tournament->currentIndex(), 2);
    QCOMPARE(handOver.timeZone.diferencia, -13);
    QCOMPARE(stored(), QStringLiteral("-13"));
    QCOMPARE(storedZone(), QStringLiteral("America/New_York")); // the tournament's is no user's
    window->close();
}

// Picking the entry already shown is a pick too: it must recompute and save again. The lists
// used to react to a changed entry only, so a stale value stayed.
void tst_TimeZoneWindow::repickingTheShownEntrySaves()
{
    HandOver handOver;
    auto *window = new TimeZoneWindow(
        handOver, fakeSource(threeZones(), QStringLiteral("Tokyo Standard Time")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(stored(), QStringLiteral("8"));

    // Another copy of the program wrote its own value meanwhile.
    QVERIFY(SettingsStore(m_file).save(QStringLiteral("CALVENTOAPP"), QStringLiteral("Options"),
                                       QStringLiteral("timedif"), QStringLiteral("3")));
    handOver.timeZone.diferencia = 3;
    QVERIFY(pickWithMouse(window->list(1), 2));
    QCOMPARE(window->list(1)->currentIndex(), 2);
    QCOMPARE(handOver.timeZone.diferencia, 8);
    QCOMPARE(stored(), QStringLiteral("8"));
    window->close();
}

void tst_TimeZoneWindow::keepsTheUsersZone_data()
{
    QTest::addColumn<QString>("zone");  // stored Options/TimeZone; empty: none
    QTest::addColumn<QString>("shift"); // stored timedif
    QTest::addColumn<int>("expected");  // entry of the user's list
    QTest::addColumn<bool>("written");  // the opening wrote the store
    QTest::newRow("picked zone, shift as stored") << "Asia/Tokyo"
                                                  << "8" << 2 << false;
    QTest::newRow("picked zone, stale shift") << "Asia/Tokyo"
                                              << "0" << 2 << true;
    QTest::newRow("another place on the same clock") << "Pacific/Palau"
                                                     << "8" << 2 << false;
    QTest::newRow("spaces around the id") << " Europe/Lisbon "
                                          << "0" << 1 << false;
    QTest::newRow("zone the catalogue lacks") << "Mars/Olympus"
                                              << "-5" << 0 << false;
    QTest::newRow("no pick yet, shift as stored") << ""
                                                  << "-5" << 0 << false;
    QTest::newRow("no pick yet, other shift") << ""
                                              << "3" << 0 << true;
}

// Catches the opening throwing the user's pick away for the computer's zone (a fan in New York
// who picked Tokyo found -5 saved again), and an opening that rewrites an unchanged shift.
void tst_TimeZoneWindow::keepsTheUsersZone()
{
    QFETCH(QString, zone);
    QFETCH(QString, shift);
    QFETCH(int, expected);
    QFETCH(bool, written);
    SettingsStore store(m_file);
    const QString app = QStringLiteral("CALVENTOAPP");
    const QString options = QStringLiteral("Options");
    QVERIFY(store.save(app, options, QStringLiteral("timedif"), shift));
    if (!zone.isEmpty())
        QVERIFY(store.save(app, options, QStringLiteral("TimeZone"), zone));
    const quint64 before = inodeOf(m_file);
    QVERIFY(before != 0);

    HandOver handOver;
    auto *window = new TimeZoneWindow(
        handOver, fakeSource(threeZones(), QStringLiteral("Eastern Standard Time")));
    window->show();
    QCOMPARE(window->list(TimeZoneWindow::kUserList)->currentIndex(), expected);
    const int shiftOf[] = {-5, 0, 8};
    QCOMPARE(handOver.timeZone.diferencia, shiftOf[expected]);
    QCOMPARE(stored(), QString::number(shiftOf[expected]));
    QCOMPARE(inodeOf(m_file) != before, written);
    QCOMPARE(storedZone(), zone.isEmpty() ? QStringLiteral("absent") : zone);
    QVERIFY(m_messages.isEmpty());
    window->close();
}

// No zones: nothing to pick, so the shift already published and saved must survive.
void tst_TimeZoneWindow::emptyCatalogue()
{
    QVERIFY(SettingsStore(m_file).save(QStringLiteral("CALVENTOAPP"), QStringLiteral("Options"),
                                       QStringLiteral("TimeDif"), QStringLiteral("7")));
    HandOver handOver;
    handOver.timeZone.diferencia = 7;
    auto *window = new TimeZoneWindow(handOver, fakeSource({}, QStringLiteral("UTC")));
    window->show();
    QVERIFY(window->isVisible());
    QCOMPARE(window->list(0)->count(), 0);
    QCOMPARE(window->list(1)->count(), 0);
    QCOMPARE(window->list(0)->currentIndex(), -1);
    QCOMPARE(handOver.timeZone.diferencia, 7);
    QCOMPARE(stored(), QStringLiteral("7"));
    QVERIFY(m_messages.isEmpty());
    window->close();
}

void tst_TimeZoneWindow::missingDatabase_data()
{
    QTest::addColumn<QList<QByteArray>>("zoneIds");
    QTest::newRow("empty list") << QList<QByteArray>{};
    // What Qt lists by itself when the machine has no zone database.
    QTest::newRow("only Qt's own UTC zones")
        << QList<QByteArray>{"UTC", "UTC+01:00", "UTC-05:00", "UTC+05:30"};
}

// Without a zone database the user is told what is missing and where it comes from, and only
// this window closes: the window used to talk of a Windows registry key and end the program.
void tst_TimeZoneWindow::missingDatabase()
{
    QFETCH(QList<QByteArray>, zoneIds);
    QWidget mainWindow;
    mainWindow.show();
    HandOver handOver;
    handOver.timeZone.diferencia = 2;
    QPointer<TimeZoneWindow> window = new TimeZoneWindow(
        handOver, TimeZoneWindow::systemSource([zoneIds] { return zoneIds; }), &mainWindow);
    window->show();

    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().startsWith(u"Calvento 2004|No time-zone data was found on this "
                                           u"computer"),
             qPrintable(m_messages.first()));
    QVERIFY(m_messages.first().contains(u"tzdata"));
    QVERIFY(!m_messages.first().contains(u"Registry"));
    QVERIFY(window->failed());
    QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QVERIFY(mainWindow.isVisible());
    // A program asked to end lets no event loop run any more: exec() would return -1 at once.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    QCOMPARE(loop.exec(), 7);
    QCOMPARE(handOver.timeZone.diferencia, 2);
    QCOMPARE(stored(), QStringLiteral("absent"));
}

// A store that cannot be written is reported once, not once for every step of the opening,
// and the shift is still handed to the other windows.
void tst_TimeZoneWindow::unwritableStore()
{
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsStore::setSharedFile(blocker.fileName() + QStringLiteral("/settings.conf"));
    HandOver handOver;
    auto *window = new TimeZoneWindow(
        handOver, fakeSource(threeZones(), QStringLiteral("Tokyo Standard Time")));
    window->show();
    QCOMPARE(handOver.timeZone.diferencia, 8);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().contains(u"blocker"));
    QTest::keyClick(window->list(1), Qt::Key_Up);
    QCOMPARE(handOver.timeZone.diferencia, 0);
    QCOMPARE(m_messages.size(), 1);
    window->close();
}

// Setting or reading the shift is no opening: no catalogue read, no list filled, nothing saved.
void tst_TimeZoneWindow::nothingHappensBeforeOpening()
{
    HandOver handOver;
    auto year = std::make_shared<int>(0);
    QPointer<TimeZoneWindow> window = new TimeZoneWindow(
        handOver, fakeSource(threeZones(), QStringLiteral("Tokyo Standard Time"), year));
    window->setDiferencia(4);
    QCOMPARE(handOver.timeZone.diferencia, 4);
    QCOMPARE(window->diferencia(), 4);
    QCOMPARE(*year, 0);
    QCOMPARE(window->list(0)->count(), 0);
    QCOMPARE(stored(), QStringLiteral("absent"));

    window->show();
    QCOMPARE(*year, 2004); // the tournament's rules, not those of the Clock's year
    window->hide();
    window->show(); // showing again is no second opening
    QCOMPARE(window->list(0)->count(), 3);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

// The frame, the controls' places and a background of the window's own: the main window's
// picture showed its corner arc and black surround behind the captions, and the window stayed
// above every other one.
void tst_TimeZoneWindow::lookAndFrame()
{
    HandOver handOver;
    auto *window = new TimeZoneWindow(
        handOver, fakeSource(threeZones(), QStringLiteral("Tokyo Standard Time")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(window->windowTitle(), QStringLiteral("Euro 2004 Time"));
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->height(), 129);
    QVERIFY(window->width() >= 398);
    QCOMPARE(window->minimumSize(), window->maximumSize());

    const auto at = [window](const QString &name) {
        const QWidget *w = window->findChild<QWidget *>(name);
        return w ? w->geometry() : QRect();
    };
    QCOMPARE(at(QStringLiteral("picture")), QRect(0, 0, 132, 129));
    for (const QString &name : {QStringLiteral("tournamentZone"), QStringLiteral("userZone")}) {
        const QRect list = at(name);
        QCOMPARE(list.topLeft(),
                 name == QLatin1String("userZone") ? QPoint(160, 96) : QPoint(160, 40));
        QCOMPARE(list.height(), 21);
        QVERIFY(list.width() >= 225);
        QCOMPARE(window->width() - 1 - list.right(), 13);
    }
    // Captions sit at their places and are never cut, whatever the font measures; the one
    // naming the match days fits above the others without touching them.
    struct Caption
    {
        const char *name;
        QString text;
        QPoint place;
    };
    const QList<Caption> captions = {
        {"matchDaysCaption", QStringLiteral("Times as on the match days, June 2004"), {160, 4}},
        {"tournamentCaption", QStringLiteral("Euro 2004 Local Time (Portugal)"), {160, 24}},
        {"userCaption", QStringLiteral("Your Local Time"), {160, 80}}};
    QRect above;
    for (const Caption &caption : captions) {
        const auto *label = window->findChild<QLabel *>(QString::fromLatin1(caption.name));
        QVERIFY(label);
        QCOMPARE(label->text(), caption.text);
        QCOMPARE(label->pos(), caption.place);
        QCOMPARE(label->height(), 17);
        QVERIFY(label->width() >= 153);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption.text));
        QVERIFY(label->geometry().right() < window->width());
        QVERIFY(!label->geometry().intersects(above));
        above = label->geometry();
    }
    QVERIFY(!window->list(0)->isEditable());
    QVERIFY(!window->list(1)->isEditable());

    // The frame's own colour, not the picture handed in.
    const QImage shot = window->grab().toImage();
    QCOMPARE(QColor(shot.pixel(145, 5)), WindowFrame::frameColour());
    QCOMPARE(QColor(shot.pixel(window->width() - 8, 125)), WindowFrame::frameColour());
    // The decorative picture covers the background on the left: the one tools/artgen drew.
    QVERIFY(QColor(shot.pixel(66, 62)) != WindowFrame::frameColour());
    const QImage drawn(SourceTree::path(u"/src/time/art/zone-picture.png"));
    QVERIFY(!drawn.isNull());
    const auto *picture = window->findChild<QLabel *>(QStringLiteral("picture"));
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             drawn.convertToFormat(QImage::Format_ARGB32));
    window->close();
}

void tst_TimeZoneWindow::zoneNamesShownWhole_data()
{
    QTest::addColumn<QString>("longest");
    QTest::newRow("short names") << QStringLiteral("(GMT+09:00) Osaka, Sapporo, Tokyo");
    QTest::newRow("the Canaries and Madeira")
        << QStringLiteral("(GMT) Greenwich Mean Time: Canary, Dublin, Faroe, Lisbon, Madeira");
    QTest::newRow("a long list of cities")
        << QStringLiteral("(GMT-03:00) Belem, Cayenne, Fortaleza, Maceio, Paramaribo, Recife, "
                          "Santarem");
}

// Catches a zone's name cut in its box ("Canary, Du") or in the open list, and a window too
// narrow for its widened lists.
void tst_TimeZoneWindow::zoneNamesShownWhole()
{
    QFETCH(QString, longest);
    QList<TimeZoneEntry> entries = threeZones();
    entries.append(zone(longest, QStringLiteral("Long Standard Time"), rule(0, false)));
    HandOver handOver;
    auto *window =
        new TimeZoneWindow(handOver, fakeSource(entries, QStringLiteral("Long Standard Time")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (int k : {TimeZoneWindow::kTournamentList, TimeZoneWindow::kUserList}) {
        QComboBox *list = window->list(k);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        option.currentText = longest;
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        for (const TimeZoneEntry &entry : std::as_const(entries))
            QVERIFY2(list->fontMetrics().horizontalAdvance(entry.display) <= field.width(),
                     qPrintable(entry.display));
        QVERIFY(list->geometry().right() < window->width());
        QVERIFY(list->view()->minimumWidth() >= list->view()->sizeHintForColumn(0));
        // Named for a screen reader by what it is for; the zone is its value.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
        QVERIFY(face);
        QVERIFY(face->text(QAccessible::Name).contains(u"time zone", Qt::CaseInsensitive));
        QCOMPARE(face->text(QAccessible::Value), list->currentText());
    }
    QCOMPARE(window->list(TimeZoneWindow::kUserList)->currentText(), longest);
    window->close();
}

// Catches the window widened to its right only: placed centred on the screen before its
// catalogue is read, it must stay centred once its lists have grown.
void tst_TimeZoneWindow::widenedWindowStaysCentred()
{
    QList<TimeZoneEntry> entries = threeZones();
    entries.append(zone(QStringLiteral("(GMT) Greenwich Mean Time: Canary, Dublin, Faroe, Lisbon, "
                                       "Madeira"),
                        QStringLiteral("Long Standard Time"), rule(0, false)));
    HandOver handOver;
    auto *window =
        new TimeZoneWindow(handOver, fakeSource(entries, QStringLiteral("Long Standard Time")));
    const QPoint centre = window->frameGeometry().center();
    const int before = window->width();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->width() > before);
    // Within the few pixels of the frame's border, added once the window is shown; the growth
    // is a hundred and more.
    QVERIFY(window->width() - before > 100);
    QVERIFY(qAbs(window->frameGeometry().center().x() - centre.x()) <= 4);
    QVERIFY(qAbs(window->frameGeometry().center().y() - centre.y()) <= 4);
    window->close();
}

void tst_TimeZoneWindow::readableUnderEitherPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// Catches a caption or a list whose text colour is set while its ground is the desktop's, and a
// pair under 4.5:1; and a focus ring lost in its list's colour.
void tst_TimeZoneWindow::readableUnderEitherPalette()
{
    QFETCH(bool, dark);
    const ColourPairs::DesktopPalette desktop(dark);

    HandOver handOver;
    auto *window = new TimeZoneWindow(
        handOver, fakeSource(threeZones(), QStringLiteral("Tokyo Standard Time")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage shot = window->grab().toImage();
    for (const auto *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QColor ground(shot.pixel(label->geometry().topRight() + QPoint(-1, 1)));
        QCOMPARE(ground, label->palette().color(QPalette::Window));
        QVERIFY2(WindowChecks::contrast(label->palette().color(QPalette::WindowText), ground) >=
                     4.5,
                 qPrintable(label->text()));
    }
    for (int k : {TimeZoneWindow::kTournamentList, TimeZoneWindow::kUserList}) {
        const QPalette colours = window->list(k)->palette();
        QVERIFY(WindowChecks::contrast(colours.color(QPalette::ButtonText),
                                       colours.color(QPalette::Button)) >= 4.5);
        QVERIFY(WindowChecks::contrast(colours.color(QPalette::Text),
                                       colours.color(QPalette::Base)) >= 4.5);
        QVERIFY(WindowChecks::contrast(colours.color(QPalette::HighlightedText),
                                       colours.color(QPalette::Highlight)) >= 4.5);
        QVERIFY(WindowChecks::contrast(colours.color(QPalette::Highlight),
                                       colours.color(QPalette::Button)) >= 3);
    }
    window->close();
}

// Catches a list with the focus that looks like the one without: the style's ring inside the
// list is of the window's own blue, so a 2 px ring of another colour must stand around it.
void tst_TimeZoneWindow::focusIsSeen()
{
    ShellStyle::install();
    HandOver handOver;
    auto *window = new TimeZoneWindow(
        handOver, fakeSource(threeZones(), QStringLiteral("Tokyo Standard Time")));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QColor ring = WindowFrame::linkColour();
    QVERIFY(WindowChecks::contrast(ring, WindowFrame::frameColour()) >= 3);
    for (int k : {TimeZoneWindow::kTournamentList, TimeZoneWindow::kUserList}) {
        QComboBox *list = window->list(k);
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        const QImage shot = window->grab().toImage();
        const auto seen = [&shot](const QComboBox *box, int outside) {
            return QColor(shot.pixel(box->geometry().center().x(), box->y() - outside));
        };
        // Both pixel rows of the ring, just above the list; none above the other list.
        QCOMPARE(seen(list, 2), ring);
        QCOMPARE(seen(list, 3), ring);
        QCOMPARE(seen(window->list(1 - k), 2), WindowFrame::frameColour());
    }
    window->close();
}

QTEST_MAIN(tst_TimeZoneWindow)
#include "tst_timezonewindow.moc"

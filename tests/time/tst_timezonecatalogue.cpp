// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeShift.h"
#include "time/TimeZoneCatalogue.h"

#include <QTest>
#include <QTimeZone>

#include <algorithm>

class tst_TimeZoneCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void oneGreenwichEntryWithinReach();
    void displayNamesStartWithOffset();
    void orderedByOffsetThenName();
    void rulesFromTheDatabase_data();
    void rulesFromTheDatabase();
    void ruleFollowsTheZoneAllYear_data();
    void ruleFollowsTheZoneAllYear();
    void currentZoneFollowsTz_data();
    void currentZoneFollowsTz();
    void storedPickFindsItsEntry_data();
    void storedPickFindsItsEntry();

private:
    // Filled once by initTestCase() and only read afterwards, so the order of the tests that use
    // it doesn't matter.
    QList<TimeZoneEntry> m_entries;
};

void tst_TimeZoneCatalogue::initTestCase()
{
    m_entries = TimeZoneCatalogue::build(2004);
    // A failure here stops Qt Test from running the test functions at all, so a nearly empty
    // catalogue is reported once, at its source.
    QVERIFY(m_entries.size() > 50);
}

// The window picks the tournament zone as the first entry naming "(GMT)" and "Greenwich",
// among the first 101; a second match or a late one would pick the wrong rules.
void tst_TimeZoneCatalogue::oneGreenwichEntryWithinReach()
{
    // Collects all the matches instead of stopping at the first, so that a duplicate shows up in
    // the count.
    QList<int> matches;
    for (int i = 0; i < m_entries.size(); ++i) {
        // The closing bracket matters: "(GMT+01:00)" doesn't contain "(GMT)", so zones with an
        // offset are left out.
        if (m_entries.at(i).display.contains(u"(GMT)") &&
            m_entries.at(i).display.contains(u"Greenwich"))
            matches.append(i);
    }
    // Must come before first(): the macro leaves the function on a mismatch, so an empty list is
    // never read.
    QCOMPARE(matches.size(), 1);
    QVERIFY(matches.first() <= 100);
    const TimeZoneEntry &gmt = m_entries.at(matches.first());
    QVERIFY(gmt.display.contains(u"Lisbon"));
    QCOMPARE(gmt.standardName, QStringLiteral("GMT Standard Time"));
    QCOMPARE(TimeShift::transitionDate(gmt.rule.daylightDate, 2004),
             TimeShift::wallClock(QDate(2004, 3, 28), QTime(1, 0)));
    // The hour is wall-clock time before the change: 02:00 summer time in Lisbon is 01:00 UTC, the
    // same instant of the day as the spring change.
    QCOMPARE(TimeShift::transitionDate(gmt.rule.standardDate, 2004),
             TimeShift::wallClock(QDate(2004, 10, 31), QTime(2, 0)));
}

void tst_TimeZoneCatalogue::displayNamesStartWithOffset()
{
    for (const TimeZoneEntry &e : m_entries) {
        // Requiring the space after the offset text proves that the whole prefix matches and that
        // a name is set apart from it.
        QVERIFY2(e.display.startsWith(TimeZoneCatalogue::offsetText(e.rule.bias) + u' '),
                 qPrintable(e.display));
    }
    QCOMPARE(TimeZoneCatalogue::offsetText(0), QStringLiteral("(GMT)"));
    // A bias is the minutes to add to local time to reach UTC, so its sign is the reverse of the
    // one shown: -60 gives +01:00, and 300 gives -05:00.
    QCOMPARE(TimeZoneCatalogue::offsetText(-60), QStringLiteral("(GMT+01:00)"));
    QCOMPARE(TimeZoneCatalogue::offsetText(300), QStringLiteral("(GMT-05:00)"));
    QCOMPARE(TimeZoneCatalogue::offsetText(-330), QStringLiteral("(GMT+05:30)"));
}

// Catches the list ordered by the hidden Windows key names (Colombo, Khartoum, Damascus...):
// a reader looks for a zone by the offset he sees, then by its places.
void tst_TimeZoneCatalogue::orderedByOffsetThenName()
{
    QVERIFY(m_entries.first().display.startsWith(u"(GMT-12:00)"));
    for (int i = 1; i < m_entries.size(); ++i) {
        const TimeZoneEntry &before = m_entries.at(i - 1);
        const TimeZoneEntry &after = m_entries.at(i);
        const bool ordered =
            before.rule.bias > after.rule.bias ||
            (before.rule.bias == after.rule.bias &&
             QString::compare(before.display, after.display, Qt::CaseInsensitive) < 0);
        QVERIFY2(ordered, qPrintable(before.display + QStringLiteral(" | ") + after.display));
    }
}

void tst_TimeZoneCatalogue::rulesFromTheDatabase_data()
{
    QTest::addColumn<QByteArray>("windowsId");
    QTest::addColumn<int>("bias");
    QTest::addColumn<int>("daylightBias");
    QTest::addColumn<int>("daylightMonth");
    QTest::addColumn<int>("standardMonth");
    // The daylight bias is added to the base one: 300 - 60 = 240 minutes, four hours behind UTC in
    // summer.
    QTest::newRow("Eastern") << QByteArray("Eastern Standard Time") << 300 << -60 << 3 << 11;
    // Month 0 in both dates marks a zone that doesn't change its clocks.
    QTest::newRow("Tokyo, no daylight time")
        << QByteArray("Tokyo Standard Time") << -540 << 0 << 0 << 0;
    QTest::newRow("India, half hour") << QByteArray("India Standard Time") << -330 << 0 << 0 << 0;
    // Daylight time runs across the new year here, so its starting month, 10, is greater than its
    // ending month, 4.
    QTest::newRow("Sydney, southern")
        << QByteArray("AUS Eastern Standard Time") << -600 << -60 << 10 << 4;
}

// Offsets and the month of each change come from the IANA rules of the year asked for.
void tst_TimeZoneCatalogue::rulesFromTheDatabase()
{
    QFETCH(QByteArray, windowsId);
    QFETCH(int, bias);
    QFETCH(int, daylightBias);
    QFETCH(int, daylightMonth);
    QFETCH(int, standardMonth);
    // The year matters to the expected months: the US changed in March and November in 2010, but
    // in April and October in 2004.
    const TimeZoneEntry e = TimeZoneCatalogue::entry(windowsId, 2010);
    QCOMPARE(e.rule.bias, bias);
    QCOMPARE(e.rule.daylightBias, daylightBias);
    QCOMPARE(int(e.rule.daylightDate.month), daylightMonth);
    QCOMPARE(int(e.rule.standardDate.month), standardMonth);
    // Rows without daylight time have no change date, so a weekday and hour would mean nothing for
    // them.
    if (daylightMonth != 0) {
        QCOMPARE(int(e.rule.daylightDate.dayOfWeek), 0); // Sundays
        QVERIFY(e.rule.daylightDate.hour == 2);
    }
}

void tst_TimeZoneCatalogue::ruleFollowsTheZoneAllYear_data()
{
    QTest::addColumn<QByteArray>("ianaId");
    QTest::addColumn<int>("year");
    QTest::newRow("Lisbon 2004") << QByteArray("Europe/Lisbon") << 2004;
    QTest::newRow("New York 2026") << QByteArray("America/New_York") << 2026;
    QTest::newRow("Sydney 2026, southern") << QByteArray("Australia/Sydney") << 2026;
    QTest::newRow("Casablanca 2026, Ramadan") << QByteArray("Africa/Casablanca") << 2026;
    QTest::newRow("Dublin 2026, winter as saving") << QByteArray("Europe/Dublin") << 2026;
}

// Read through the rule, every noon of the year must have the zone's own offset. Zones whose
// lower offset the database writes as a negative saving were kept on their higher one all year.
void tst_TimeZoneCatalogue::ruleFollowsTheZoneAllYear()
{
    QFETCH(QByteArray, ianaId);
    QFETCH(int, year);
    const QTimeZone zone(ianaId);
    QVERIFY(zone.isValid());
    const TimeZoneRule rule = TimeZoneCatalogue::ruleFor(zone, year);
    // Stops when addDays() crosses into the next year, so a leap year such as 2004 gets its 366th
    // day too.
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
        // Noon keeps clear of the changes themselves: Lisbon's come at 01:00 UTC, so the new
        // offset already holds at noon that day.
        const QDateTime utc = TimeShift::wallClock(day, QTime(12, 0));
        // The gap between the two clock readings is the offset in seconds, positive to the east:
        // New York in January reads 07:00 at noon UTC, giving -18000.
        const int offset = int(utc.secsTo(TimeShift::utcToLocal(utc, rule)));
        QVERIFY2(offset == zone.offsetFromUtc(utc), qPrintable(day.toString(Qt::ISODate)));
    }
}

void tst_TimeZoneCatalogue::currentZoneFollowsTz_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("standardName");
    QTest::newRow("New York") << QByteArray("America/New_York")
                              << QStringLiteral("Eastern Standard Time");
    QTest::newRow("Etc/UTC") << QByteArray("Etc/UTC") << QStringLiteral("UTC");
    QTest::newRow("bare UTC") << QByteArray("UTC") << QStringLiteral("UTC");
    // Etc names carry the reversed POSIX sign, so this zone is twelve hours behind UTC, not ahead.
    QTest::newRow("Etc/GMT+12") << QByteArray("Etc/GMT+12")
                                << QStringLiteral("Dateline Standard Time");
    QTest::newRow("Kiritimati") << QByteArray("Pacific/Kiritimati")
                                << QStringLiteral("Line Islands Standard Time");
    // Qt's table knows these zones only under their old names.
    QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << QStringLiteral("India Standard Time");
    QTest::newRow("Calcutta, the old name")
        << QByteArray("Asia/Calcutta") << QStringLiteral("India Standard Time");
    QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu")
                               << QStringLiteral("Nepal Standard Time");
    QTest::newRow("Nuuk") << QByteArray("America/Nuuk")
                          << QStringLiteral("Greenland Standard Time");
    QTest::newRow("Kyiv") << QByteArray("Europe/Kyiv") << QStringLiteral("FLE Standard Time");
    QTest::newRow("Yangon") << QByteArray("Asia/Yangon") << QStringLiteral("Myanmar Standard Time");
}

// The machine's zone must be named and be one of the catalogue's entries, or the window starts
// the user's list on the first entry: a UTC machine, and one in Kolkata, were shown Kabul's time.
void tst_TimeZoneCatalogue::currentZoneFollowsTz()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, standardName);
    // Null means that TZ was unset, which differs from set but empty; the restoring step below
    // relies on this.
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", tz);
    // Makes the C library read the changed variable; without it, the previous zone could still be
    // in force.
    tzset();
    const QString name = TimeZoneCatalogue::currentStandardName();
    const QList<TimeZoneEntry> entries = TimeZoneCatalogue::build(2004);
    // Restored before the first check, because a failing one returns at once and would leave the
    // row's zone set for later tests.
    if (saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
    QCOMPARE(name, standardName);
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const TimeZoneEntry &e) {
        return e.standardName == standardName;
    });
    // Guards the uses of found below, which would otherwise dereference the end iterator.
    QVERIFY(found != entries.end());
    if (standardName == u"India Standard Time") {
        QCOMPARE(found->rule.bias, -330);
        QVERIFY2(found->display.startsWith(u"(GMT+05:30) ") && found->display.contains(u"Kolkata"),
                 qPrintable(found->display));
    }
    if (standardName == u"UTC") {
        // Compares the whole rule with a default one, so a stray daylight date would fail as
        // surely as a wrong offset.
        QCOMPARE(found->rule, TimeZoneRule{});
        QCOMPARE(found->display, QStringLiteral("(GMT) Coordinated Universal Time"));
    }
}

void tst_TimeZoneCatalogue::storedPickFindsItsEntry_data()
{
    QTest::addColumn<QByteArray>("ianaId");
    QTest::addColumn<QString>("standardName"); // empty: no entry
    QTest::newRow("the entry's own zone") << QByteArray("Asia/Tokyo") << "Tokyo Standard Time";
    QTest::newRow("the tournament's") << QByteArray("Europe/Lisbon") << "GMT Standard Time";
    QTest::newRow("another place of the entry")
        << QByteArray("Europe/London") << "GMT Standard Time";
    QTest::newRow("an older name") << QByteArray("Asia/Calcutta") << "India Standard Time";
    QTest::newRow("no such zone") << QByteArray("Mars/Olympus") << "";
    QTest::newRow("nothing stored") << QByteArray() << "";
}

// Catches a stored pick that no longer finds its entry once the database renames the zone or
// the entry carries another place of the same clock.
void tst_TimeZoneCatalogue::storedPickFindsItsEntry()
{
    QFETCH(QByteArray, ianaId);
    QFETCH(QString, standardName);
    const int index = TimeZoneCatalogue::indexOf(m_entries, ianaId);
    QCOMPARE(index >= 0 ? m_entries.at(index).standardName : QString(), standardName);
    if (index >= 0)
        QCOMPARE(TimeZoneCatalogue::indexOf(m_entries, m_entries.at(index).ianaId), index);
}

QTEST_GUILESS_MAIN(tst_TimeZoneCatalogue)
#include "tst_timezonecatalogue.moc"

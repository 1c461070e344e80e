// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/KickoffTime.h"
#include "time/clsRegionalSettings.h"

#include <QTest>

class tst_KickoffTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishdateReadsDayFirst();
    void shifted_data();
    void shifted();
    void regionalSettings_data();
    void regionalSettings();
};

// Day and month come from their places whatever the locale writes first.
void tst_KickoffTime::englishdateReadsDayFirst()
{
    const QLocale saved;
    for (const char *name : {"en_US", "en_GB", "sv_SE", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        QCOMPARE(KickoffTime::englishdate("12/06 17:00", 2004)->date(), QDate(2004, 6, 12));
        QCOMPARE(KickoffTime::englishdate("05/07 20:45", 2004)->time(), QTime(20, 45));
    }
    QLocale::setDefault(saved);
    QVERIFY(!KickoffTime::englishdate("31/06 17:00", 2004));
    QVERIFY(!KickoffTime::englishdate("Day/Hour", 2004));
    QVERIFY(!KickoffTime::englishdate("12/06 1x:00", 2004));
}

void tst_KickoffTime::shifted_data()
{
    QTest::addColumn<QString>("kickoff");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no shift") << "12/06 17:00" << 0 << "12/06 17:00";
    QTest::newRow("behind") << "12/06 17:00" << -5 << "12/06 12:00";
    QTest::newRow("ahead past midnight") << "12/06 19:45" << 8 << "13/06 03:45";
    QTest::newRow("behind across a month") << "01/07 05:00" << -8 << "30/06 21:00";
    QTest::newRow("unreadable") << "Day/Hour" << 3 << "";
}

void tst_KickoffTime::shifted()
{
    QFETCH(QString, kickoff);
    QFETCH(int, shift);
    QFETCH(QString, shown);
    const std::optional<QString> text = KickoffTime::shifted(kickoff, shift, 2004);
    QCOMPARE(text.value_or(QString()), shown);
}

void tst_KickoffTime::regionalSettings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstLetter");
    QTest::addColumn<QString>("dateSeparator");
    QTest::addColumn<QString>("timeSeparator");
    QTest::newRow("United States") << "en_US"
                                   << "M"
                                   << "/"
                                   << ":";
    QTest::newRow("Germany") << "de_DE"
                             << "d"
                             << "."
                             << ":";
    QTest::newRow("Sweden") << "sv_SE"
                            << "y"
                            << "-"
                            << ":";
    QTest::newRow("Finland, dotted time") << "fi_FI"
                                          << "d"
                                          << "."
                                          << ".";
    // "AP h:mm": the space after the day-period field is no time separator.
    QTest::newRow("Korea") << "ko_KR"
                           << "y"
                           << "."
                           << ":";
    // "d\u200f/M\u200f/yyyy": the right-to-left mark before each slash is invisible.
    QTest::newRow("Egypt") << "ar_EG"
                           << "d"
                           << "/"
                           << ":";
    // "HH 'h' mm": a quoted word and spaces, no separator at all.
    QTest::newRow("Canada, French") << "fr_CA"
                                    << "y"
                                    << "-"
                                    << ":";
    QTest::newRow("C, no date separator") << "C"
                                          << "d"
                                          << "/"
                                          << ":";
}

// Separators are the ones the locale shows between fields, never a space or an invisible mark:
// Korea's labels read "12.06 17 00" and Egypt's carried a right-to-left mark.
void tst_KickoffTime::regionalSettings()
{
    QFETCH(QString, locale);
    QFETCH(QString, firstLetter);
    QFETCH(QString, dateSeparator);
    QFETCH(QString, timeSeparator);
    const clsRegionalSettings settings{QLocale(locale)};
    QCOMPARE(settings.ShortDate().left(1), firstLetter);
    QCOMPARE(settings.DateSeparator(), dateSeparator);
    QCOMPARE(settings.TimeSeparator(), timeSeparator);
    // The label as the stage windows build it.
    QCOMPARE(KickoffTime::shifted("12/06 17:00", 0, 2004, settings.DateSeparator(),
                                  settings.TimeSeparator()),
             std::optional<QString>(QStringLiteral("12") + dateSeparator + QStringLiteral("06 17") +
                                    timeSeparator + QStringLiteral("00")));
}

QTEST_GUILESS_MAIN(tst_KickoffTime)
#include "tst_kickofftime.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar is read back by a real iCalendar reader, Debian's python3-icalendar.
#include "exchange/ICalendarWriter.h"

#include "SourceTree.h"
#include "StageFolder.h"
#include "core/Clock.h"
#include "exchange/ResultsImport.h"
#include "exchange/TournamentExport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

const char *const kReader = R"(
import json, sys
import icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
events = []
for event in calendar.walk('VEVENT'):
    events.append({
        'uid': str(event['UID']),
        'start': event.decoded('DTSTART').isoformat(),
        'end': event.decoded('DTEND').isoformat(),
        'summary': str(event['SUMMARY']),
        'location': str(event['LOCATION']),
        'description': str(event['DESCRIPTION']),
        'sequence': int(event['SEQUENCE']),
    })
print(json.dumps({'name': str(calendar.get('X-WR-CALNAME')), 'events': events}))
)";

QString realFile()
{
    return SourceTree::path(u"/tests/data/exchange/euro2004.txt");
}

struct Event
{
    QString start;
    QString end;
    QString summary;
    QString location;
    QString description;
    qint64 sequence = 0;
};

// The events by UID, as the reader sees them; empty with a failure noted when it cannot read.
QMap<QString, Event> readBack(const QString &path, QString &failure)
{
    // Debian's own interpreter, which its python3-icalendar belongs to, even where another
    // python3 comes first on the PATH.
    const QString debian = QStringLiteral("/usr/bin/python3");
    QProcess python;
    python.start(QFileInfo::exists(debian) ? debian : QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(kReader), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        failure = QStringLiteral("python3-icalendar could not read %1 (install it: "
                                 "scripts/packages.txt): %2")
                      .arg(path, QString::fromUtf8(python.readAllStandardError()));
        return {};
    }
    const QJsonObject root = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QMap<QString, Event> events;
    for (const QJsonValue &value : root.value(QStringLiteral("events")).toArray()) {
        const QJsonObject e = value.toObject();
        events.insert(e.value(QStringLiteral("uid")).toString(),
                      {e.value(QStringLiteral("start")).toString(),
                       e.value(QStringLiteral("end")).toString(),
                       e.value(QStringLiteral("summary")).toString(),
                       e.value(QStringLiteral("location")).toString(),
                       e.value(QStringLiteral("description")).toString(),
                       e.value(QStringLiteral("sequence")).toInteger()});
    }
    if (root.value(QStringLiteral("name")).toString() != u"Euro 2004")
        failure = QStringLiteral("the calendar has no name");
    return events;
}

} // namespace

class tst_CalendarExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void readerSeesEveryMatch();
    void secondExportUpdatesTheSameEvents();
    void linesAreFoldedWithCrLf_data();
    void linesAreFoldedWithCrLf();
};

void tst_CalendarExport::cleanup()
{
    Clock::setSource({});
}

// Catches a kick-off left in Portugal's clock or the machine's, a knockout side named before the
// results decide it, a score or venue missing, and a UID that two matches share.
void tst_CalendarExport::readerSeesEveryMatch()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Clock::setSource([] { return QDateTime(QDate(2004, 6, 20), QTime(12, 0), Qt::UTC); });
    // Group A and B played, the rest to come.
    QFile real(realFile());
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(real.readAll());
    const QString groupsAB = text.left(text.indexOf(QStringLiteral("\u25aa Group C")));
    const QString path = folder.path(QStringLiteral("ab.txt"));
    QFile ab(path);
    QVERIFY(ab.open(QIODevice::WriteOnly) && ab.write(groupsAB.toUtf8()) > 0);
    ab.close();
    QVERIFY(ResultsImport().run(path));

    const QString ics = folder.path(QStringLiteral("euro.ics"));
    const Status written = TournamentExport().writeCalendar(ics);
    QVERIFY2(written, qPrintable(written.error()));
    QString failure;
    const QMap<QString, Event> events = readBack(ics, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(events.size(), 31);

    const Event opening = events.value(QStringLiteral("euro2004-groupa-6@calvento2004.github.io"));
    QCOMPARE(opening.start, QStringLiteral("2004-06-12T16:00:00+00:00"));
    QCOMPARE(opening.end, QStringLiteral("2004-06-12T18:00:00+00:00"));
    QCOMPARE(opening.summary, QStringLiteral("Portugal 1-2 Greece"));
    QCOMPARE(opening.location, QStringLiteral("Estádio do Dragão, Porto"));
    QCOMPARE(opening.description, QStringLiteral("Euro 2004, Group A"));

    const Event groupC = events.value(QStringLiteral("euro2004-groupc-5@calvento2004.github.io"));
    QCOMPARE(groupC.summary, QStringLiteral("Denmark \u2013 Italy"));

    // Groups A and B are complete: the first two quarter-finals have their sides.
    const Event first =
        events.value(QStringLiteral("euro2004-quarterfinal-1@calvento2004.github.io"));
    QCOMPARE(first.summary, QStringLiteral("Portugal \u2013 England"));
    QCOMPARE(first.start, QStringLiteral("2004-06-24T18:45:00+00:00"));
    const Event third =
        events.value(QStringLiteral("euro2004-quarterfinal-3@calvento2004.github.io"));
    QCOMPARE(third.summary, QStringLiteral("Winner Group C \u2013 Runner Up Group D"));
    QCOMPARE(third.location, QStringLiteral("Estádio Algarve, Faro/Loulé"));
    const Event final = events.value(QStringLiteral("euro2004-final@calvento2004.github.io"));
    QCOMPARE(final.summary, QStringLiteral("Winner Semi-final 1 \u2013 Winner Semi-final 2"));
    QCOMPARE(final.start, QStringLiteral("2004-07-04T18:45:00+00:00"));
}

// Catches a second export that a calendar program would add beside the first instead of taking
// as its update: a UID that changes, or a SEQUENCE that does not rise.
void tst_CalendarExport::secondExportUpdatesTheSameEvents()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    const QString ics = folder.path(QStringLiteral("euro.ics"));
    Clock::setSource([] { return QDateTime(QDate(2004, 6, 1), QTime(9, 0), Qt::UTC); });
    QVERIFY(TournamentExport().writeCalendar(ics));
    QString failure;
    const QMap<QString, Event> before = readBack(ics, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QVERIFY(ResultsImport().run(realFile()));
    Clock::setSource([] { return QDateTime(QDate(2004, 7, 5), QTime(9, 0), Qt::UTC); });
    QVERIFY(TournamentExport().writeCalendar(ics));
    const QMap<QString, Event> after = readBack(ics, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    QCOMPARE(after.keys(), before.keys());
    for (auto it = after.begin(); it != after.end(); ++it)
        QVERIFY2(it->sequence > before.value(it.key()).sequence, qPrintable(it.key()));
    QCOMPARE(before.value(QStringLiteral("euro2004-final@calvento2004.github.io")).summary,
             QStringLiteral("Winner Semi-final 1 \u2013 Winner Semi-final 2"));
    const Event final = after.value(QStringLiteral("euro2004-final@calvento2004.github.io"));
    QCOMPARE(final.summary, QStringLiteral("Portugal 0-1 Greece"));
    QCOMPARE(final.description, QStringLiteral("Euro 2004, Final. The score includes extra time "
                                               "and any penalty shoot-out."));
}

// Catches a line longer than 75 octets, a fold inside a UTF-8 letter, a bare LF, and a fold
// that loses or adds a character.
void tst_CalendarExport::linesAreFoldedWithCrLf_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << QStringLiteral("SUMMARY:Portugal 1-2 Greece");
    QTest::newRow("long ASCII") << QStringLiteral("DESCRIPTION:") + QString(200, u'x');
    QTest::newRow("letters of two octets at the fold")
        << QStringLiteral("LOCATION:") + QString(120, QChar(0xe1));
    QTest::newRow("letters of three octets") << QStringLiteral("X:") + QString(90, QChar(0x2013));
}

void tst_CalendarExport::linesAreFoldedWithCrLf()
{
    QFETCH(QString, text);
    const QByteArray folded = ICalendarWriter::folded(text.toUtf8());
    QVERIFY(folded.endsWith("\r\n"));
    const QList<QByteArray> lines = folded.chopped(2).split('\n');
    QByteArray unfolded;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (i + 1 < lines.size()) {
            QVERIFY(line.endsWith('\r'));
            line.chop(1);
        }
        QVERIFY2(line.size() <= 75, line.constData());
        QVERIFY(!line.contains('\r'));
        QVERIFY(QString::fromUtf8(line).toUtf8() == line); // no letter cut in two
        if (i > 0) {
            QVERIFY(line.startsWith(' '));
            line.remove(0, 1);
        }
        unfolded += line;
    }
    QCOMPARE(QString::fromUtf8(unfolded), text);
}

QTEST_GUILESS_MAIN(tst_CalendarExport)
#include "tst_calendarexport.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped roster: four windows read it thirteen fields at a time, so one stray field shifts
// every later player, and a wrong code or number hides a player from his team and his matches.
#include "core/Catalogue.h"
#include "core/RecordReader.h"
#include "core/Windows1252.h"

#include "SourceTree.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <tuple>

namespace {

constexpr int FieldCount = 13;
constexpr int SquadSize = 23;

struct Player
{
    QString code;
    int number = 0;
    QString name;
    QString position;
    QString born;
    int goals = 0;
    int played = 0;
    int bookings = 0;
    int sentOff = 0;
};

struct Statistics
{
    int goals = 0;
    int played = 0;
    int bookings = 0;
    int sentOff = 0;
};

QString rosterPath()
{
    return SourceTree::path(u"/content/data/roosters.txt");
}

QString reportPath(const QString &name)
{
    return SourceTree::path(u"/content/results/") + name;
}

// A report number that is not a number reads as 0, as in the report window.
int reportNumber(const QString &field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

class tst_Roster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void eachLineIsOneRecord();
    void readsAsOneFieldSequence();
    void squadsAreComplete();
    void fieldsAreWellFormed();
    void namesFindOnePlayer();
    void statisticsMatchReports();

private:
    QByteArray m_bytes;
    QStringList m_lines;
    QList<Player> m_players;
};

void tst_Roster::initTestCase()
{
    QFile file(rosterPath());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    m_bytes = file.readAll();
    QVERIFY(!m_bytes.isEmpty());
    QVERIFY2(m_bytes.endsWith("\r\n"), "the last record must end with CR LF");
    m_lines = Windows1252::decode(m_bytes.chopped(2)).split(QStringLiteral("\r\n"));
    for (const QString &line : std::as_const(m_lines)) {
        RecordReader reader(line);
        const Result<QStringList> fields = reader.take(FieldCount);
        QVERIFY2(fields.ok(), qPrintable(line));
        const QStringList &f = fields.value();
        m_players.append({f.at(0), f.at(1).toInt(), f.at(2), f.at(3), f.at(4), f.at(9).toInt(),
                          f.at(10).toInt(), f.at(11).toInt(), f.at(12).toInt()});
    }
}

// A record split over two lines or two records on one line shift every later player.
void tst_Roster::eachLineIsOneRecord()
{
    QCOMPARE(m_bytes.count('\r'), m_bytes.count("\r\n"));
    QCOMPARE(m_bytes.count('\n'), m_bytes.count("\r\n"));
    QCOMPARE(m_lines.size(), 16 * SquadSize);
    // Text quoted, numbers plain: a quoted number or a bare text changes how readers show it.
    // A height, weight or caps no source gives is an empty quoted field, never a made-up 0.
    static const QRegularExpression layout(
        QStringLiteral(R"(^"[A-Z]{3}",\d+,"[^"]+","[A-Z]{2}","[^"]+",(\d+|""),(\d+|""),)"
                       R"(([1-9]\d*|""),"[^"]+",\d+,\d+,\d+,-?\d+$)"));
    for (const QString &line : std::as_const(m_lines)) {
        QVERIFY2(layout.match(line).hasMatch(), qPrintable(line));
        RecordReader reader(line);
        QVERIFY(reader.take(FieldCount).ok());
        QVERIFY2(reader.atEnd(), qPrintable(line));
    }
}

// The windows read the whole file as one stream of fields, thirteen per player, to the end.
void tst_Roster::readsAsOneFieldSequence()
{
    Result<RecordReader> reader = RecordReader::fromFile(rosterPath());
    QVERIFY2(reader.ok(), qPrintable(reader.error()));
    int records = 0;
    while (!reader.value().atEnd()) {
        const Result<QStringList> fields = reader.value().take(FieldCount);
        QVERIFY2(fields.ok(), qPrintable(fields.error()));
        QCOMPARE(fields.value().at(0), m_players.at(records).code);
        QCOMPARE(fields.value().at(2), m_players.at(records).name);
        ++records;
    }
    QCOMPARE(records, m_players.size());
}

// Team lists show a squad in file order: together, complete, numbered 1 to 23 in order.
void tst_Roster::squadsAreComplete()
{
    QSet<QString> codes;
    for (const QString &team : Catalogue::teams())
        codes.insert(Catalogue::teamCode(team));
    QCOMPARE(codes.size(), 16);

    QSet<QString> seen;
    for (qsizetype first = 0; first < m_players.size(); first += SquadSize) {
        const QString code = m_players.at(first).code;
        QVERIFY2(codes.contains(code), qPrintable(code));
        QVERIFY2(!seen.contains(code), qPrintable(code + QStringLiteral(" is split")));
        seen.insert(code);
        int goalkeepers = 0;
        for (int i = 0; i < SquadSize; ++i) {
            QVERIFY(first + i < m_players.size());
            const Player &player = m_players.at(first + i);
            QCOMPARE(player.code, code);
            QCOMPARE(player.number, i + 1);
            if (player.position == QLatin1String("GK"))
                ++goalkeepers;
        }
        QVERIFY2(goalkeepers >= 2, qPrintable(code));
    }
    QCOMPARE(seen, codes);
}

// Positions outside the four codes and dates in another form are shown raw on the card.
void tst_Roster::fieldsAreWellFormed()
{
    static const QSet<QString> positions{QStringLiteral("GK"), QStringLiteral("DF"),
                                         QStringLiteral("MD"), QStringLiteral("FW")};
    static const QRegularExpression dateForm(QStringLiteral(R"(^\d\d/\d\d/\d{4}$)"));
    for (const QString &line : std::as_const(m_lines)) {
        RecordReader reader(line);
        const QStringList fields = reader.take(FieldCount).value();
        QVERIFY2(positions.contains(fields.at(3)), qPrintable(line));
        QVERIFY2(dateForm.match(fields.at(4)).hasMatch(), qPrintable(line));
        const QDate born = QDate::fromString(fields.at(4), QStringLiteral("dd/MM/yyyy"));
        QVERIFY2(born.isValid(), qPrintable(line));
        QVERIFY2(born > QDate(1960, 1, 1) && born < QDate(1988, 6, 12), qPrintable(line));
        // Sent off is read into a 16-bit whole number: anything else stops the reader.
        bool ok = false;
        const int sentOff = fields.at(12).toInt(&ok);
        QVERIFY2(ok && sentOff >= -32768 && sentOff <= 32767, qPrintable(line));
        for (const int index : {1, 9, 10, 11}) {
            fields.at(index).toUInt(&ok);
            QVERIFY2(ok, qPrintable(line));
        }
        // Known sizes are a footballer's; an unknown one is empty.
        for (const auto &[index, low, high] : {std::tuple{5, 160, 205}, std::tuple{6, 55, 105}}) {
            if (fields.at(index).isEmpty())
                continue;
            const int value = fields.at(index).toInt(&ok);
            QVERIFY2(ok && value >= low && value <= high, qPrintable(line));
        }
        const int goals = fields.at(9).toInt();
        const int played = fields.at(10).toInt();
        // No side played more than six matches, and a scorer or a dismissed player played.
        QVERIFY2(played <= 6, qPrintable(line));
        QVERIFY2(goals == 0 || played > 0, qPrintable(line));
        QVERIFY2(sentOff == 0 || played > 0, qPrintable(line));
    }
}

// The players database finds a player by his name: a second holder would be unreachable.
void tst_Roster::namesFindOnePlayer()
{
    QHash<QString, QString> holders;
    for (const Player &player : std::as_const(m_players)) {
        QVERIFY2(!player.name.trimmed().isEmpty(), qPrintable(player.code));
        const QString holder = player.code + QString::number(player.number);
        QVERIFY2(!holders.contains(player.name),
                 qPrintable(player.name + QStringLiteral(": ") + holders.value(player.name) +
                            QStringLiteral(" and ") + holder));
        holders.insert(player.name, holder);
    }
}

// The statistics are counted from the match reports; a stale roster disagrees with them.
void tst_Roster::statisticsMatchReports()
{
    static const QStringList reports{
        "Rus-Por-g.html", "Gre-Spa-g.html", "Spa-Por-g.html", "Rus-Gre-g.html", "Spa-Rus-g.html",
        "Por-Gre-g.html", "Cro-Fra-g.html", "Eng-Swi-g.html", "Swi-Fra-g.html", "Cro-Eng-g.html",
        "Swi-Cro-g.html", "Fra-Eng-g.html", "Ita-Swe-g.html", "Bul-Den-g.html", "Den-Swe-g.html",
        "Ita-Bul-g.html", "Den-Ita-g.html", "Swe-Bul-g.html", "Net-Cze-g.html", "Lat-Ger-g.html",
        "Ger-Cze-g.html", "Net-Lat-g.html", "Ger-Net-g.html", "Cze-Lat-g.html", "Por-Eng-q.html",
        "Fra-Gre-q.html", "Swe-Net-q.html", "Cze-Den-q.html", "Por-Net-s.html", "Gre-Cze-s.html",
        "Por-Gre-f.html"};
    // Every match of 2004 has its report; a missing one is a fault, not a reason to skip.
    for (const QString &name : reports)
        QVERIFY2(QFile::exists(reportPath(name)), qPrintable(name + QStringLiteral(" is missing")));

    QHash<QString, Statistics> counted;
    const auto key = [](const QString &code, int number) {
        return code + QLatin1Char('-') + QString::number(number);
    };
    for (const QString &name : reports) {
        QFile file(reportPath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QString text = Windows1252::decode(file.readAll());
        // The first line is the comment, taken whole.
        qsizetype end = 0;
        while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        if (text.mid(end, 2) == QLatin1String("\r\n"))
            end += 2;
        else if (end < text.size())
            ++end;
        RecordReader reader(text.mid(end));
        QStringList fields;
        while (std::optional<QString> field = reader.next())
            fields.append(*field);
        while (fields.size() < 67)
            fields.append(QString());

        const QString home = name.left(3).toUpper();
        const QString away = name.mid(4, 3).toUpper();
        QSet<QString> played;
        for (int list = 0; list < 6; ++list) {
            const QString code = list % 2 == 0 ? home : away;
            for (int i = 0; i < 11; ++i) {
                const int number = reportNumber(fields.at(1 + 11 * list + i));
                if (number == 0)
                    continue;
                if (list < 2)
                    played.insert(key(code, number));
                else if (list < 4)
                    ++counted[key(code, number)].bookings;
                else
                    ++counted[key(code, number)].sentOff;
            }
        }
        for (qsizetype at = 67, events = 0; at + 6 <= fields.size() && events < 51;
             at += 6, ++events) {
            const QString code = fields.at(at);
            if (code != home && code != away)
                continue;
            const int first = reportNumber(fields.at(at + 2));
            const int second = reportNumber(fields.at(at + 3));
            // An own goal is filed under the second number and is no goal for its scorer.
            if (fields.at(at + 1) == QLatin1String("GOAL") && first != 0)
                ++counted[key(code, first)].goals;
            else if (fields.at(at + 1) == QLatin1String("SUB") && second != 0)
                played.insert(key(code, second));
        }
        for (const QString &player : std::as_const(played))
            ++counted[player].played;
    }

    for (const Player &player : std::as_const(m_players)) {
        const Statistics stats = counted.value(key(player.code, player.number));
        const QByteArray who = (player.code + QLatin1Char(' ') + player.name).toUtf8();
        QVERIFY2(player.goals == stats.goals, who.constData());
        QVERIFY2(player.played == stats.played, who.constData());
        QVERIFY2(player.bookings == stats.bookings, who.constData());
        QVERIFY2(player.sentOff == stats.sentOff, who.constData());
    }
}

QTEST_GUILESS_MAIN(tst_Roster)
#include "tst_roster.moc"

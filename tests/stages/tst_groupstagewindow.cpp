// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/GroupStageWindow.h"

#include "ColourPairs.h"
#include "FaultyDiskRows.h"
#include "ScratchMount.h"
#include "StageFolder.h"
#include "WindowChecks.h"
#include "core/Clock.h"
#include "core/HandOver.h"
#include "game/HelpTextWindow.h"
#include "stages/ReportOpener.h"
#include "stages/ScoreBox.h"
#include "time/clsRegionalSettings.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/ShellStyle.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Message
{
    MessageBox::Kind kind;
    QString title;
    QString text;
};

const QStringList kGroupFiles = {"groupa.res", "groupb.res", "groupc.res", "groupd.res"};

// Opens the window as the main window does; it deletes itself when closed.
struct Opened
{
    explicit Opened(int shift = 0)
    {
        handOver.timeZone.diferencia = shift;
        window = new GroupStageWindow(handOver);
        window->show();
    }
    ~Opened() { delete window; }

    template<typename T = QWidget>
    T *child(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    ScoreBox *home(int fixture) const
    {
        return child<ScoreBox>(QStringLiteral("homeScore%1").arg(fixture));
    }
    ScoreBox *away(int fixture) const
    {
        return child<ScoreBox>(QStringLiteral("awayScore%1").arg(fixture));
    }
    QList<ScoreBox *> boxes() const { return window->findChildren<ScoreBox *>(); }
    QString text(const QString &name) const { return child<QLabel>(name)->text(); }

    // Picks a stage list entry as a click in the open list does, the entry shown included.
    void choose(int entry) const
    {
        auto *list = child<QComboBox>(QStringLiteral("stageList"));
        list->setCurrentIndex(entry);
        Q_EMIT list->activated(entry);
    }
    void click(const QString &name) const
    {
        QTest::mouseClick(child(name), Qt::LeftButton, {}, QPoint(4, 4));
    }

    HandOver handOver;
    QPointer<GroupStageWindow> window;
};

void type(QWidget *box, const QString &keys)
{
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (c == u'\x7f')
            QTest::keyClick(box, Qt::Key_Delete);
        else if (c.unicode() < 128)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// What a screen reader calls the widget.
QString spoken(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A key pressed where the keyboard focus is, as the user presses it.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

bool allLocked(const Opened &opened)
{
    for (const ScoreBox *box : opened.boxes()) {
        if (box->isEnabled())
            return false;
    }
    return opened.boxes().size() == 12;
}

bool allOpen(const Opened &opened)
{
    for (const ScoreBox *box : opened.boxes()) {
        if (!box->isEnabled())
            return false;
    }
    return opened.boxes().size() == 12;
}

bool writeAllGroups(const StageFolder &folder, const QList<ScorePair> &scores)
{
    for (const QString &name : kGroupFiles) {
        if (!folder.write(name, StageFolder::resultBytes(scores)))
            return false;
    }
    return true;
}

} // namespace

class tst_GroupStageWindow : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScratchMount::enterPrivateNamespace(); }

private Q_SLOTS:
    void init();
    void cleanup();

    void typingSavesAtOnce_data();
    void typingSavesAtOnce();
    void matchCountsOnlyWithTwoNumbers_data();
    void matchCountsOnlyWithTwoNumbers();
    void oldFieldsReadAsNotPlayedAndKept();
    void choosingGroupNeverWrites();
    void standingsRowsMoveAndPublishAtOnce();
    void publishesEveryGroupOnCreation();
    void kickoffsShifted_data();
    void kickoffsShifted();
    void kickoffsFollowAShiftChangedWhileHidden();
    void lastScoreLocksTheStage();
    void unlock_data();
    void unlock();
    void reset_data();
    void reset();
    void failedSaveIsTold();
    void typedScoreOnAFaultyDisk_data();
    void typedScoreOnAFaultyDisk();
    void failedResetIsNotAnnounced();
    void unreadableGroupIsTold_data();
    void unreadableGroupIsTold();
    void damagedGroupFileKeepsKnockout();
    void emptyTitleShowsGroupLetter();
    void gameImagesDecidedAtCreation();
    void reportAndStadiumLinks();
    void helpOpensScheduleHelp();
    void headingAndFlags();
    void finalStageHidesAndAsks();
    void keyboardAloneFillsAGroup();
    void scoreBoxesNamedAfterTheirMatch_data();
    void scoreBoxesNamedAfterTheirMatch();
    void everyPictureNamesItsMatch();
    void coloursHoldUnderAnyPalette_data();
    void coloursHoldUnderAnyPalette();
    void focusShowsTwoPixelsWide_data();
    void focusShowsTwoPixelsWide();

private:
    QList<Message> m_messages;
    QList<MessageBox::Answer> m_answers;
};

void tst_GroupStageWindow::init()
{
    m_messages.clear();
    m_answers.clear();
    MessageBox::setScript([this](MessageBox::Kind kind, const QString &title, const QString &text) {
        m_messages.append({kind, title, text});
        if (kind != MessageBox::Kind::Question)
            return MessageBox::Answer::Ok;
        return m_answers.isEmpty() ? MessageBox::Answer::No : m_answers.takeFirst();
    });
    Clock::setSource([] { return QDateTime(QDate(2004, 6, 1), QTime(12, 0)); });
}

void tst_GroupStageWindow::cleanup()
{
    MessageBox::setScript({});
    Clock::setSource({});
}

// Catches a key appended to the old score, a refused key that still emptied the box or reached
// the file, and a save that lags one key behind.
void tst_GroupStageWindow::typingSavesAtOnce_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QByteArray>("field"); // fixture 1 home, as stored

    QTest::newRow("7 over 3") << "7"
                              << "7" << QByteArray("7");
    QTest::newRow("1 then 2") << "12"
                              << "2" << QByteArray("2");
    QTest::newRow("backspace shows not played") << "\b"
                                                << "-" << QByteArray("-");
    QTest::newRow("digit after backspace") << "\b4"
                                           << "4" << QByteArray("4");
    QTest::newRow("letter changes nothing") << "x"
                                            << "3" << QByteArray("3");
    QTest::newRow("dash") << "-"
                          << "-" << QByteArray("-");
    QTest::newRow("euro sign changes nothing") << QString(QChar(0x20ac)) << "3" << QByteArray("3");
    QTest::newRow("double quote refused") << "\""
                                          << "3" << QByteArray("3");
    QTest::newRow("quote after a digit") << "5\""
                                         << "5" << QByteArray("5");
    QTest::newRow("no Windows-1252 form") << QString(QChar(0x0142)) << "3" << QByteArray("3");
}

void tst_GroupStageWindow::typingSavesAtOnce()
{
    QFETCH(QString, keys);
    QFETCH(QString, box);
    QFETCH(QByteArray, field);
    StageFolder folder;
    QVERIFY(folder.ok());
    QList<ScorePair> seeded(6, ScorePair::unplayed());
    seeded[0].home = QStringLiteral("3");
    QVERIFY(folder.write("groupa.res", StageFolder::resultBytes(seeded)));

    Opened opened;
    QCOMPARE(opened.home(1)->text(), QStringLiteral("3"));
    type(opened.home(1), keys);
    QCOMPARE(opened.home(1)->text(), box);
    const QByteArray expected = "\"" + field + "\",\"-\"\r\n" + StageFolder::dashes(5);
    QCOMPARE(folder.bytes("groupa.res"), expected);
    QVERIFY(m_messages.isEmpty());
}

void tst_GroupStageWindow::matchCountsOnlyWithTwoNumbers_data()
{
    QTest::addColumn<QString>("home"); // keys typed into Russia - Portugal, fixture 1
    QTest::addColumn<QString>("away");
    QTest::addColumn<QByteArray>("stored"); // its record afterwards
    QTest::addColumn<int>("russiaPoints");
    QTest::addColumn<int>("played"); // by Russia, and by Portugal

    QTest::newRow("both typed") << "2"
                                << "1" << QByteArray("\"2\",\"1\"") << 3 << 1;
    QTest::newRow("home only") << "1"
                               << "" << QByteArray("\"1\",\"-\"") << 0 << 0;
    QTest::newRow("letters are no score") << "a"
                                          << "a" << QByteArray("\"-\",\"-\"") << 0 << 0;
    QTest::newRow("letter against a number") << "x"
                                             << "0" << QByteArray("\"-\",\"0\"") << 0 << 0;
    QTest::newRow("2-2 cleared with Backspace") << "2\b"
                                                << "2\b" << QByteArray("\"-\",\"-\"") << 0 << 0;
    QTest::newRow("Delete clears too") << "1"
                                       << "1\x7f" << QByteArray("\"1\",\"-\"") << 0 << 0;
}

// Typed through the schedule's boxes. Catches a half-typed score, a letter or an emptied box
// counting as a score (points, played, the placings handed on) or reaching the file.
void tst_GroupStageWindow::matchCountsOnlyWithTwoNumbers()
{
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QByteArray, stored);
    QFETCH(int, russiaPoints);
    QFETCH(int, played);
    StageFolder folder;
    QVERIFY(folder.ok());
    Opened opened;
    QCOMPARE(opened.text("homeTeam1"), QStringLiteral("Russia"));
    QCOMPARE(opened.text("awayTeam1"), QStringLiteral("Portugal"));
    type(opened.home(1), home);
    type(opened.away(1), away);
    for (ScoreBox *box : {opened.home(1), opened.away(1)}) {
        const QString shown = box->text();
        QVERIFY2(shown == u"-" || ScorePair::isScore(shown), qPrintable(shown));
    }
    QCOMPARE(folder.bytes("groupa.res"), stored + "\r\n" + StageFolder::dashes(5));
    QCOMPARE(opened.text("standingsPoints1"), QString::number(russiaPoints));
    QCOMPARE(opened.text("standingsPlayed1"), QString::number(played));
    QCOMPARE(opened.text("standingsPlayed4"), QString::number(played));
    QCOMPARE(opened.handOver.groupStage.GAMEA, 2 * played);
    QVERIFY(m_messages.isEmpty());
}

// A group stage an older version saved with an empty score and letters, complete as it counted
// them, and the knockout results built on it. Catches such fields shown or counted as scores,
// the files rewritten on opening, and the knockout wiped before the user changed anything.
void tst_GroupStageWindow::oldFieldsReadAsNotPlayedAndKept()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeAllGroups(folder, StageFolder::played()));
    QList<ScorePair> old = StageFolder::played();
    old[0] = {"x", "1"};
    old[1] = {"", ""};
    const QByteArray oldBytes = StageFolder::resultBytes(old);
    QVERIFY(folder.write("groupa.res", oldBytes));
    const QByteArray quarters =
        StageFolder::resultBytes({{"6", "5"}, {"0", "1"}, {"4", "5"}, {"3", "0"}});
    QVERIFY(folder.write("4tos.res", quarters));
    AppSettings settings;
    QVERIFY(settings.save(Setting::GroupsComplete, "Yes").ok());
    QVERIFY(settings.save(Setting::QuartersComplete, "Yes").ok());
    QVERIFY(settings.save(Setting::QuarterWinner1, "Portugal").ok());
    const QByteArray keys = folder.settingsBytes();

    {
        Opened opened;
        for (const QString &box : {QStringLiteral("homeScore1"), QStringLiteral("homeScore2"),
                                   QStringLiteral("awayScore2")})
            QCOMPARE(opened.child<ScoreBox>(box)->text(), QStringLiteral("-"));
        QCOMPARE(opened.away(1)->text(), QStringLiteral("1"));
        QCOMPARE(opened.handOver.groupStage.GAMEA, 8);
        // Not every match has two numbers: the stage is open, but nothing was undone.
        QVERIFY(allOpen(opened));
        QVERIFY(!opened.window->scoresLocked());
        QCOMPARE(folder.bytes("groupa.res"), oldBytes);
        QCOMPARE(folder.bytes("4tos.res"), quarters);
        QCOMPARE(folder.settingsBytes(), keys);

        // The user's first change: the group's file as the boxes show it, the knockout cleared.
        type(opened.home(3), "5");
        old[0].home = QStringLiteral("-");
        old[1] = ScorePair::unplayed();
        old[2].home = QStringLiteral("5");
        QCOMPARE(folder.bytes("groupa.res"), StageFolder::resultBytes(old));
        QCOMPARE(folder.bytes("4tos.res"), StageFolder::dashes(4));
        QCOMPARE(StageFolder::setting(Setting::QuartersComplete), QStringLiteral("No"));
        QVERIFY(StageFolder::setting(Setting::QuarterWinner1).isEmpty());
    }
    QVERIFY(m_messages.isEmpty());
}

// Catches filling the boxes of a chosen group being taken for typing and saved.
void tst_GroupStageWindow::choosingGroupNeverWrites()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    // Valid but not as the program writes it: any rewrite would show.
    const QByteArray loose = "1,0\r\n2,2\r\n-,-\r\n-,-\r\n-,-\r\n-,-\r\n";
    QVERIFY(folder.write("groupb.res", loose));

    Opened opened;
    opened.choose(1);
    QCOMPARE(opened.window->groupLetter(), QChar(u'b'));
    QCOMPARE(opened.text("heading"), QStringLiteral("Group B"));
    QCOMPARE(opened.home(2)->text(), QStringLiteral("2"));
    opened.choose(0);
    opened.choose(1);
    QCOMPARE(folder.bytes("groupb.res"), loose);
}

// Catches rows placed by file order instead of rank, and a score change republishing placings.
void tst_GroupStageWindow::standingsRowsMoveAndPublishAtOnce()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Opened opened;
    // Nothing played: the file order.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(opened.child(QStringLiteral("standingsName%1").arg(k))->y(), 312 + 24 * (k - 1));
    QCOMPARE(opened.handOver.groupStage.A1, QStringLiteral("Russia"));

    // Fixture 6 is Portugal (T4) at home to Greece (T3).
    type(opened.home(6), "3");
    type(opened.away(6), "0");
    QCOMPARE(opened.child("standingsName4")->y(), 312); // Portugal first
    QCOMPARE(opened.child("standingsName1")->y(), 336); // Russia, earlier in the file than Spain
    QCOMPARE(opened.child("standingsName2")->y(), 360);
    QCOMPARE(opened.child("standingsName3")->y(), 384); // Greece, three goals down
    QCOMPARE(opened.child("standingsFlag4")->y(), 314);
    QCOMPARE(opened.text("standingsPoints4"), QStringLiteral("3"));
    QCOMPARE(opened.text("standingsDifference3"), QStringLiteral("-3"));
    QCOMPARE(opened.text("standingsPlayed3"), QStringLiteral("1"));
    // The quarter-finals may open straight from here: the placings follow every score.
    QCOMPARE(opened.handOver.groupStage.A1, QStringLiteral("Portugal"));
    QCOMPARE(opened.handOver.groupStage.A2, QStringLiteral("Russia"));
    QCOMPARE(opened.handOver.groupStage.GAMEA, 2);

    opened.choose(0);
    QCOMPARE(opened.handOver.groupStage.A1, QStringLiteral("Portugal"));
    QCOMPARE(opened.handOver.groupStage.A2, QStringLiteral("Russia"));
    QCOMPARE(opened.handOver.groupStage.GAMEA, 2);
}

// Catches groups other than the one shown left unpublished for the quarter-finals.
void tst_GroupStageWindow::publishesEveryGroupOnCreation()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeAllGroups(folder, StageFolder::played()));
    QVERIFY(folder.write("groupb.res", StageFolder::dashes(6)));
    Opened opened;
    const GroupStageHandOver &out = opened.handOver.groupStage;
    // Russia beat Portugal and Greece and drew with Spain; Greece won one and drew one.
    QCOMPARE(out.A1, QStringLiteral("Russia"));
    QCOMPARE(out.A2, QStringLiteral("Greece"));
    QCOMPARE(out.GAMEA, 12);
    QCOMPARE(out.B1, QStringLiteral("Croatia"));
    QCOMPARE(out.B2, QStringLiteral("Switzerland"));
    QCOMPARE(out.GAMEB, 0);
    QCOMPARE(out.C1, QStringLiteral("Italy"));
    QCOMPARE(out.D1, QStringLiteral("Netherlands"));
    QCOMPARE(out.D2, QStringLiteral("Latvia"));
    QCOMPARE(out.GAMED, 12);
}

// Catches the shift ignored, applied to the hour only (no day change), or a stale label.
void tst_GroupStageWindow::kickoffsShifted_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("shown"); // day, month, hour, minute; empty when unreadable
    QTest::newRow("no shift") << 0 << "12/06 17:00" << QStringList{"12", "06", "17", "00"};
    QTest::newRow("past midnight") << 2 << "12/06 23:00" << QStringList{"13", "06", "01", "00"};
    QTest::newRow("far east") << 8 << "12/06 19:45" << QStringList{"13", "06", "03", "45"};
    QTest::newRow("back a month") << -8 << "01/07 05:00" << QStringList{"30", "06", "21", "00"};
    QTest::newRow("unreadable") << 2 << "12/6 17:00!" << QStringList{};
}

void tst_GroupStageWindow::kickoffsShifted()
{
    QFETCH(int, shift);
    QFETCH(QString, stored);
    QFETCH(QStringList, shown);
    StageFolder folder;
    QVERIFY(folder.ok());
    QByteArray fixture = folder.bytes("groupa.txt");
    QVERIFY(fixture.contains("\"16/06 19:45\""));
    fixture.replace(fixture.indexOf("16/06 19:45"), 11, stored.toLatin1());
    QVERIFY(folder.write("groupa.txt", fixture));

    Opened opened(shift);
    const clsRegionalSettings regional;
    const QString expected = shown.isEmpty()
                                 ? QStringLiteral("Day/Hour")
                                 : shown[0] + regional.DateSeparator() + shown[1] + u' ' +
                                       shown[2] + regional.TimeSeparator() + shown[3];
    QCOMPARE(opened.text("kickoff1"), expected);
    // The second fixture is stored as 16/06 17:00.
    QCOMPARE(opened.text("kickoff2").right(5).left(2),
             QStringLiteral("%1").arg((17 + shift + 24) % 24, 2, 10, QLatin1Char('0')));
}

// Catches a schedule shown again after "Set Local Time" keeping the old kick-offs until a group
// is picked.
void tst_GroupStageWindow::kickoffsFollowAShiftChangedWhileHidden()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Opened opened(0);
    // The second fixture of group A is stored as 16/06 17:00.
    QCOMPARE(opened.text("kickoff2").right(5).left(2), QStringLiteral("17"));
    opened.window->hide();
    opened.handOver.timeZone.diferencia = 8;
    opened.window->show();
    QCOMPARE(opened.text("kickoff2").right(5).left(2), QStringLiteral("01"));
    QCOMPARE(opened.text("kickoff2").left(2), QStringLiteral("17"));
}

// Catches the 48th field not locking, the lock not being saved, and an incomplete stage
// keeping knockout results.
void tst_GroupStageWindow::lastScoreLocksTheStage()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeAllGroups(folder, StageFolder::played()));
    QList<ScorePair> oneGap = StageFolder::played();
    oneGap[5].away = QStringLiteral("-");
    QVERIFY(folder.write("groupd.res", StageFolder::resultBytes(oneGap)));
    QVERIFY(AppSettings().save(Setting::QuarterWinner1, QStringLiteral("Russia")).ok());
    QVERIFY(folder.write("4tos.res", StageFolder::resultBytes(QList<ScorePair>(4, {"1", "0"}))));

    Opened opened;
    QVERIFY(allOpen(opened));
    QVERIFY(!opened.child("unlock")->isVisible());
    // Opening an incomplete stage cleared the quarter-finals.
    QVERIFY(StageFolder::setting(Setting::QuarterWinner1).isEmpty());
    QCOMPARE(folder.bytes("4tos.res"), StageFolder::dashes(4));
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("No"));

    opened.choose(3);
    type(opened.away(6), "2");
    QVERIFY(allLocked(opened));
    QVERIFY(opened.window->scoresLocked());
    QVERIFY(opened.child("unlock")->isVisible());
    QVERIFY(opened.child("unlockLabel")->isVisible());
    QCOMPARE(opened.text("unlockLabel"), QStringLiteral("Unlock first round results"));
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("Yes"));

    // A locked box takes no key.
    const QByteArray before = folder.bytes("groupd.res");
    type(opened.home(1), "9");
    QCOMPARE(folder.bytes("groupd.res"), before);
}

// Catches No acting anyway, and Yes touching group results or leaving the boxes locked.
void tst_GroupStageWindow::unlock_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void tst_GroupStageWindow::unlock()
{
    QFETCH(bool, yes);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeAllGroups(folder, StageFolder::played()));
    Opened opened;
    QVERIFY(allLocked(opened));
    QVERIFY(AppSettings().save(Setting::QuarterWinner1, QStringLiteral("Russia")).ok());
    QVERIFY(AppSettings().save(Setting::QuartersComplete, QStringLiteral("Yes")).ok());
    QVERIFY(folder.write("4tos.res", StageFolder::resultBytes(QList<ScorePair>(4, {"1", "0"}))));
    const QByteArray settings = folder.settingsBytes();
    const QByteArray quarters = folder.bytes("4tos.res");
    const QByteArray groupa = folder.bytes("groupa.res");

    m_answers = {yes ? MessageBox::Answer::Yes : MessageBox::Answer::No};
    QTest::mouseClick(opened.child("unlock"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, MessageBox::Kind::Question);
    QCOMPARE(m_messages[0].title, QStringLiteral("Calvento 2004"));
    QCOMPARE(m_messages[0].text,
             QStringLiteral("Are you sure you want to unlock Group Stage results?"));
    QCOMPARE(folder.bytes("groupa.res"), groupa);

    if (!yes) {
        QVERIFY(allLocked(opened));
        QVERIFY(opened.child("unlock")->isVisible());
        QCOMPARE(folder.settingsBytes(), settings);
        QCOMPARE(folder.bytes("4tos.res"), quarters);
        return;
    }
    QVERIFY(allOpen(opened));
    QVERIFY(!opened.child("unlock")->isVisible());
    QVERIFY(!opened.child("unlockLabel")->isVisible());
    QCOMPARE(StageFolder::setting(Setting::QuartersComplete), QStringLiteral("No"));
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("Yes"));
    QVERIFY(StageFolder::setting(Setting::QuarterWinner1).isEmpty());
    QCOMPARE(folder.bytes("4tos.res"), StageFolder::dashes(4));

    // One score may be replaced; the stage is complete again at once.
    type(opened.home(1), "4");
    QVERIFY(folder.bytes("groupa.res").startsWith("\"4\",\"0\"\r\n"));
    QVERIFY(allLocked(opened));
    QVERIFY(opened.child("unlock")->isVisible());
}

// Catches No acting anyway, a reset that misses a file, and a window left open on stale boxes.
void tst_GroupStageWindow::reset_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void tst_GroupStageWindow::reset()
{
    QFETCH(bool, yes);
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeAllGroups(folder, StageFolder::played()));
    auto opened = std::make_unique<Opened>();
    QVERIFY(AppSettings().save(Setting::SemiWinner1, QStringLiteral("Greece")).ok());
    QVERIFY(AppSettings().save(Setting::Champion, QStringLiteral("Greece")).ok());
    QVERIFY(folder.write("fina.res", StageFolder::resultBytes({{"0", "1"}})));
    const QByteArray settings = folder.settingsBytes();
    const QByteArray groupa = folder.bytes("groupa.res");

    m_answers = {yes ? MessageBox::Answer::Yes : MessageBox::Answer::No};
    QTest::mouseClick(opened->child("reset"), Qt::LeftButton);
    QCOMPARE(m_messages.value(0).text,
             QStringLiteral("Are you sure you want to reset the results?"));
    for (const Message &m : std::as_const(m_messages))
        QCOMPARE(m.title, QStringLiteral("Calvento 2004"));

    if (!yes) {
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(opened->window && opened->window->isVisible());
        QCOMPARE(folder.settingsBytes(), settings);
        QCOMPARE(folder.bytes("groupa.res"), groupa);
        return;
    }
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages[1].kind, MessageBox::Kind::Information);
    QCOMPARE(m_messages[1].text, QStringLiteral("Results reseted"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!opened->window);
    for (const QString &name : kGroupFiles)
        QCOMPARE(folder.bytes(name), StageFolder::dashes(6));
    QCOMPARE(folder.bytes("fina.res"), StageFolder::dashes(1));
    QCOMPARE(StageFolder::setting(Setting::GroupsComplete), QStringLiteral("No"));
    QCOMPARE(StageFolder::setting(Setting::SemisComplete), QStringLiteral("No"));
    QVERIFY(StageFolder::setting(Setting::SemiWinner1).isEmpty());
    // A champion of results just wiped would greet a tournament not played yet.
    QVERIFY(StageFolder::setting(Setting::Champion).isEmpty());

    Opened again;
    for (const ScoreBox *box : again.boxes())
        QCOMPARE(box->text(), QStringLiteral("-"));
    QVERIFY(allOpen(again));
}

// Catches a save failure passing unnoticed, or the typed score being dropped from the box.
void tst_GroupStageWindow::failedSaveIsTold()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Opened opened;
    QVERIFY(QDir(folder.path({})).rename("data", "data-gone"));

    type(opened.home(1), "5");
    QCOMPARE(opened.home(1)->text(), QStringLiteral("5"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, MessageBox::Kind::Warning);
    QCOMPARE(m_messages[0].title, QStringLiteral("Calvento 2004"));
    QVERIFY2(m_messages[0].text.contains(folder.dataPath("groupa.res")),
             qPrintable(m_messages[0].text));
    // The reason follows the file name.
    QVERIFY2(m_messages[0].text.section(folder.dataPath("groupa.res") + u':', 1).trimmed().size() >
                 3,
             qPrintable(m_messages[0].text));
}

void tst_GroupStageWindow::typedScoreOnAFaultyDisk_data()
{
    FaultyDiskRows::add();
}

// Catches a failed save passing in silence or without the system's reason, the typed score
// dropped from its box, and a result file cut short or a temporary file left on the disk.
void tst_GroupStageWindow::typedScoreOnAFaultyDisk()
{
    QFETCH(bool, full);
    ScratchMount mount(1024 * 1024);
    SCRATCH_MOUNT_OR_SKIP(mount);
    StageFolder folder(StageFolder::DataOnly, mount.path());
    QVERIFY(folder.ok());
    Opened opened;
    type(opened.home(1), "3");
    QVERIFY(m_messages.isEmpty());
    QVERIFY2(full ? mount.fill() : mount.setReadOnly(true), qPrintable(mount.error()));
    const QMap<QString, QByteArray> before = mount.files();

    type(opened.away(1), "5");
    QCOMPARE(opened.home(1)->text(), QStringLiteral("3"));
    QCOMPARE(opened.away(1)->text(), QStringLiteral("5"));
    // The standings count the match on screen: its two teams have played once.
    int playedOnce = 0;
    for (int k = 1; k <= 4; ++k)
        playedOnce += opened.text(QStringLiteral("standingsPlayed%1").arg(k)) == u"1";
    QCOMPARE(playedOnce, 2);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, MessageBox::Kind::Warning);
    const QString reason = full ? ScratchMount::fullReason() : ScratchMount::readOnlyReason();
    QVERIFY2(
        m_messages[0].text.contains(folder.dataPath("groupa.res") + QStringLiteral(": ") + reason),
        qPrintable(m_messages[0].text));
    QCOMPARE(mount.files(), before);
    QCOMPARE(folder.bytes("groupa.res"), "\"3\",\"-\"\r\n" + StageFolder::dashes(5));
}

// Catches "Results reseted" shown when the result files could not be written.
void tst_GroupStageWindow::failedResetIsNotAnnounced()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Opened opened;
    QVERIFY(QDir(folder.path({})).rename("data", "data-gone"));
    m_answers = {MessageBox::Answer::Yes};
    QTest::mouseClick(opened.child("reset"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages[1].kind, MessageBox::Kind::Warning);
    QVERIFY2(m_messages[1].text.contains(u"groupa.res"), qPrintable(m_messages[1].text));
    QVERIFY(m_messages[1].text != u"Results reseted");
}

// Catches a group whose files cannot be read showing nothing, or the other group's data.
void tst_GroupStageWindow::unreadableGroupIsTold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
    QTest::newRow("no fixture file") << "groupb.txt" << QByteArray();
    QTest::newRow("no result file") << "groupb.res" << QByteArray();
    QTest::newRow("damaged result file") << "groupb.res" << QByteArray("\"1\",\"0\r\n");
}

void tst_GroupStageWindow::unreadableGroupIsTold()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    StageFolder folder;
    QVERIFY(folder.ok());
    if (bytes.isEmpty())
        QVERIFY(QFile::remove(folder.dataPath(file)));
    else
        QVERIFY(folder.write(file, bytes));

    Opened opened;
    // Group A is fine; a result file the completion check cannot read is told at once.
    const qsizetype atOpening = file.endsWith(u".res") ? 1 : 0;
    QTRY_COMPARE(m_messages.size(), atOpening);
    opened.choose(1);
    QCOMPARE(m_messages.size(), atOpening + 1);
    for (const Message &m : std::as_const(m_messages)) {
        QCOMPARE(m.kind, MessageBox::Kind::Warning);
        QVERIFY2(m.text.contains(file), qPrintable(m.text));
    }
    QCOMPARE(opened.text("heading"), QStringLiteral("Group B"));
    for (const ScoreBox *box : opened.boxes())
        QCOMPARE(box->text(), QStringLiteral("-"));
    if (file.endsWith(u".txt")) {
        QVERIFY(opened.text("homeTeam1").isEmpty());
        QCOMPARE(opened.text("kickoff1"), QStringLiteral("Day/Hour"));
    } else {
        QCOMPARE(opened.text("homeTeam1"), QStringLiteral("Croatia"));
    }
}

// A complete tournament and one missing quote in groupd.res. Catches the damaged file read as an
// incomplete group stage, whose check wipes every knockout result without a word.
void tst_GroupStageWindow::damagedGroupFileKeepsKnockout()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(writeAllGroups(folder, StageFolder::played()));
    const QByteArray quarters = StageFolder::resultBytes(QList<ScorePair>(4, {"2", "1"}));
    const QByteArray final = StageFolder::resultBytes({{"0", "1"}});
    QVERIFY(folder.write("4tos.res", quarters));
    QVERIFY(folder.write("fina.res", final));
    QVERIFY(AppSettings().save(Setting::QuarterWinner1, QStringLiteral("Portugal")).ok());
    QVERIFY(AppSettings().save(Setting::Champion, QStringLiteral("Greece")).ok());
    QByteArray damaged = folder.bytes("groupd.res");
    damaged.replace("\"1\",\"0\"", "\"1\",\"0");
    QVERIFY(folder.write("groupd.res", damaged));
    const QByteArray settings = folder.settingsBytes();

    Opened opened;
    QTRY_COMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, MessageBox::Kind::Warning);
    QVERIFY2(m_messages[0].text.contains(folder.dataPath("groupd.res")),
             qPrintable(m_messages[0].text));
    QCOMPARE(folder.bytes("4tos.res"), quarters);
    QCOMPARE(folder.bytes("fina.res"), final);
    QCOMPARE(folder.settingsBytes(), settings);

    // Typing elsewhere while the file stays damaged changes nothing and is not told again.
    type(opened.home(1), "3");
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(folder.bytes("4tos.res"), quarters);
    QCOMPARE(StageFolder::setting(Setting::Champion), QStringLiteral("Greece"));
}

// Catches "Group " followed by a NUL character when the title field is empty.
void tst_GroupStageWindow::emptyTitleShowsGroupLetter()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QByteArray fixture = folder.bytes("groupa.txt");
    const qsizetype close = fixture.indexOf('"', 1);
    QVERIFY(close > 0);
    fixture.remove(1, close - 1);
    QVERIFY(fixture.startsWith("\"\"\r\n"));
    QVERIFY(folder.write("groupa.txt", fixture));
    Opened opened;
    QCOMPARE(opened.text("heading"), QStringLiteral("Group A"));
    QVERIFY(m_messages.isEmpty());
}

// Catches the game images following a game path set after the window opened, and the launcher
// getting the shifted hour instead of the stored one.
void tst_GroupStageWindow::gameImagesDecidedAtCreation()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    {
        Opened opened;
        QVERIFY(AppSettings().save(Setting::GamePath, QStringLiteral("C:\\Games\\Euro 2004")).ok());
        opened.choose(1);
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!opened.child(QStringLiteral("game%1").arg(i))->isVisible());
    }
    Opened opened(3);
    QVERIFY(opened.window->gameImagesShown());
    for (int i = 1; i <= 6; ++i)
        QVERIFY(opened.child(QStringLiteral("game%1").arg(i))->isVisible());
    QSignalSpy asked(opened.window.data(), &GroupStageWindow::gameRequested);
    opened.click("game2");
    QCOMPARE(asked.size(), 1);
    const GameLauncherHandOver &out = opened.handOver.gameLauncher;
    QCOMPARE(out.WCEQUIPO1, QStringLiteral("Greece"));
    QCOMPARE(out.WCEQUIPO2, QStringLiteral("Spain"));
    QCOMPARE(out.WCStadium, QStringLiteral("Bessa"));
    QCOMPARE(out.WCTime, QStringLiteral("17"));
}

// Catches the report opener handing over the wrong fixture, or opening with no report there.
void tst_GroupStageWindow::reportAndStadiumLinks()
{
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    QVERIFY(QFile::exists(folder.path("results/Por-Gre-g.html")));
    QVERIFY(QFile::remove(folder.path("results/Rus-Por-g.html")));
    Opened opened;
    QSignalSpy report(opened.window.data(), &GroupStageWindow::reportRequested);
    QSignalSpy stadium(opened.window.data(), &GroupStageWindow::stadiumRequested);

    opened.click("report6");
    QCOMPARE(report.size(), 1);
    QVERIFY(m_messages.isEmpty());
    const MatchReportHandOver &members = opened.handOver.matchReport;
    QCOMPARE(members.teamaso1, QStringLiteral("Portugal"));
    QCOMPARE(members.teamaso2, QStringLiteral("Greece"));
    QCOMPARE(members.stad1, QStringLiteral("Dragao"));
    QCOMPARE(members.match, QStringLiteral("Por-Gre-g.html"));

    opened.click("report1");
    QCOMPARE(report.size(), 1);
    QCOMPARE(members.match, QStringLiteral("Rus-Por-g.html"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, MessageBox::Kind::Information);
    QCOMPARE(m_messages[0].title, QStringLiteral("Calvento 2004"));
    QCOMPARE(m_messages[0].text, ReportOpener::missingReportMessage());

    opened.click("stadium2");
    QCOMPARE(stadium.size(), 1);
    QCOMPARE(opened.handOver.stadium.stadium, QStringLiteral("Bessa"));
}

// Catches the help button handing over another text than the schedule's, or building a help
// window of its own beside the program's one, which the receiver of the request opens.
void tst_GroupStageWindow::helpOpensScheduleHelp()
{
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    Opened opened;
    QSignalSpy asked(opened.window.data(), &GroupStageWindow::helpRequested);
    QTest::mouseClick(opened.child("help"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(opened.handOver.helpText.title, QStringLiteral("Schedule Help"));
    QCOMPARE(opened.handOver.helpText.text, QStringLiteral("schedule"));
    QVERIFY(!opened.window->findChild<HelpTextWindow *>());
}

// Catches the heading taken from the list entry instead of the file, and a missing flag
// keeping another team's picture.
void tst_GroupStageWindow::headingAndFlags()
{
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    QByteArray groupc = folder.bytes("groupc.txt");
    QVERIFY(groupc.startsWith("\"Group C\""));
    QVERIFY(folder.write("groupc.txt", groupc.replace(0, 9, "\"Grupo X\"")));
    QVERIFY(QFile::remove(folder.path("banderas/Italy.gif")));

    Opened opened;
    QVERIFY(!opened.child<QLabel>("homeFlag1")->pixmap().isNull()); // Russia
    QVERIFY(!opened.child<QLabel>("standingsFlag1")->pixmap().isNull());
    opened.choose(2);
    QCOMPARE(opened.text("heading"), QStringLiteral("Group X"));
    // Fixture 1 of group C is Italy (T1) against Sweden (T4).
    QCOMPARE(opened.text("homeTeam1"), QStringLiteral("Italy"));
    QVERIFY(opened.child<QLabel>("homeFlag1")->pixmap().isNull());
    QVERIFY(opened.child<QLabel>("standingsFlag1")->pixmap().isNull());
    QVERIFY(!opened.child<QLabel>("awayFlag1")->pixmap().isNull());
}

// Catches "Final Stage" being loaded as a group, or the list left on it when shown again.
void tst_GroupStageWindow::finalStageHidesAndAsks()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Opened opened;
    opened.choose(1);
    QSignalSpy asked(opened.window.data(), &GroupStageWindow::finalStageRequested);
    opened.choose(4);
    QCOMPARE(asked.size(), 1);
    QVERIFY(!opened.window->isVisible());
    QCOMPARE(opened.window->groupLetter(), QChar(u'b'));
    QCOMPARE(opened.child<QComboBox>("stageList")->currentText(), QStringLiteral("Group B"));
    QCOMPARE(opened.handOver.groupStage.B1, QStringLiteral("Croatia"));
}

// From the window's opening focus, with keys alone: another group picked, every result typed
// (Tab from box to box in reading order), a report and a stadium opened, the final stage asked
// for. Catches a Tab order out of reading order, a stage list or a picture the keys cannot
// work, and keyed results not saved or not counted.
void tst_GroupStageWindow::keyboardAloneFillsAGroup()
{
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    Opened opened;
    QVERIFY(QTest::qWaitForWindowActive(opened.window));
    QTRY_COMPARE(focusName(), QStringLiteral("stageList"));
    QSignalSpy report(opened.window.data(), &GroupStageWindow::reportRequested);
    QSignalSpy stadium(opened.window.data(), &GroupStageWindow::stadiumRequested);
    QSignalSpy finalStage(opened.window.data(), &GroupStageWindow::finalStageRequested);

    press(Qt::Key_Down);
    QCOMPARE(opened.text("heading"), QStringLiteral("Group B"));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("close"));

    // Croatia-France, England-Switzerland, Switzerland-France, Croatia-England,
    // Switzerland-Croatia, France-England.
    const QList<ScorePair> results = {{"2", "2"}, {"3", "0"}, {"1", "3"},
                                      {"2", "4"}, {"0", "0"}, {"2", "1"}};
    for (int row = 1; row <= 6; ++row) {
        const ScorePair &score = results.at(row - 1);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("homeScore%1").arg(row));
        press(Qt::Key_0 + score.home.toInt());
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("awayScore%1").arg(row));
        press(Qt::Key_0 + score.away.toInt());
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("stadium%1").arg(row));
        if (row == 2) {
            press(Qt::Key_Space);
            QCOMPARE(stadium.size(), 1);
            QCOMPARE(opened.handOver.stadium.stadium, QStringLiteral("Coimbra"));
        }
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("report%1").arg(row));
        if (row == 1) {
            press(Qt::Key_Return);
            QCOMPARE(report.size(), 1);
            QCOMPARE(opened.handOver.matchReport.match, QStringLiteral("Cro-Fra-g.html"));
        }
    }
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("help"));
    QSignalSpy help(opened.window.data(), &GroupStageWindow::helpRequested);
    press(Qt::Key_Return);
    QCOMPARE(help.size(), 1);

    QCOMPARE(folder.bytes("groupb.res"), StageFolder::resultBytes(results));
    // France 7 points, England 6, Croatia 2, Switzerland 1 (T4, T3, T1, T2), top to bottom.
    const int placeOf[] = {2, 3, 1, 0};
    const char *points[] = {"2", "1", "6", "7"};
    for (int team = 1; team <= 4; ++team) {
        QCOMPARE(opened.child(QStringLiteral("standingsName%1").arg(team))->y(),
                 312 + 24 * placeOf[team - 1]);
        QCOMPARE(opened.text(QStringLiteral("standingsPoints%1").arg(team)),
                 QString::fromLatin1(points[team - 1]));
    }
    QCOMPARE(opened.text("standingsName4"), QStringLiteral("France"));
    QCOMPARE(opened.handOver.groupStage.B1, QStringLiteral("France"));
    QCOMPARE(opened.handOver.groupStage.B2, QStringLiteral("England"));

    // On round the Tab chain to the stage list, and on to the final stage.
    for (int i = 0; i < 10 && focusName() != u"stageList"; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("stageList"));
    press(Qt::Key_Up);
    QCOMPARE(opened.text("heading"), QStringLiteral("Group A"));
    // The list opened with Space, its last entry picked with Return.
    auto *list = opened.child<QComboBox>(QStringLiteral("stageList"));
    press(Qt::Key_Space);
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_End);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(finalStage.size(), 1);
    QVERIFY(m_messages.isEmpty());
}

void tst_GroupStageWindow::scoreBoxesNamedAfterTheirMatch_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("day"); // of Portugal-Greece, stored as 12/06 17:00
    QTest::newRow("tournament time") << 0 << "12 June";
    QTest::newRow("past midnight") << 7 << "13 June";
    QTest::newRow("the day before") << -18 << "11 June";
}

// Catches boxes a screen reader cannot tell apart (whose goals, which match), a day other than
// the one shown, and names left on the previous group's sides.
void tst_GroupStageWindow::scoreBoxesNamedAfterTheirMatch()
{
    QFETCH(int, shift);
    QFETCH(QString, day);
    StageFolder folder;
    QVERIFY(folder.ok());
    Opened opened(shift);
    QCOMPARE(spoken(opened.home(6)), QStringLiteral("Portugal goals against Greece, ") + day);
    QCOMPARE(spoken(opened.away(6)), QStringLiteral("Greece goals against Portugal, ") + day);
    QVERIFY(opened.text("kickoff6").startsWith(day.left(2)));

    opened.choose(1);
    // Group B's fifth match is Switzerland at home to Croatia.
    QVERIFY2(spoken(opened.home(5)).startsWith(u"Switzerland goals against Croatia, "),
             qPrintable(spoken(opened.home(5))));
    QVERIFY2(spoken(opened.away(5)).startsWith(u"Croatia goals against Switzerland, "),
             qPrintable(spoken(opened.away(5))));
}

// Catches six pictures of a group that a screen reader reads alike, and buttons read as "?",
// "X" or "<>".
void tst_GroupStageWindow::everyPictureNamesItsMatch()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(AppSettings().save(Setting::GamePath, QStringLiteral("C:\\Games\\Euro 2004")).ok());
    Opened opened;
    QCOMPARE(spoken(opened.child("report6")),
             QStringLiteral("Match report, Portugal against Greece"));
    QVERIFY2(spoken(opened.child("stadium6")).contains(u"Portugal against Greece"),
             qPrintable(spoken(opened.child("stadium6"))));
    QVERIFY2(spoken(opened.child("game6")).contains(u"Portugal against Greece"),
             qPrintable(spoken(opened.child("game6"))));
    QCOMPARE(spoken(opened.child("help")), QStringLiteral("Help with the schedule"));
    QCOMPARE(spoken(opened.child("reset")), QStringLiteral("Reset all results"));
    QCOMPARE(spoken(opened.child("unlock")), QStringLiteral("Unlock first round results"));
    QCOMPARE(spoken(opened.child("close")), QStringLiteral("Close Schedule"));
    QVERIFY(opened.child("game1")->isVisible());
    const QStringList unnamed = WindowChecks::unnamedControls(opened.window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    // Another group's sides, once it is shown.
    opened.choose(3);
    QCOMPARE(spoken(opened.child("report1")),
             QStringLiteral("Match report, ") + opened.text("homeTeam1") +
                 QStringLiteral(" against ") + opened.text("awayTeam1"));
    QVERIFY(!spoken(opened.child("report1")).contains(u"Russia"));
}

void tst_GroupStageWindow::coloursHoldUnderAnyPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// Catches a text colour set without its background (a dark desktop's light text on our light
// boxes, or ours on its dark window) and pairs under 4.5:1.
void tst_GroupStageWindow::coloursHoldUnderAnyPalette()
{
    QFETCH(bool, dark);
    StageFolder folder;
    QVERIFY(folder.ok());
    const ColourPairs::DesktopPalette desktop(dark);
    Opened opened;
    opened.window->lockScores(true);
    int checked = 0;
    const QStringList weak = ColourPairs::weak(opened.window, &checked);
    QVERIFY2(weak.isEmpty(), qPrintable(weak.join(u'\n')));
    QVERIFY(checked > 40);
}

void tst_GroupStageWindow::focusShowsTwoPixelsWide_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("score box") << "homeScore3";
    QTest::newRow("stage list") << "stageList";
    QTest::newRow("report picture") << "report3";
    QTest::newRow("stadium link") << "stadium3";
    QTest::newRow("close picture") << "close";
    QTest::newRow("help button") << "help";
    QTest::newRow("export picture") << "export";
}

// Catches a control whose focus cannot be seen: no ring, a 1 px line, or a ring in a colour
// lost against what it is drawn on (3:1 at least, on two rows of pixels).
void tst_GroupStageWindow::focusShowsTwoPixelsWide()
{
    QFETCH(QString, control);
    ShellStyle::install();
    StageFolder folder;
    QVERIFY(folder.ok());
    Opened opened;
    QVERIFY(QTest::qWaitForWindowActive(opened.window));
    QWidget *target = opened.child(control);
    QVERIFY(target);
    QWidget *elsewhere = opened.child(control == u"help" ? "reset" : "help");
    const QString problem = WindowChecks::focusRingProblem(opened.window, target, elsewhere);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(tst_GroupStageWindow)
#include "tst_groupstagewindow.moc"

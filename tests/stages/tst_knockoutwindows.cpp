// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/FinalWindow.h"
#include "stages/GroupStageWindow.h"
#include "stages/QuarterFinalsWindow.h"
#include "stages/SemiFinalsWindow.h"

#include "ColourPairs.h"
#include "FaultyDiskRows.h"
#include "ScratchMount.h"
#include "SourceTree.h"
#include "StageFolder.h"
#include "core/Clock.h"
#include "core/HandOver.h"
#include "shell/WindowDirector.h"
#include "stages/ScoreBox.h"
#include "ui/AnimationPlayer.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/WindowFrame.h"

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

const QString kDash = QStringLiteral("-");

// The real group placings of 2004, every group played.
GroupStageHandOver euro2004Placings()
{
    return StageFolder::placings2004();
}

// Opens the knockout windows as "Final Stage" does: through the window director, over the
// schedule when it opened one.
struct Bracket
{
    enum Schedule { WithoutSchedule, WithSchedule };

    explicit Bracket(const GroupStageHandOver &placings = euro2004Placings(),
                     Schedule schedule = WithoutSchedule)
        : director(handOver, main, mainBackground)
    {
        handOver.groupStage = placings;
        if (schedule == WithSchedule)
            director.open(WindowDirector::Window::GroupStage);
        else
            openKnockout();
    }
    ~Bracket() { director.close(WindowDirector::Window::QuarterFinals); }

    // "Final Stage": a new set of knockout windows on the placings as they are now.
    void openKnockout()
    {
        director.open(WindowDirector::Window::QuarterFinals);
        quarters = director.quarterFinalsWindow();
    }
    GroupStageWindow *schedule() const { return director.groupStageWindow(); }
    SemiFinalsWindow *semis() const { return director.semiFinalsWindow(); }
    FinalWindow * final() const { return director.finalWindow(); }
    KnockoutModel &model() const { return quarters->model(); }

    template<typename T = QWidget>
    static T *child(QWidget *window, const QString &name)
    {
        // The later windows are children of the quarter-finals: its own controls come first.
        T *found = window->findChild<T *>(name, Qt::FindDirectChildrenOnly);
        if (!found)
            found = window->findChild<T *>(name);
        if (!found)
            qWarning("no child %s", qPrintable(name));
        return found;
    }
    static ScoreBox *home(QWidget *window, int fixture)
    {
        return child<ScoreBox>(window, QStringLiteral("homeScore%1").arg(fixture));
    }
    static ScoreBox *away(QWidget *window, int fixture)
    {
        return child<ScoreBox>(window, QStringLiteral("awayScore%1").arg(fixture));
    }
    // A label's text, or a stadium link's.
    static QString text(QWidget *window, const QString &name)
    {
        return child<QWidget>(window, name)->property("text").toString();
    }
    static bool boxesEnabled(QWidget *window, bool enabled)
    {
        const QList<ScoreBox *> boxes =
            window->findChildren<ScoreBox *>(QString(), Qt::FindDirectChildrenOnly);
        return !boxes.isEmpty() && std::all_of(boxes.begin(), boxes.end(), [&](ScoreBox *box) {
            return box->isEnabled() == enabled;
        });
    }
    static bool unlockShown(QWidget *window)
    {
        return child<QPushButton>(window, QStringLiteral("unlock"))->isVisible() &&
               child<QLabel>(window, QStringLiteral("unlockLabel"))->isVisible();
    }

    HandOver handOver;
    QWidget main;
    QImage mainBackground;
    WindowDirector director;
    QPointer<QuarterFinalsWindow> quarters;
};

// A key as the user presses it; "\b" is Backspace.
void type(QWidget *box, const QString &keys)
{
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClick(box, char(c.unicode()));
    }
}

// Both scores of a knockout match, the home box first.
void play(QWidget *window, int fixture, const char *home, const char *away)
{
    type(Bracket::home(window, fixture), QString::fromLatin1(home));
    type(Bracket::away(window, fixture), QString::fromLatin1(away));
}

// The 2004 quarter-final results, shoot-outs as their tallies.
const QList<ScorePair> kQuarterFinals2004 = {{"6", "5"}, {"0", "1"}, {"4", "5"}, {"3", "0"}};

// Group A of 2004 in its fixture order.
const QList<ScorePair> kGroupA2004 = {{"0", "2"}, {"1", "1"}, {"0", "1"},
                                      {"2", "1"}, {"1", "0"}, {"1", "2"}};

void playQuarterFinals2004(QWidget *quarters)
{
    for (int k = 0; k < 4; ++k) {
        const ScorePair &score = kQuarterFinals2004.at(k);
        play(quarters, k + 1, qPrintable(score.home), qPrintable(score.away));
    }
}

QString setting(Setting s)
{
    return StageFolder::setting(s);
}

// The quarter-final winners of 2004, as the window leaves them once all four are decided.
bool seedQuarterWinners2004()
{
    AppSettings settings;
    return settings.save(Setting::QuarterWinner1, "Portugal").ok() &&
           settings.save(Setting::QuarterWinner2, "Greece").ok() &&
           settings.save(Setting::QuarterWinner3, "Netherlands").ok() &&
           settings.save(Setting::QuarterWinner4, "Czech Republic").ok();
}

// Both semi-finals decided as in 2004: Portugal and Greece in the final.
bool seedFinalists2004()
{
    AppSettings settings;
    return seedQuarterWinners2004() && settings.save(Setting::QuartersComplete, "Yes").ok() &&
           settings.save(Setting::SemisComplete, "Yes").ok() &&
           settings.save(Setting::SemiWinner1, "Portugal").ok() &&
           settings.save(Setting::SemiWinner2, "Greece").ok();
}

// What a screen reader calls the widget.
QString spoken(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A key pressed where the keyboard focus is, as the user presses it.
void press(int key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key));
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Tabs on until the named control has the focus, at most once round the window.
bool tabTo(const QString &name)
{
    for (int i = 0; i < 30 && focusName() != name; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return focusName() == name;
}

bool isSet(Setting s)
{
    const QString absent = QStringLiteral("<absent>");
    return AppSettings().get(s, absent) != absent;
}

} // namespace

class tst_KnockoutWindows : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScratchMount::enterPrivateNamespace(); }

private Q_SLOTS:
    void init();
    void cleanup();

    void openingWithDashRecords();
    void waitingForTheGroupStage();
    void winnerKeyOnlyWhenBothBoxesFilled();
    void eighthScoreLocksAndOpensSemiFinals();
    void unlockThenDashReopens();
    void fullFileOpensLockedAfterUnlock();
    void placeholderPairingInSemiFinals();
    void semiFinalsClearedWhileQuartersOpen();
    void semiFinalUnlockClearsTheFinal();
    void finalChampionFollowsTheScore();
    void drawnQuarterFinalDecidesNothing();
    void clearedBoxDecidesNothing();
    void oldFieldsKeepTheBracketOnOpening_data();
    void oldFieldsKeepTheBracketOnOpening();
    void unchangedKeySavesNothing();
    void damagedResultFileIsToldAndKept();
    void undecidedFinalistsShowAnimations();
    void gameImages_data();
    void gameImages();
    void stackedUnderTheGroupStage();
    void stageListAndCloseImage();
    void failedSaveIsTold();
    void typedScoreOnAFaultyDisk_data();
    void typedScoreOnAFaultyDisk();
    void realTournamentPlayedThrough();
    void namesFollowTheSides();
    void keyboardAloneThroughTheQuarterFinals();
    void everyControlNamed();
    void coloursHoldUnderAnyPalette_data();
    void coloursHoldUnderAnyPalette();

private:
    QStringList m_messages;
};

void tst_KnockoutWindows::init()
{
    m_messages.clear();
    MessageBox::setScript([this](MessageBox::Kind, const QString &, const QString &text) {
        m_messages.append(text);
        return MessageBox::Answer::Ok;
    });
    Clock::setSource([] { return QDateTime(QDate(2004, 6, 20), QTime(12, 0)); });
}

void tst_KnockoutWindows::cleanup()
{
    MessageBox::setScript({});
    Clock::setSource({});
}

// Catches boxes left disabled after a complete group stage, stray winner keys, and later
// rounds kept from an earlier run of the tournament.
void tst_KnockoutWindows::openingWithDashRecords()
{
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    QVERIFY(folder.write("semi.res", StageFolder::resultBytes({{"2", "1"}, {"1", "0"}})));
    QVERIFY(folder.write("fina.res", StageFolder::resultBytes({{"0", "1"}})));
    QVERIFY(AppSettings().save(Setting::SemiWinner1, "Portugal").ok());

    Bracket b;
    QVERIFY(Bracket::boxesEnabled(b.quarters, true));
    QVERIFY(!Bracket::unlockShown(b.quarters));
    QCOMPARE(Bracket::text(b.quarters, "homeTeam1"), QStringLiteral("Portugal"));
    QCOMPARE(Bracket::text(b.quarters, "awayTeam4"), QStringLiteral("Denmark"));
    QCOMPARE(Bracket::text(b.quarters, "stadium3"), QStringLiteral("Faro-Loulé"));
    QCOMPARE(Bracket::text(b.quarters, "kickoff1"), QStringLiteral("24/06 19:45"));
    QVERIFY(!Bracket::child<QLabel>(b.quarters, "homeFlag1")->pixmap().isNull());
    for (Setting s : {Setting::QuarterWinner1, Setting::QuarterWinner2, Setting::QuarterWinner3,
                      Setting::QuarterWinner4, Setting::SemiWinner1})
        QVERIFY(!isSet(s));
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("No"));
    QCOMPARE(setting(Setting::SemisComplete), QStringLiteral("No"));
    QCOMPARE(folder.bytes("semi.res"), StageFolder::dashes(2));
    QCOMPARE(folder.bytes("fina.res"), StageFolder::dashes(1));
    QCOMPARE(folder.bytes("3rd.res"), StageFolder::dashes(1));
    QVERIFY(Bracket::boxesEnabled(b.semis(), false));
    QVERIFY(m_messages.isEmpty());
}

// Catches knockout results surviving a group stage that was reopened.
void tst_KnockoutWindows::waitingForTheGroupStage()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(folder.write(
        "4tos.res", StageFolder::resultBytes({{"2", "2"}, {"0", "1"}, {"0", "0"}, {"3", "0"}})));
    QVERIFY(AppSettings().save(Setting::QuarterWinner2, "Greece").ok());
    QVERIFY(AppSettings().save(Setting::QuartersComplete, "Yes").ok());
    GroupStageHandOver placings = euro2004Placings();
    placings.GAMED = 11;

    Bracket b(placings);
    QVERIFY(Bracket::boxesEnabled(b.quarters, false));
    QVERIFY(!Bracket::unlockShown(b.quarters));
    QCOMPARE(folder.bytes("4tos.res"), StageFolder::dashes(4));
    QVERIFY(!isSet(Setting::QuarterWinner2));
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("No"));
    QCOMPARE(Bracket::text(b.final(), "homeTeam"), QStringLiteral("Winner Semifinal P1"));
    QCOMPARE(Bracket::text(b.final(), "awayTeam"), QStringLiteral("Winner Semifinal P2"));
    // The opening's own saves are not the user's: nothing is told.
    QVERIFY(m_messages.isEmpty());
}

// Catches a winner kept for a fixture that is only half entered, and a key written a key press
// late.
void tst_KnockoutWindows::winnerKeyOnlyWhenBothBoxesFilled()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    type(Bracket::home(b.quarters, 1), "2");
    QVERIFY(!isSet(Setting::QuarterWinner1));
    QCOMPARE(folder.bytes("4tos.res"),
             StageFolder::resultBytes({{"2", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}}));
    type(Bracket::away(b.quarters, 1), "1");
    QCOMPARE(setting(Setting::QuarterWinner1), QStringLiteral("Portugal"));
    // The semi-final shows the winner at once.
    QCOMPARE(Bracket::text(b.semis(), "homeTeam1"), QStringLiteral("Portugal"));
    QCOMPARE(Bracket::text(b.semis(), "awayTeam1"), QStringLiteral("Sweden or Netherlands"));

    type(Bracket::away(b.quarters, 1), "3");
    QCOMPARE(setting(Setting::QuarterWinner1), QStringLiteral("England"));
    QCOMPARE(Bracket::text(b.semis(), "homeTeam1"), QStringLiteral("England"));
    QVERIFY(Bracket::boxesEnabled(b.quarters, true));
}

// Catches a stage that does not lock on its last score, or semi-finals still waiting after it.
void tst_KnockoutWindows::eighthScoreLocksAndOpensSemiFinals()
{
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    Bracket b;
    play(b.quarters, 1, "6", "5");
    play(b.quarters, 2, "0", "1");
    play(b.quarters, 3, "4", "5");
    type(Bracket::home(b.quarters, 4), "3");
    QVERIFY(Bracket::boxesEnabled(b.semis(), false));
    QVERIFY(!Bracket::unlockShown(b.quarters));

    type(Bracket::away(b.quarters, 4), "0");
    QVERIFY(Bracket::boxesEnabled(b.quarters, false));
    QVERIFY(Bracket::unlockShown(b.quarters));
    QVERIFY(b.quarters->isLocked());
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("Yes"));
    QVERIFY(Bracket::boxesEnabled(b.semis(), true));
    QCOMPARE(Bracket::text(b.semis(), "homeTeam1"), QStringLiteral("Portugal"));
    QCOMPARE(Bracket::text(b.semis(), "awayTeam1"), QStringLiteral("Netherlands"));
    QCOMPARE(Bracket::text(b.semis(), "homeTeam2"), QStringLiteral("Greece"));
    QCOMPARE(Bracket::text(b.semis(), "awayTeam2"), QStringLiteral("Czech Republic"));
    // The semi-finals' flags follow the winners as they are decided.
    QVERIFY(QFile::exists(AppPaths::current().flag("Czech Republic")));
    QVERIFY(!Bracket::child<QLabel>(b.semis(), "awayFlag2")->pixmap().isNull());
    QCOMPARE(folder.bytes("4tos.res"), StageFolder::resultBytes(kQuarterFinals2004));
}

// Catches an unlock that does not reopen the boxes, or a cleared score keeping its winner and
// the semi-finals built on it.
void tst_KnockoutWindows::unlockThenDashReopens()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    playQuarterFinals2004(b.quarters);
    play(b.semis(), 1, "2", "1");
    QCOMPARE(setting(Setting::SemiWinner1), QStringLiteral("Portugal"));
    QCOMPARE(setting(Setting::SemiLoser1), QStringLiteral("Netherlands"));

    QTest::mouseClick(Bracket::child(b.quarters, "unlock"), Qt::LeftButton);
    QVERIFY(Bracket::boxesEnabled(b.quarters, true));
    QVERIFY(!Bracket::unlockShown(b.quarters));
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("No"));
    // The semi-finals see the quarter-finals open again and clear themselves.
    QCOMPARE(folder.bytes("semi.res"), StageFolder::dashes(2));
    QVERIFY(!isSet(Setting::SemiWinner1));
    QCOMPARE(setting(Setting::QuarterWinner3), QStringLiteral("Netherlands"));

    type(Bracket::home(b.quarters, 3), "-");
    QVERIFY(Bracket::boxesEnabled(b.quarters, true));
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("No"));
    QVERIFY(!isSet(Setting::QuarterWinner3));
    QCOMPARE(setting(Setting::QuarterWinner1), QStringLiteral("Portugal"));
    for (Setting s :
         {Setting::SemiWinner1, Setting::SemiWinner2, Setting::SemiLoser1, Setting::SemiLoser2})
        QVERIFY(!isSet(s));
    QCOMPARE(Bracket::text(b.semis(), "awayTeam1"), QStringLiteral("Sweden or Netherlands"));
}

// Catches a stage reopened by its flag alone while all eight scores are still in the file.
void tst_KnockoutWindows::fullFileOpensLockedAfterUnlock()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(folder.write("4tos.res", StageFolder::resultBytes(kQuarterFinals2004)));
    QVERIFY(folder.write("semi.res", StageFolder::resultBytes({{"2", "1"}, {"-", "-"}})));
    QVERIFY(AppSettings().save(Setting::QuartersComplete, "No").ok());

    Bracket b;
    QVERIFY(Bracket::boxesEnabled(b.quarters, false));
    QVERIFY(Bracket::unlockShown(b.quarters));
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("No"));
    QVERIFY(Bracket::boxesEnabled(b.semis(), false));
    QCOMPARE(folder.bytes("semi.res"), StageFolder::dashes(2));

    // One correction after an unlock: the new score is saved and the stage locks again.
    QTest::mouseClick(Bracket::child(b.quarters, "unlock"), Qt::LeftButton);
    type(Bracket::home(b.quarters, 4), "4");
    QCOMPARE(Bracket::home(b.quarters, 4)->text(), QStringLiteral("4"));
    QCOMPARE(folder.bytes("4tos.res"),
             StageFolder::resultBytes({{"6", "5"}, {"0", "1"}, {"4", "5"}, {"4", "0"}}));
    QVERIFY(b.quarters->isLocked());
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("Yes"));
    QVERIFY(Bracket::boxesEnabled(b.semis(), true));
}

// Catches a missing pairing, a pairing with a flag, or a game offered for an unknown side.
void tst_KnockoutWindows::placeholderPairingInSemiFinals()
{
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    QVERIFY(AppSettings().save(Setting::GamePath, "/games/euro").ok());
    Bracket b;
    play(b.quarters, 1, "2", "1");
    play(b.quarters, 2, "0", "1");
    play(b.quarters, 4, "3", "0");
    QCOMPARE(Bracket::text(b.semis(), "homeTeam1"), QStringLiteral("Portugal"));
    QCOMPARE(Bracket::text(b.semis(), "awayTeam1"), QStringLiteral("Sweden or Netherlands"));
    QVERIFY(Bracket::child<QLabel>(b.semis(), "awayFlag1")->pixmap().isNull());
    QVERIFY(!Bracket::child<QLabel>(b.semis(), "homeFlag1")->pixmap().isNull());
    QVERIFY(Bracket::child(b.semis(), "game1")->isHidden());
    QVERIFY(!Bracket::child(b.semis(), "game2")->isHidden());
    QCOMPARE(Bracket::text(b.final(), "homeTeam"), QStringLiteral("Winner Semifinal P1"));
}

// Catches semi-final results kept while the quarter-finals are open (the "Yes" would let a
// stale final stand).
void tst_KnockoutWindows::semiFinalsClearedWhileQuartersOpen()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(folder.write(
        "4tos.res", StageFolder::resultBytes({{"6", "5"}, {"0", "1"}, {"4", "5"}, {"-", "-"}})));
    QVERIFY(folder.write("semi.res", StageFolder::resultBytes({{"2", "1"}, {"1", "0"}})));
    QVERIFY(folder.write("fina.res", StageFolder::resultBytes({{"0", "1"}})));
    QVERIFY(AppSettings().save(Setting::SemiWinner2, "Greece").ok());
    QVERIFY(AppSettings().save(Setting::SemiLoser2, "Czech Republic").ok());
    QVERIFY(AppSettings().save(Setting::SemisComplete, "Yes").ok());

    Bracket b;
    QCOMPARE(folder.bytes("semi.res"), StageFolder::dashes(2));
    QCOMPARE(folder.bytes("fina.res"), StageFolder::dashes(1));
    QVERIFY(!isSet(Setting::SemiWinner2));
    QVERIFY(!isSet(Setting::SemiLoser2));
    QCOMPARE(setting(Setting::SemisComplete), QStringLiteral("No"));
    QVERIFY(Bracket::boxesEnabled(b.semis(), false));
    QVERIFY(Bracket::boxesEnabled(b.final(), false));
}

// Catches a semi-final unlock that keeps the final's score, or its boxes left open.
void tst_KnockoutWindows::semiFinalUnlockClearsTheFinal()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    playQuarterFinals2004(b.quarters);
    play(b.semis(), 1, "2", "1");
    QVERIFY(Bracket::boxesEnabled(b.final(), false));
    play(b.semis(), 2, "1", "0");
    QVERIFY(b.semis()->isLocked());
    QVERIFY(Bracket::unlockShown(b.semis()));
    QCOMPARE(setting(Setting::SemisComplete), QStringLiteral("Yes"));
    QVERIFY(Bracket::boxesEnabled(b.final(), true));
    QCOMPARE(Bracket::text(b.final(), "homeTeam"), QStringLiteral("Portugal"));
    QCOMPARE(Bracket::text(b.final(), "awayTeam"), QStringLiteral("Greece"));
    play(b.final(), 1, "0", "1");
    QCOMPARE(folder.bytes("fina.res"), StageFolder::resultBytes({{"0", "1"}}));

    QTest::mouseClick(Bracket::child(b.semis(), "unlock"), Qt::LeftButton);
    QVERIFY(Bracket::boxesEnabled(b.semis(), true));
    QVERIFY(!Bracket::unlockShown(b.semis()));
    QCOMPARE(setting(Setting::SemisComplete), QStringLiteral("No"));
    QCOMPARE(folder.bytes("fina.res"), StageFolder::dashes(1));
    QVERIFY(Bracket::boxesEnabled(b.final(), false));
    QVERIFY(b.final()->championMessage().isEmpty());
    // The semi-final decisions stay until a score changes; the champion goes with the final's
    // result.
    QCOMPARE(setting(Setting::SemiWinner2), QStringLiteral("Greece"));
    QVERIFY(!isSet(Setting::Champion));
}

// Catches a champion named from a half-typed score, a correction that passes through an empty
// box deciding on its way, and a champion kept after the score stopped naming one.
void tst_KnockoutWindows::finalChampionFollowsTheScore()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(folder.write("4tos.res", StageFolder::resultBytes(kQuarterFinals2004)));
    QVERIFY(folder.write("semi.res", StageFolder::resultBytes({{"2", "1"}, {"1", "0"}})));
    QVERIFY(seedFinalists2004());

    Bracket b;
    FinalWindow *final = b.final();
    QVERIFY(Bracket::boxesEnabled(final, true));
    play(final, 1, "2", "");
    QVERIFY(final->championMessage().isEmpty());
    QVERIFY(!isSet(Setting::Champion));
    type(Bracket::away(final, 1), "1");
    QCOMPARE(final->championMessage(),
             QStringLiteral("Congratulations Portugal, Euro 2004 Champions."));
    QCOMPARE(setting(Setting::Champion), QStringLiteral("Portugal"));

    // 2-1 corrected to 1-1 crowns nobody, not even for a moment.
    QSignalSpy typed(Bracket::home(final, 1), &ScoreBox::scoreTyped);
    type(Bracket::home(final, 1), "1");
    QCOMPARE(typed.size(), 1);
    QVERIFY(final->championMessage().isEmpty());
    QVERIFY(!isSet(Setting::Champion));
    QVERIFY(!Bracket::child(final, "drawHint")->isHidden());
    QCOMPARE(folder.bytes("fina.res"), StageFolder::resultBytes({{"1", "1"}}));

    type(Bracket::away(final, 1), "2");
    QCOMPARE(setting(Setting::Champion), QStringLiteral("Greece"));
    QVERIFY(Bracket::child(final, "drawHint")->isHidden());
    type(Bracket::home(final, 1), "-");
    QVERIFY(final->championMessage().isEmpty());
    QVERIFY(!isSet(Setting::Champion));
}

// Portugal 2-2 England typed as it stood after extra time. Catches a drawn match completing
// the round, "Portugal or England" going through, and the user left without a word on what to
// type (or told by a box on every key).
void tst_KnockoutWindows::drawnQuarterFinalDecidesNothing()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    play(b.quarters, 2, "0", "1");
    play(b.quarters, 3, "4", "5");
    play(b.quarters, 4, "3", "0");
    QLabel *hint = Bracket::child<QLabel>(b.quarters, "drawHint");
    QVERIFY(hint->isHidden());
    play(b.quarters, 1, "2", "2");

    QVERIFY(!b.quarters->isLocked());
    QVERIFY(Bracket::boxesEnabled(b.quarters, true));
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("No"));
    QVERIFY(!isSet(Setting::QuarterWinner1));
    QVERIFY(Bracket::boxesEnabled(b.semis(), false));
    QCOMPARE(Bracket::text(b.final(), "homeTeam"), QStringLiteral("Winner Semifinal P1"));
    QVERIFY(!hint->isHidden());
    QVERIFY(hint->text().contains(u"extra time and penalties"));
    QVERIFY(m_messages.isEmpty());

    // 2-2 and 4-3 on penalties, typed as the tally: 6-5.
    type(Bracket::home(b.quarters, 1), "6");
    type(Bracket::away(b.quarters, 1), "5");
    QVERIFY(hint->isHidden());
    QVERIFY(b.quarters->isLocked());
    QCOMPARE(setting(Setting::QuarterWinner1), QStringLiteral("Portugal"));
    QVERIFY(Bracket::boxesEnabled(b.semis(), true));
    QCOMPARE(Bracket::text(b.semis(), "homeTeam1"), QStringLiteral("Portugal"));

    // A drawn semi-final and final hold up their rounds the same way.
    play(b.semis(), 1, "1", "1");
    play(b.semis(), 2, "1", "0");
    QVERIFY(!b.semis()->isLocked());
    QVERIFY(!Bracket::child(b.semis(), "drawHint")->isHidden());
    QVERIFY(!isSet(Setting::SemiWinner1));
    QCOMPARE(Bracket::text(b.final(), "homeTeam"), QStringLiteral("Portugal or Netherlands"));
    QVERIFY(Bracket::boxesEnabled(b.final(), false));
    QVERIFY(m_messages.isEmpty());
}

// Portugal 2-2 England, the home box cleared to type the shoot-out's tally. Catches the emptied
// box counting as a score: England sent through, the round locked as complete, and the 6 typed
// next refused.
void tst_KnockoutWindows::clearedBoxDecidesNothing()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    play(b.quarters, 2, "0", "1");
    play(b.quarters, 3, "4", "5");
    play(b.quarters, 4, "3", "0");
    play(b.quarters, 1, "2", "2");
    type(Bracket::home(b.quarters, 1), "\b");
    QCOMPARE(Bracket::home(b.quarters, 1)->text(), kDash);
    QCOMPARE(folder.bytes("4tos.res"),
             StageFolder::resultBytes({{"-", "2"}, {"0", "1"}, {"4", "5"}, {"3", "0"}}));
    QVERIFY(!isSet(Setting::QuarterWinner1));
    QVERIFY(!b.quarters->isLocked());
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("No"));
    QVERIFY(Bracket::boxesEnabled(b.quarters, true));
    QVERIFY(Bracket::boxesEnabled(b.semis(), false));

    // A letter is no score either: nothing changes.
    type(Bracket::away(b.quarters, 1), "x");
    QCOMPARE(Bracket::away(b.quarters, 1)->text(), QStringLiteral("2"));

    // The shoot-out's tally goes in: 6-2 decides the match and, the last one open, the round.
    type(Bracket::home(b.quarters, 1), "6");
    QCOMPARE(Bracket::home(b.quarters, 1)->text(), QStringLiteral("6"));
    QCOMPARE(folder.bytes("4tos.res"),
             StageFolder::resultBytes({{"6", "2"}, {"0", "1"}, {"4", "5"}, {"3", "0"}}));
    QCOMPARE(setting(Setting::QuarterWinner1), QStringLiteral("Portugal"));
    QVERIFY(b.quarters->isLocked());
    QVERIFY(m_messages.isEmpty());
}

void tst_KnockoutWindows::oldFieldsKeepTheBracketOnOpening_data()
{
    QTest::addColumn<QList<ScorePair>>("groupA"); // as an older version saved it
    QTest::addColumn<QList<ScorePair>>("quarterFinals");
    QTest::addColumn<bool>("quartersOpen"); // boxes enabled
    const QList<ScorePair> groupA = {{"0", "2"}, {"1", "1"}, {"0", "1"},
                                     {"2", "1"}, {"1", "0"}, {"1", "2"}};
    QList<ScorePair> oldGroupA = groupA;
    oldGroupA[0] = {"a", ""};
    QList<ScorePair> oldQuarters = kQuarterFinals2004;
    oldQuarters[3] = {"3", ""};
    QTest::newRow("letter in a quarter-final") << groupA << oldQuarters << true;
    QTest::newRow("letters in the group stage") << oldGroupA << kQuarterFinals2004 << false;
}

// Results an older version saved with an empty score or a letter, counted then as complete,
// and the bracket built on them up to the champion. Catches the opening wiping the later rounds
// and the keys, or rewriting the files, before the user has changed a score.
void tst_KnockoutWindows::oldFieldsKeepTheBracketOnOpening()
{
    QFETCH(QList<ScorePair>, groupA);
    QFETCH(QList<ScorePair>, quarterFinals);
    QFETCH(bool, quartersOpen);
    StageFolder folder;
    QVERIFY(folder.ok());
    const QList<ScorePair> others = StageFolder::played();
    for (const char *name : {"groupb.res", "groupc.res", "groupd.res"})
        QVERIFY(folder.write(name, StageFolder::resultBytes(others)));
    QVERIFY(folder.write("groupa.res", StageFolder::resultBytes(groupA)));
    const QByteArray quarters = StageFolder::resultBytes(quarterFinals);
    const QByteArray semis = StageFolder::resultBytes({{"2", "1"}, {"1", "0"}});
    const QByteArray final = StageFolder::resultBytes({{"0", "1"}});
    QVERIFY(folder.write("4tos.res", quarters));
    QVERIFY(folder.write("semi.res", semis));
    QVERIFY(folder.write("fina.res", final));
    QVERIFY(seedFinalists2004());
    QVERIFY(AppSettings().save(Setting::Champion, "Greece").ok());
    const QByteArray keys = folder.settingsBytes();

    // The placings as the schedule hands them on: an old field counts no match.
    GroupStageHandOver placings = euro2004Placings();
    if (groupA != kGroupA2004)
        placings.GAMEA = 10;
    Bracket b(placings);
    QCOMPARE(folder.bytes("4tos.res"), quarters);
    QCOMPARE(folder.bytes("semi.res"), semis);
    QCOMPARE(folder.bytes("fina.res"), final);
    QCOMPARE(folder.settingsBytes(), keys);
    QVERIFY(!b.quarters->isLocked());
    QVERIFY(Bracket::boxesEnabled(b.quarters, quartersOpen));
    QCOMPARE(b.final()->championMessage(),
             QStringLiteral("Congratulations Greece, Euro 2004 Champions."));
    QVERIFY(m_messages.isEmpty());
}

// Catches a key that leaves a box as it was still saving, which after an unlock re-locked the
// stage and wrote "Complete" with no correction made.
void tst_KnockoutWindows::unchangedKeySavesNothing()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    playQuarterFinals2004(b.quarters);
    QTest::mouseClick(Bracket::child(b.quarters, "unlock"), Qt::LeftButton);
    const QByteArray settings = folder.settingsBytes();
    const QByteArray quarters = folder.bytes("4tos.res");

    type(Bracket::home(b.quarters, 2), "0");
    QVERIFY(!b.quarters->isLocked());
    QCOMPARE(folder.settingsBytes(), settings);
    QCOMPARE(folder.bytes("4tos.res"), quarters);

    // Backspace puts "not played" back, which opens the round; Backspace again in that box, or a
    // letter, changes nothing.
    type(Bracket::home(b.quarters, 2), "\b");
    QCOMPARE(Bracket::home(b.quarters, 2)->text(), kDash);
    QVERIFY(!b.quarters->isLocked());
    const QByteArray emptied = folder.settingsBytes();
    const QByteArray emptiedFile = folder.bytes("4tos.res");
    type(Bracket::home(b.quarters, 2), "\bx");
    QVERIFY(!b.quarters->isLocked());
    QCOMPARE(folder.settingsBytes(), emptied);
    QCOMPARE(folder.bytes("4tos.res"), emptiedFile);
}

// Catches undecided finalists shown with a flag of their own, or decided ones without.
void tst_KnockoutWindows::undecidedFinalistsShowAnimations()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    const QDir app(folder.path({}));
    QVERIFY(app.mkpath("stuff") && app.mkpath("teams"));
    const QString source = SourceTree::path(u"/content/");
    for (const char *file : {"stuff/kinas.gif", "stuff/logo.gif", "teams/Greeceflag.gif"})
        QVERIFY(QFile::copy(source + file, folder.path(file)));

    Bracket b;
    auto *homeFlag = Bracket::child<AnimationPlayer>(b.final(), "homeFlag");
    auto *awayFlag = Bracket::child<AnimationPlayer>(b.final(), "awayFlag");
    QCOMPARE(homeFlag->source(), folder.path("stuff/kinas.gif"));
    QCOMPARE(awayFlag->source(), folder.path("stuff/logo.gif"));
    QVERIFY(homeFlag->isPlaying());

    AppSettings settings;
    QVERIFY(settings.save(Setting::QuartersComplete, "Yes").ok());
    QVERIFY(settings.save(Setting::SemiWinner2, "Greece").ok());
    b.model().reopen(KnockoutRound::Final);
    QCOMPARE(homeFlag->source(), folder.path("stuff/kinas.gif"));
    QCOMPARE(awayFlag->source(), folder.path("teams/Greeceflag.gif"));
    QVERIFY(awayFlag->isPlaying());
}

// Catches a game offered with no game path or for a final that names no two teams.
void tst_KnockoutWindows::gameImages_data()
{
    QTest::addColumn<QString>("gamePath");
    QTest::addColumn<QString>("semiWinner2");
    QTest::addColumn<bool>("quarterGames");
    QTest::addColumn<bool>("finalGame");
    QTest::newRow("no game path") << QString() << "Greece" << false << false;
    QTest::newRow("one finalist open") << "/games/euro" << QString() << true << false;
    QTest::newRow("both decided") << "/games/euro"
                                  << "Greece" << true << true;
}

void tst_KnockoutWindows::gameImages()
{
    QFETCH(QString, gamePath);
    QFETCH(QString, semiWinner2);
    QFETCH(bool, quarterGames);
    QFETCH(bool, finalGame);
    StageFolder folder;
    QVERIFY(folder.ok());
    AppSettings settings;
    QVERIFY(settings.save(Setting::GamePath, gamePath).ok());
    QVERIFY(seedQuarterWinners2004());
    QVERIFY(settings.save(Setting::QuartersComplete, "Yes").ok());
    QVERIFY(settings.save(Setting::SemiWinner1, "Portugal").ok());
    if (!semiWinner2.isEmpty())
        QVERIFY(settings.save(Setting::SemiWinner2, semiWinner2).ok());
    // Both earlier stages complete, so their openings keep the keys set here.
    QVERIFY(folder.write("4tos.res", StageFolder::resultBytes(kQuarterFinals2004)));
    QVERIFY(folder.write("semi.res", StageFolder::resultBytes({{"2", "1"}, {"1", "0"}})));

    Bracket b;
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(!Bracket::child(b.quarters, QStringLiteral("game%1").arg(k))->isHidden(),
                 quarterGames);
    QCOMPARE(!Bracket::child(b.final(), "game")->isHidden(), finalGame);

    if (finalGame) {
        QSignalSpy asked(b.final(), &KnockoutStageWindow::gameRequested);
        QTest::mouseClick(Bracket::child(b.final(), "game"), Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        const GameLauncherHandOver &game = b.handOver.gameLauncher;
        QCOMPARE(game.WCEQUIPO1, QStringLiteral("Portugal"));
        QCOMPARE(game.WCEQUIPO2, QStringLiteral("Greece"));
        QCOMPARE(game.WCStadium, QStringLiteral("Luz"));
        // The stored hour, not the shifted one.
        QCOMPARE(game.WCTime, QStringLiteral("19"));
    }
}

// A torn 4tos.res under a finished bracket. Catches the file read as four unplayed matches,
// which cleared the semi-finals and the final without a word, and a message on every re-opening.
void tst_KnockoutWindows::damagedResultFileIsToldAndKept()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(folder.write("4tos.res", "\"6\",\"5\"\r\n\"0"));
    const QByteArray semis = StageFolder::resultBytes({{"2", "1"}, {"1", "0"}});
    const QByteArray final = StageFolder::resultBytes({{"0", "1"}});
    QVERIFY(folder.write("semi.res", semis));
    QVERIFY(folder.write("fina.res", final));
    QVERIFY(seedFinalists2004());
    QVERIFY(AppSettings().save(Setting::Champion, "Greece").ok());
    const QByteArray keys = folder.settingsBytes();

    Bracket b;
    QTRY_COMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(folder.dataPath("4tos.res")),
             qPrintable(m_messages.first()));
    QCOMPARE(folder.bytes("semi.res"), semis);
    QCOMPARE(folder.bytes("fina.res"), final);
    QCOMPARE(folder.settingsBytes(), keys);
    QCOMPARE(b.final()->championMessage(),
             QStringLiteral("Congratulations Greece, Euro 2004 Champions."));

    b.model().reopen(KnockoutRound::Final);
    b.model().reopen(KnockoutRound::SemiFinals);
    // A message put off until a window shows would be waiting in the event queue.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(m_messages.size(), 1);
}

// Catches windows placed apart, or kick-offs not moved onto the user's clock.
void tst_KnockoutWindows::stackedUnderTheGroupStage()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b(euro2004Placings(), Bracket::WithSchedule);
    b.handOver.timeZone.diferencia = 5;
    b.schedule()->move(300, 200);
    b.openKnockout();
    QCOMPARE(b.quarters->pos(), QPoint(300, 133));
    QCOMPARE(b.quarters->size(), QSize(600, 177));
    QCOMPARE(b.semis()->geometry(), QRect(300, 310, 600, 146));
    QCOMPARE(b.final()->geometry(), QRect(300, 456, 600, 193));
    QCOMPARE(b.semis()->background(), b.schedule()->background());
    // 30/06 19:45 in Portugal is 01/07 00:45 five hours east.
    QCOMPARE(Bracket::text(b.semis(), "kickoff1"), QStringLiteral("01/07 00:45"));
    QCOMPARE(Bracket::text(b.semis(), "stadium2"), QStringLiteral("Dragao"));
}

// Catches the stage list or the close image leaving the later windows behind.
void tst_KnockoutWindows::stageListAndCloseImage()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b(euro2004Placings(), Bracket::WithSchedule);
    b.schedule()->showGroup(u'c');
    b.schedule()->hide();
    b.openKnockout();
    auto *list = Bracket::child<QComboBox>(b.quarters, "stageList");
    QCOMPARE(list->currentText(), QStringLiteral("Final Stage"));
    QCOMPARE(list->count(), 2);
    QPointer<SemiFinalsWindow> semis = b.semis();
    QPointer<FinalWindow> final = b.final();

    // "Final Stage" is where the user already is.
    Q_EMIT list->activated(1);
    QVERIFY(b.quarters->isVisible() && semis && final);

    // "Group Stage" asks for the schedule (the window director shows it on group A).
    QSignalSpy groupStage(b.quarters.data(), &QuarterFinalsWindow::groupStageRequested);
    list->setCurrentIndex(0);
    Q_EMIT list->activated(0);
    QCOMPARE(groupStage.size(), 1);
    QVERIFY(!b.quarters->isVisible());
    QVERIFY(!semis && !final);
    QVERIFY(b.schedule()->isVisible());
    QCOMPARE(b.schedule()->groupLetter(), QChar(u'a'));

    b.openKnockout();
    semis = b.semis();
    QTest::mouseClick(Bracket::child(b.quarters, "close"), Qt::LeftButton);
    QVERIFY(!semis);
    QTRY_VERIFY(!b.quarters);
}

// Catches a failed save passing unnoticed, or the typed score vanishing from the box.
void tst_KnockoutWindows::failedSaveIsTold()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    QVERIFY(QDir(folder.path({})).rename("data", "data-gone"));
    type(Bracket::home(b.quarters, 2), "3");
    QCOMPARE(Bracket::home(b.quarters, 2)->text(), QStringLiteral("3"));
    QVERIFY(!m_messages.isEmpty());
    QVERIFY2(m_messages.first().contains(folder.dataPath("4tos.res")),
             qPrintable(m_messages.first()));
}

void tst_KnockoutWindows::typedScoreOnAFaultyDisk_data()
{
    FaultyDiskRows::add();
}

// A decided quarter-final writes its result file and its winner's setting. Catches either
// failure missing from the message or told without the system's reason, the score dropped from
// its box, and any file on the disk changed, cut short or left behind.
void tst_KnockoutWindows::typedScoreOnAFaultyDisk()
{
    QFETCH(bool, full);
    ScratchMount mount(1024 * 1024);
    SCRATCH_MOUNT_OR_SKIP(mount);
    StageFolder folder(StageFolder::DataOnly, mount.path());
    QVERIFY(folder.ok());
    Bracket b;
    type(Bracket::home(b.quarters, 2), "3");
    QVERIFY(m_messages.isEmpty());
    QVERIFY2(full ? mount.fill() : mount.setReadOnly(true), qPrintable(mount.error()));
    const QMap<QString, QByteArray> before = mount.files();

    type(Bracket::away(b.quarters, 2), "1");
    QCOMPARE(Bracket::home(b.quarters, 2)->text(), QStringLiteral("3"));
    QCOMPARE(Bracket::away(b.quarters, 2)->text(), QStringLiteral("1"));
    QCOMPARE(m_messages.size(), 1);
    const QString reason = full ? ScratchMount::fullReason() : ScratchMount::readOnlyReason();
    for (const QString &file : {folder.dataPath("4tos.res"), folder.path("settings.conf")}) {
        QVERIFY2(m_messages.first().contains(file + QStringLiteral(": ") + reason),
                 qPrintable(m_messages.first()));
    }
    QCOMPARE(mount.files(), before);
    QVERIFY(setting(Setting::QuarterWinner2).isEmpty());
}

// The 2004 tournament typed through the windows, group stage to final: shoot-outs as their
// tallies. Catches any break in the chain of keys and files from the groups to the champion,
// such as quarter-finals paired from placings older than the scores just typed.
void tst_KnockoutWindows::realTournamentPlayedThrough()
{
    StageFolder folder(StageFolder::WithMedia);
    QVERIFY(folder.ok());
    // Each group file in its fixture order (see the group fixture files).
    const QList<ScorePair> groups[] = {
        {{"0", "2"}, {"1", "1"}, {"0", "1"}, {"2", "1"}, {"1", "0"}, {"1", "2"}},
        {{"2", "2"}, {"3", "0"}, {"1", "3"}, {"2", "4"}, {"0", "0"}, {"2", "1"}},
        {{"1", "1"}, {"0", "2"}, {"2", "2"}, {"2", "1"}, {"0", "0"}, {"5", "0"}},
        {{"2", "3"}, {"0", "0"}, {"1", "2"}, {"3", "0"}, {"1", "1"}, {"2", "1"}},
    };
    const char *names[] = {"groupa.res", "groupb.res", "groupc.res", "groupd.res"};
    // Group A is typed into the schedule, the others come from their files.
    for (int g = 1; g < 4; ++g)
        QVERIFY(folder.write(names[g], StageFolder::resultBytes(groups[g])));

    Bracket b(GroupStageHandOver(), Bracket::WithSchedule);
    const HandOver &handOver = b.handOver;
    GroupStageWindow *group = b.schedule();
    QCOMPARE(handOver.groupStage.A1, QStringLiteral("Russia"));
    for (int k = 0; k < 6; ++k) {
        const ScorePair &score = groups[0].at(k);
        type(group->findChild<ScoreBox *>(QStringLiteral("homeScore%1").arg(k + 1)), score.home);
        type(group->findChild<ScoreBox *>(QStringLiteral("awayScore%1").arg(k + 1)), score.away);
    }
    QCOMPARE(folder.bytes("groupa.res"), StageFolder::resultBytes(groups[0]));
    QSignalSpy finalStage(group, &GroupStageWindow::finalStageRequested);
    auto *list = group->findChild<QComboBox *>(QStringLiteral("stageList"));
    list->setCurrentIndex(list->findText(QStringLiteral("Final Stage")));
    Q_EMIT list->activated(list->currentIndex());
    QCOMPARE(finalStage.size(), 1);
    b.quarters = b.director.quarterFinalsWindow();
    QCOMPARE(b.quarters->sides(), (QList<KnockoutMatch>{{"Portugal", "England"},
                                                        {"France", "Greece"},
                                                        {"Sweden", "Netherlands"},
                                                        {"Czech Republic", "Denmark"}}));
    playQuarterFinals2004(b.quarters);
    play(b.semis(), 1, "2", "1");
    play(b.semis(), 2, "1", "0");
    play(b.final(), 1, "0", "1");

    QCOMPARE(setting(Setting::Champion), QStringLiteral("Greece"));
    QCOMPARE(b.final()->championMessage(),
             QStringLiteral("Congratulations Greece, Euro 2004 Champions."));
    QCOMPARE(setting(Setting::QuarterWinner1), QStringLiteral("Portugal"));
    QCOMPARE(setting(Setting::QuarterWinner2), QStringLiteral("Greece"));
    QCOMPARE(setting(Setting::QuarterWinner3), QStringLiteral("Netherlands"));
    QCOMPARE(setting(Setting::QuarterWinner4), QStringLiteral("Czech Republic"));
    QCOMPARE(setting(Setting::SemiWinner1), QStringLiteral("Portugal"));
    QCOMPARE(setting(Setting::SemiLoser1), QStringLiteral("Netherlands"));
    QCOMPARE(setting(Setting::SemiWinner2), QStringLiteral("Greece"));
    QCOMPARE(setting(Setting::SemiLoser2), QStringLiteral("Czech Republic"));
    QCOMPARE(setting(Setting::QuartersComplete), QStringLiteral("Yes"));
    QCOMPARE(setting(Setting::SemisComplete), QStringLiteral("Yes"));
    QCOMPARE(folder.bytes("4tos.res"), StageFolder::resultBytes(kQuarterFinals2004));
    QCOMPARE(folder.bytes("semi.res"), StageFolder::resultBytes({{"2", "1"}, {"1", "0"}}));
    QCOMPARE(folder.bytes("fina.res"), StageFolder::resultBytes({{"0", "1"}}));
    QCOMPARE(folder.bytes("3rd.res"), StageFolder::dashes(1));
    QVERIFY(m_messages.isEmpty());
}

// Catches names kept from the sides the window opened with: a screen reader would call the
// semi-final's boxes after a pairing long decided.
void tst_KnockoutWindows::namesFollowTheSides()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    play(b.quarters, 1, "2", "1");
    QCOMPARE(spoken(Bracket::home(b.semis(), 1)),
             QStringLiteral("Portugal goals against Sweden or Netherlands, 30 June"));
    QCOMPARE(spoken(Bracket::child(b.semis(), "report1")),
             QStringLiteral("Match report, Portugal against Sweden or Netherlands"));
    QCOMPARE(spoken(Bracket::home(b.final(), 1)),
             QStringLiteral("Winner Semifinal P1 goals against Winner Semifinal P2, 4 July"));

    // The third quarter-final is Sweden against the Netherlands.
    play(b.quarters, 3, "4", "5");
    QCOMPARE(spoken(Bracket::home(b.semis(), 1)),
             QStringLiteral("Portugal goals against Netherlands, 30 June"));
    QCOMPARE(spoken(Bracket::away(b.semis(), 1)),
             QStringLiteral("Netherlands goals against Portugal, 30 June"));
    QCOMPARE(spoken(Bracket::child(b.semis(), "stadium1")),
             QStringLiteral("Stadium information, Portugal against Netherlands: Alvalade"));
}

// Catches an unlock picture, a close picture or a stage list a screen reader reads as nothing,
// and pictures of two matches read alike, in any of the three windows.
void tst_KnockoutWindows::everyControlNamed()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    QVERIFY(seedFinalists2004());
    Bracket b;
    playQuarterFinals2004(b.quarters);
    QVERIFY(Bracket::unlockShown(b.quarters));
    QCOMPARE(spoken(Bracket::child(b.quarters, "unlock")),
             QStringLiteral("Unlock Quarter-Finals results"));
    QCOMPARE(spoken(Bracket::child(b.quarters, "close")), QStringLiteral("Close Quarter-Finals"));
    QVERIFY(spoken(Bracket::child(b.semis(), "unlock")).startsWith(u"Unlock Semifinals"));
    for (QWidget *window : {static_cast<QWidget *>(b.quarters.data()),
                            static_cast<QWidget *>(b.semis()), static_cast<QWidget *>(b.final())}) {
        const QStringList unnamed = WindowChecks::unnamedControls(window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    }
    QCOMPARE(spoken(Bracket::child(b.quarters, "report4")),
             QStringLiteral("Match report, Czech Republic against Denmark"));
}

// With keys alone from the quarter-finals' opening focus: the four results typed box by box, the
// unlock pressed, the stage list opened and "Group Stage" picked. Catches a Tab order out of
// reading order, an unlock only a mouse can press, and a stage list Return and Space cannot work.
void tst_KnockoutWindows::keyboardAloneThroughTheQuarterFinals()
{
    StageFolder folder;
    QVERIFY(folder.ok());
    Bracket b;
    QVERIFY(QTest::qWaitForWindowActive(b.quarters));
    QTRY_COMPARE(focusName(), QStringLiteral("stageList"));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("close"));
    for (int row = 1; row <= 4; ++row) {
        const ScorePair &score = kQuarterFinals2004.at(row - 1);
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("homeScore%1").arg(row));
        press(Qt::Key_0 + score.home.toInt());
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("awayScore%1").arg(row));
        press(Qt::Key_0 + score.away.toInt());
        if (row < 4) {
            press(Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("stadium%1").arg(row));
            press(Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("report%1").arg(row));
        }
    }
    QCOMPARE(folder.bytes("4tos.res"), StageFolder::resultBytes(kQuarterFinals2004));
    QVERIFY(b.quarters->isLocked());

    QVERIFY(tabTo(QStringLiteral("unlock")));
    press(Qt::Key_Return);
    QVERIFY(!b.quarters->isLocked());
    QVERIFY(Bracket::boxesEnabled(b.quarters, true));

    QSignalSpy groupStage(b.quarters.data(), &QuarterFinalsWindow::groupStageRequested);
    QVERIFY(tabTo(QStringLiteral("stageList")));
    auto *list = Bracket::child<QComboBox>(b.quarters, "stageList");
    press(Qt::Key_Space);
    QTRY_VERIFY(list->view()->isVisible());
    QTest::keyClick(list->view(), Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QCOMPARE(groupStage.size(), 1);
    QVERIFY(m_messages.isEmpty());
}

void tst_KnockoutWindows::coloursHoldUnderAnyPalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

// Catches a text colour set without its background in any of the three windows (the final's
// light panel included), and pairs under 4.5:1.
void tst_KnockoutWindows::coloursHoldUnderAnyPalette()
{
    QFETCH(bool, dark);
    StageFolder folder;
    QVERIFY(folder.ok());
    const ColourPairs::DesktopPalette desktop(dark);
    Bracket b;
    int checked = 0;
    for (QWidget *window : {static_cast<QWidget *>(b.quarters.data()),
                            static_cast<QWidget *>(b.semis()), static_cast<QWidget *>(b.final())}) {
        const QStringList weak = ColourPairs::weak(window, &checked);
        QVERIFY2(weak.isEmpty(), qPrintable(weak.join(u'\n')));
    }
    QVERIFY(checked > 40);
}

QTEST_MAIN(tst_KnockoutWindows)
#include "tst_knockoutwindows.moc"

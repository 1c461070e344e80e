// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser windows share: their boxes, lists and selectors readable under a dark and a
// light desktop palette, Tab through their controls in reading order, a selector worked from the
// keyboard, and captions and boxes clear of the picture's frame.
#include "WindowChecks.h"
#include "browse/EntrySelector.h"
#include "browse/HistoryWindow.h"
#include "browse/MemorabiliaWindow.h"
#include "browse/PlayerCardWindow.h"
#include "browse/PlayersDatabaseWindow.h"
#include "browse/RefereesWindow.h"
#include "browse/RosterFile.h"
#include "browse/SectionButton.h"
#include "browse/StadiumWindow.h"
#include "browse/TeamsWindow.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "ui/WindowFrame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

enum class Browser { Teams, PlayerCard, PlayersDatabase, Referees, History, Memorabilia, Stadium };

enum class Desktop { Dark, Light };

// What a dark desktop theme gives: light text on dark windows and boxes.
QPalette darkPalette()
{
    QPalette palette;
    const QColor dark(0x1e, 0x1e, 0x1e);
    const QColor light(0xf0, 0xf0, 0xf0);
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
        palette.setColor(role, dark);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(role, light);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return palette;
}

QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// The background a text is read on: its box's own, or the window's picture where the box lets
// it through (our pictures are dark, painted in the frame colour where there is none).
QColor behind(const QPalette &palette, QPalette::ColorRole role)
{
    const QColor colour = palette.color(role);
    return colour.alpha() == 0 ? WindowFrame::frameColour() : colour;
}

// Each pair a text of the widget is drawn in, named for the failure message.
QList<std::tuple<QString, QColor, QColor>> pairsOf(const QWidget *widget)
{
    const QPalette palette = widget->palette();
    // A label draws its text in the window's text colour.
    if (qobject_cast<const QLabel *>(widget))
        return {{QStringLiteral("label"), palette.color(QPalette::WindowText),
                 behind(palette, QPalette::Window)}};
    QList<std::tuple<QString, QColor, QColor>> pairs = {
        {QStringLiteral("text"), palette.color(QPalette::Text), behind(palette, QPalette::Base)},
    };
    if (qobject_cast<const QAbstractItemView *>(widget) ||
        qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget))
        pairs.append({QStringLiteral("selection"), palette.color(QPalette::HighlightedText),
                      palette.color(QPalette::Highlight)});
    if (qobject_cast<const QComboBox *>(widget))
        pairs.append({QStringLiteral("button"), palette.color(QPalette::ButtonText),
                      palette.color(QPalette::Button)});
    return pairs;
}

} // namespace

Q_DECLARE_METATYPE(Browser)
Q_DECLARE_METATYPE(Desktop)

class tst_BrowseWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void textStandsOut_data();
    void textStandsOut();
    void sectionButtonsStandOut();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void selectorPicksFromTheKeyboard_data();
    void selectorPicksFromTheKeyboard();
    void captionsStandOnTheTitlePanel_data();
    void captionsStandOnTheTitlePanel();
    void boxesClearOfTheFrame_data();
    void boxesClearOfTheFrame();

private:
    std::unique_ptr<QWidget> open(Browser browser);

    QPalette m_original;
    std::unique_ptr<QTemporaryDir> m_app;
    std::unique_ptr<RosterFile> m_roster;
    HandOver m_handOver;
    QRandomGenerator m_random{7};
};

void tst_BrowseWindows::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    m_original = QApplication::palette();
}

void tst_BrowseWindows::init()
{
    m_app = std::make_unique<QTemporaryDir>();
    QVERIFY(m_app->isValid());
    AppPaths::setCurrent(m_app->path());
    m_roster = std::make_unique<RosterFile>(m_app->filePath(QStringLiteral("data/roosters.txt")));
    m_handOver = HandOver();
    m_handOver.stadium.stadium = QStringLiteral("Dragao");
}

void tst_BrowseWindows::cleanup()
{
    QApplication::setPalette(m_original);
    m_roster.reset();
    m_app.reset();
}

void tst_BrowseWindows::cleanupTestCase()
{
    QApplication::setPalette(m_original);
}

std::unique_ptr<QWidget> tst_BrowseWindows::open(Browser browser)
{
    QImage picture(500, 301, QImage::Format_RGB32);
    picture.fill(QColor(10, 80, 40));
    switch (browser) {
    case Browser::Teams:
        return std::make_unique<TeamsWindow>(m_handOver.playerCard, *m_roster, picture);
    case Browser::PlayerCard:
        return std::make_unique<PlayerCardWindow>(m_handOver.playerCard, *m_roster, picture);
    case Browser::PlayersDatabase:
        return std::make_unique<PlayersDatabaseWindow>(*m_roster, m_random);
    case Browser::Referees:
        return std::make_unique<RefereesWindow>(picture);
    case Browser::History:
        return std::make_unique<HistoryWindow>(picture);
    case Browser::Memorabilia:
        return std::make_unique<MemorabiliaWindow>(picture);
    case Browser::Stadium:
        return std::make_unique<StadiumWindow>(m_handOver.stadium, picture);
    }
    return {};
}

void tst_BrowseWindows::textStandsOut_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<Browser>("browser");
    QTest::addColumn<QStringList>("controls"); // object names
    const QList<std::tuple<const char *, Browser, QStringList>> windows = {
        {"teams",
         Browser::Teams,
         {"teamSelector", "infoText", "roadText", "squadList", "coachText", "teamTitle",
          "selectCaption"}},
        {"player card",
         Browser::PlayerCard,
         {"playerSelector", "selectCaption", "cardTitle", "positionCaption", "position",
          "matches"}},
        {"players database",
         Browser::PlayersDatabase,
         {"teams", "players", "search", "played", "goals", "bookings", "sentOff", "name",
          "number"}},
        {"referees",
         Browser::Referees,
         {"selector", "refereeText", "selectCaption", "refereeTitle"}},
        {"history",
         Browser::History,
         {"selector", "storyText", "resultsText", "selectCaption", "editionTitle"}},
        {"memorabilia", Browser::Memorabilia, {"selector", "itemText", "selectCaption"}},
        {"stadium", Browser::Stadium, {"description", "title", "match1", "seats", "owners"}},
    };
    for (const auto &[name, browser, controls] : windows) {
        QTest::addRow("%s, dark desktop", name) << Desktop::Dark << browser << controls;
        QTest::addRow("%s, light desktop", name) << Desktop::Light << browser << controls;
    }
}

// Catches a box, list, selector or label whose text colour or background was left to the desktop:
// under a dark palette the players list showed near-white on light orange (1.4:1) and the
// Euro Stuff selector dark red on near-black.
void tst_BrowseWindows::textStandsOut()
{
    QFETCH(Desktop, desktop);
    QFETCH(Browser, browser);
    QFETCH(QStringList, controls);
    QApplication::setPalette(desktop == Desktop::Dark ? darkPalette() : lightPalette());
    const std::unique_ptr<QWidget> window = open(browser);
    QVERIFY(window);
    for (const QString &name : controls) {
        const QWidget *control = window->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QList<const QWidget *> parts = {control};
        // The selector's edit field and its drop-down list draw its text.
        if (const auto *selector = qobject_cast<const QComboBox *>(control)) {
            parts.append(selector->lineEdit());
            parts.append(selector->view());
        }
        for (const QWidget *part : parts) {
            for (const auto &[what, text, background] : pairsOf(part)) {
                const double ratio = WindowChecks::contrast(text, background);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 (%2) %3: %4 on %5, %6:1")
                                                      .arg(name, part->metaObject()->className(),
                                                           what, text.name(), background.name())
                                                      .arg(ratio, 0, 'f', 1)));
            }
        }
    }
}

// Catches a section label that cannot be read on its button, open or closed.
void tst_BrowseWindows::sectionButtonsStandOut()
{
    QVERIFY(WindowChecks::contrast(SectionButton::openText(), SectionButton::openFill()) >= 4.5);
    QVERIFY(WindowChecks::contrast(SectionButton::closedText(), SectionButton::closedFill()) >=
            4.5);
}

void tst_BrowseWindows::tabFollowsReadingOrder_data()
{
    QTest::addColumn<Browser>("browser");
    QTest::addColumn<QStringList>("order"); // object names, from the control focused on opening
    // Tab stops at the open section only; the arrows go through the others.
    QTest::newRow("teams") << Browser::Teams
                           << QStringList{"teamSelector", "close", "infoButton", "infoText"};
    QTest::newRow("player card") << Browser::PlayerCard << QStringList{"playerSelector", "close"};
    QTest::newRow("players database")
        << Browser::PlayersDatabase << QStringList{"teams", "players", "search"};
    QTest::newRow("referees") << Browser::Referees
                              << QStringList{"selector", "close", "refereeText"};
    QTest::newRow("history") << Browser::History
                             << QStringList{"selector", "close", "storyText", "resultsText"};
    QTest::newRow("memorabilia") << Browser::Memorabilia
                                 << QStringList{"selector", "close", "itemText"};
    QTest::newRow("stadium") << Browser::Stadium << QStringList{"description", "close"};
}

// Catches a control Tab cannot reach or reaches out of reading order, and a read-only box that
// keeps Tab for itself: Tab goes round every control and back to the first.
void tst_BrowseWindows::tabFollowsReadingOrder()
{
    QFETCH(Browser, browser);
    QFETCH(QStringList, order);
    const std::unique_ptr<QWidget> window = open(browser);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY(QApplication::focusWidget());
    QStringList visited;
    for (int i = 0; i <= order.size(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The selector's edit field has the focus for its selector.
        if (qobject_cast<QComboBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        visited.append(focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, order + QStringList{order.first()});
}

void tst_BrowseWindows::selectorPicksFromTheKeyboard_data()
{
    QTest::addColumn<Browser>("browser");
    QTest::addColumn<bool>("throughTheList"); // else Down on the closed selector
    QTest::addColumn<QString>("title");
    for (const bool list : {false, true}) {
        const char *how = list ? "the list" : "Down";
        QTest::addRow("teams, %s", how) << Browser::Teams << list << "Croatia";
        QTest::addRow("referees, %s", how) << Browser::Referees << list << "Anders Frisk";
        QTest::addRow("history, %s", how) << Browser::History << list << "Spain 1964";
    }
}

// Catches a selector only the mouse can pick from: Down, or the list opened with Alt+Down and
// Return, picks the next entry, as a click in the list does.
void tst_BrowseWindows::selectorPicksFromTheKeyboard()
{
    QFETCH(Browser, browser);
    QFETCH(bool, throughTheList);
    QFETCH(QString, title);
    const std::unique_ptr<QWidget> window = open(browser);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *selector = window->findChild<QComboBox *>();
    QVERIFY(selector);
    QVERIFY(selector->itemText(1) == title);
    selector->setFocus();
    QTRY_VERIFY(selector->hasFocus());
    if (throughTheList) {
        QTest::keyClick(selector, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(selector->view()->isVisible());
        QTest::keyClick(selector->view(), Qt::Key_Down);
        QTest::keyClick(selector->view(), Qt::Key_Return);
        QTRY_VERIFY(!selector->view()->isVisible());
    } else {
        QTest::keyClick(selector, Qt::Key_Down);
    }
    const auto *shownTitle = window->findChild<QLabel *>(
        browser == Browser::Teams      ? QStringLiteral("teamTitle")
        : browser == Browser::Referees ? QStringLiteral("refereeTitle")
                                       : QStringLiteral("editionTitle"));
    QVERIFY(shownTitle);
    QCOMPARE(shownTitle->text(), title);
}

void tst_BrowseWindows::captionsStandOnTheTitlePanel_data()
{
    QTest::addColumn<Browser>("browser");
    QTest::newRow("teams") << Browser::Teams;
    QTest::newRow("player card") << Browser::PlayerCard;
    QTest::newRow("referees") << Browser::Referees;
    QTest::newRow("history") << Browser::History;
}

// Catches a "Select ..." caption that hangs left of the title panel, or under its rounded
// corner (the referees' "S" was cut), and a selector reaching past the panel's right end.
void tst_BrowseWindows::captionsStandOnTheTitlePanel()
{
    QFETCH(Browser, browser);
    const std::unique_ptr<QWidget> window = open(browser);
    const auto *caption = window->findChild<QLabel *>(QStringLiteral("selectCaption"));
    QVERIFY(caption);
    const auto *selector = window->findChild<QComboBox *>();
    QVERIFY(selector);
    const int textWidth = caption->fontMetrics().horizontalAdvance(caption->text());
    const int textLeft = caption->alignment() & Qt::AlignRight
                             ? caption->geometry().right() + 1 - textWidth
                             : caption->x();
    QVERIFY2(textLeft >= EntrySelector::kPanelLeft + 4, qPrintable(QString::number(textLeft)));
    QVERIFY(caption->width() >= textWidth);
    QVERIFY(caption->geometry().right() < selector->x());
    QVERIFY(selector->geometry().right() <= EntrySelector::kPanelRight);
}

void tst_BrowseWindows::boxesClearOfTheFrame_data()
{
    QTest::addColumn<Browser>("browser");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("teams") << Browser::Teams << QStringList{"infoText",  "roadText",  "squadList",
                                                            "coachText", "teamMovie", "flagMovie"};
    QTest::newRow("stadium") << Browser::Stadium
                             << QStringList{"matchesHeading", "match1", "match2",
                                            "match3",         "match4", "match5"};
}

// Catches a box or a line laid on the picture's frame, whose inner line runs at x 490 and y 291
// (and at x 71 on the left, below the ball): the Teams roster and flag ran into it and the
// stadium's fifth match fell below it.
void tst_BrowseWindows::boxesClearOfTheFrame()
{
    QFETCH(Browser, browser);
    QFETCH(QStringList, controls);
    const std::unique_ptr<QWidget> window = open(browser);
    const QRect inside(QPoint(74, 70), QPoint(487, 288));
    for (const QString &name : controls) {
        const auto *control = window->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY2(inside.contains(control->geometry()), qPrintable(name));
        if (const auto *label = qobject_cast<const QLabel *>(control))
            QVERIFY2(label->height() >= label->fontMetrics().height(), qPrintable(name));
    }
}

QTEST_MAIN(tst_BrowseWindows)
#include "tst_browsewindows.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the browser windows' boxes, lists and selectors under a dark and a light
// desktop palette: each text must stand out from the background it is drawn on.
#include "WindowChecks.h"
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
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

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
    return QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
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

class tst_BrowseColours : public QObject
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

private:
    std::unique_ptr<QWidget> open(Browser browser);

    QPalette m_original;
    std::unique_ptr<QTemporaryDir> m_app;
    std::unique_ptr<RosterFile> m_roster;
    HandOver m_handOver;
    QRandomGenerator m_random{7};
};

void tst_BrowseColours::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    m_original = QApplication::palette();
}

void tst_BrowseColours::init()
{
    m_app = std::make_unique<QTemporaryDir>();
    QVERIFY(m_app->isValid());
    AppPaths::setCurrent(m_app->path());
    m_roster = std::make_unique<RosterFile>(m_app->filePath(QStringLiteral("data/roosters.txt")));
    m_handOver = HandOver();
    m_handOver.stadium.stadium = QStringLiteral("Dragao");
}

void tst_BrowseColours::cleanup()
{
    QApplication::setPalette(m_original);
    m_roster.reset();
    m_app.reset();
}

void tst_BrowseColours::cleanupTestCase()
{
    QApplication::setPalette(m_original);
}

std::unique_ptr<QWidget> tst_BrowseColours::open(Browser browser)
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

void tst_BrowseColours::textStandsOut_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<Browser>("browser");
    QTest::addColumn<QStringList>("controls"); // object names
    const QList<std::tuple<const char *, Browser, QStringList>> windows = {
        {"teams",
         Browser::Teams,
         {"teamSelector", "infoText", "roadText", "squadList", "coachText"}},
        {"player card", Browser::PlayerCard, {"playerSelector"}},
        {"players database",
         Browser::PlayersDatabase,
         {"teams", "players", "search", "played", "goals", "bookings", "sentOff"}},
        {"referees", Browser::Referees, {"selector", "refereeText"}},
        {"history", Browser::History, {"selector", "storyText", "resultsText"}},
        {"memorabilia", Browser::Memorabilia, {"selector", "itemText"}},
        {"stadium", Browser::Stadium, {"description"}},
    };
    for (const auto &[name, browser, controls] : windows) {
        QTest::addRow("%s, dark desktop", name) << Desktop::Dark << browser << controls;
        QTest::addRow("%s, light desktop", name) << Desktop::Light << browser << controls;
    }
}

// Catches a box, list or selector whose text colour or background was left to the desktop:
// under a dark palette the players list showed near-white on light orange (1.4:1) and the
// Euro Stuff selector dark red on near-black.
void tst_BrowseColours::textStandsOut()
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
void tst_BrowseColours::sectionButtonsStandOut()
{
    QVERIFY(WindowChecks::contrast(SectionButton::openText(), SectionButton::openFill()) >= 4.5);
    QVERIFY(WindowChecks::contrast(SectionButton::closedText(), SectionButton::closedFill()) >=
            4.5);
}

QTEST_MAIN(tst_BrowseColours)
#include "tst_browsecolours.moc"

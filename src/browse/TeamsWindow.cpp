// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/TeamsWindow.h"

#include "browse/EntrySelector.h"
#include "browse/PanelColours.h"
#include "browse/PlayerText.h"
#include "browse/RosterFile.h"
#include "browse/SectionButton.h"
#include "browse/TeamText.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "core/HandOver.h"
#include "ui/AccentRowDelegate.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/WindowFrame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kDarkText(0x20, 0x16, 0x0c);
const QColor kPanelEdge(0xc8, 0x8a, 0x3c);
const QRect kButtonPanel(14, 132, 76, 84);
// Within the picture's frame, whose inner line runs at x 490 and y 291.
const QRect kSection(96, 80, 217, 205);

QTextEdit *addTextBox(QWidget *parent, const QString &name, const QString &spoken,
                      const QRect &place)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    box->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll ") + spoken.toLower());
    box->setGeometry(place);
    box->setFont(AppFonts::tahoma(8.25));
    box->setReadOnly(true);
    // Tab goes on to the next control, as in any read-only box.
    box->setTabChangesFocus(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    PanelColours::setPair(box, kDarkText, kLightOrange);
    return box;
}

// The files keep CR LF; the box breaks lines at "\n" alone.
void setText(QTextEdit *box, QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(text);
}

QString shown(const QTextEdit *box)
{
    return box->toPlainText();
}

AnimationPlayer *addMovie(QWidget *parent, const QString &name, const QString &spoken,
                          const QRect &place)
{
    auto *frame = new QLabel(parent);
    frame->setGeometry(place);
    frame->setFrameShape(QFrame::Box);
    PanelColours::setOnPicture(frame, kPanelEdge);
    auto *movie = new AnimationPlayer(parent);
    movie->setObjectName(name);
    movie->setAccessibleName(spoken);
    movie->setGeometry(place.adjusted(1, 1, -1, -1));
    movie->setLoop(true);
    return movie;
}

} // namespace

TeamsWindow::TeamsWindow(PlayerCardHandOver &playerCard, RosterFile &roster,
                         const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_playerCard(playerCard)
    , m_roster(roster)
{
    AppFonts::install();
    setObjectName(QStringLiteral("TeamsWindow"));
    m_frame = WindowFrame::attach(this, {QStringLiteral("Teams"), QSize(500, 301), background,
                                         QStringLiteral("FormShapefr.shp")});

    QStringList teams = Catalogue::teams();
    teams.sort();
    m_selector =
        EntrySelector::create(this, QStringLiteral("Select a Team"), QRect(288, 8, 177, 21), teams,
                              [this](const QString &team) { pickTeam(team); });
    m_selector->setObjectName(QStringLiteral("teamSelector"));
    m_selector->setMaxVisibleItems(16);
    m_selector->setEditText(QStringLiteral("Europe"));
    EntrySelector::addCaption(m_selector, QStringLiteral("Select a Team"));

    m_frame->addClosePicture(QRect(472, 8, 19, 19));

    m_title = new QLabel(QStringLiteral("Team"), this);
    m_title->setObjectName(QStringLiteral("teamTitle"));
    m_title->setGeometry(136, 37, 353, 33);
    m_title->setFont(AppFonts::tahoma(15.75, true));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PanelColours::setOnPicture(m_title);

    buildViewButtons();

    m_info =
        addTextBox(this, QStringLiteral("infoText"), QStringLiteral("About the team"), kSection);
    m_road = addTextBox(this, QStringLiteral("roadText"), QStringLiteral("Road to the tournament"),
                        kSection);
    m_squad = new QListWidget(this);
    m_squad->setObjectName(QStringLiteral("squadList"));
    m_squad->setAccessibleName(QStringLiteral("Squad of the team"));
    m_squad->setAccessibleDescription(QStringLiteral("Return opens the player's card"));
    m_squad->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the squad"));
    m_squad->setGeometry(kSection);
    m_squad->setFont(AppFonts::tahoma(8.25, true));
    AccentRowDelegate::install(m_squad);
    PanelColours::setPair(m_squad, kDarkText, kLightOrange);
    connect(m_squad, &QListWidget::itemClicked, this, &TeamsWindow::openCard);
    // The list only clicks: Return, Enter and Space on a player open his card too.
    m_squad->installEventFilter(this);

    m_coachPhoto = new QLabel(this);
    m_coachPhoto->setObjectName(QStringLiteral("coachPhoto"));
    m_coachPhoto->setAccessibleName(QStringLiteral("Photo of the coach"));
    m_coachPhoto->setGeometry(152, 80, 97, 121);
    m_coachPhoto->setScaledContents(true);
    m_coachPhoto->setFrameShape(QFrame::Box);
    PanelColours::setOnPicture(m_coachPhoto, kPanelEdge);
    m_coachText = addTextBox(this, QStringLiteral("coachText"), QStringLiteral("About the coach"),
                             QRect(96, 204, 217, kSection.bottom() + 1 - 204));

    // Two movies clear of the frame on the right and below.
    m_teamMovie = addMovie(this, QStringLiteral("teamMovie"), QStringLiteral("Film of the team"),
                           QRect(320, 80, 164, 101));
    m_flagMovie = addMovie(this, QStringLiteral("flagMovie"), QStringLiteral("Flag of the team"),
                           QRect(320, 184, 164, 101));

    if (m_selector->count() > 0) {
        m_selector->setCurrentIndex(0);
        pickTeam(m_selector->itemText(0));
    }
}

void TeamsWindow::buildViewButtons()
{
    const std::array<QString, 4> labels = {QStringLiteral("Info"), QStringLiteral("Rosters"),
                                           QStringLiteral("Road"), QStringLiteral("Coach")};
    const std::array<const char *, 4> names = {"info", "rosters", "road", "coach"};
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    const int height = (kButtonPanel.height() - 8) / 4;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto *button = new SectionButton(labels[i], this);
        button->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Button"));
        button->setGeometry(kButtonPanel.left() + 4, kButtonPanel.top() + 4 + height * int(i),
                            kButtonPanel.width() - 8, height - 2);
        group->addButton(button, int(i));
        m_buttons[i] = button;
    }
    connect(m_buttons[0], &QAbstractButton::clicked, this, &TeamsWindow::showInfo);
    connect(m_buttons[1], &QAbstractButton::clicked, this, &TeamsWindow::showRosters);
    connect(m_buttons[2], &QAbstractButton::clicked, this, &TeamsWindow::showRoad);
    connect(m_buttons[3], &QAbstractButton::clicked, this, &TeamsWindow::showCoach);
}

void TeamsWindow::openCard(const QListWidgetItem *item)
{
    m_playerCard.teamTitle = teamTitle();
    m_playerCard.entry = item->text();
    Q_EMIT playerCardRequested();
}

bool TeamsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_squad && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           key->key() == Qt::Key_Space;
        if (opens && key->modifiers() == Qt::NoModifier) {
            if (const QListWidgetItem *item = m_squad->currentItem()) {
                openCard(item);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString TeamsWindow::teamTitle() const
{
    return m_title->text();
}

QString TeamsWindow::infoText() const
{
    return shown(m_info);
}

QString TeamsWindow::roadText() const
{
    return shown(m_road);
}

QString TeamsWindow::coachText() const
{
    return shown(m_coachText);
}

QString TeamsWindow::titleCode() const
{
    return teamTitle().left(3).toUpper();
}

void TeamsWindow::showOnly(View view)
{
    m_view = view;
    m_buttons.at(std::size_t(view))->setChecked(true);
    m_info->setVisible(view == View::Info);
    m_squad->setVisible(view == View::Rosters);
    m_road->setVisible(view == View::Road);
    m_coachPhoto->setVisible(view == View::Coach);
    m_coachText->setVisible(view == View::Coach);
}

// Each step goes on whatever the one before found: a missing file leaves its element empty.
void TeamsWindow::pickTeam(const QString &team)
{
    showOnly(View::Info);
    const AppPaths &paths = AppPaths::current();
    m_teamMovie->load(paths.teamAnimation(team));
    m_flagMovie->load(paths.teamFlagAnimation(team));
    m_title->setText(team);
    const std::optional<QStringList> lines =
        TeamText::readLines(paths.teamText(team, QStringLiteral("texto.txt")));
    setText(m_info, lines ? TeamText::joined(*lines) : QString());
}

void TeamsWindow::showInfo()
{
    showOnly(View::Info);
}

void TeamsWindow::showRosters()
{
    showOnly(View::Rosters);
    m_squad->clear();
    const QString code = titleCode();
    const std::shared_ptr<const Roster> roster = m_roster.read();
    for (const Player &player : roster->players()) {
        if (player.teamCode == code)
            m_squad->addItem(PlayerText::squadEntry(player.number, player.name));
    }
}

// The road and the coach are found by the selector's text, which typing may have changed since
// the last pick; the squad and the coach's photo by the title.
void TeamsWindow::showRoad()
{
    showOnly(View::Road);
    const std::optional<QStringList> lines = TeamText::readLines(
        AppPaths::current().teamText(m_selector->currentText(), QStringLiteral("road.txt")));
    setText(m_road, lines ? TeamText::eachOnNewLine(*lines) : QString());
}

void TeamsWindow::showCoach()
{
    showOnly(View::Coach);
    const AppPaths &paths = AppPaths::current();
    const std::optional<QStringList> lines =
        TeamText::readLines(paths.teamText(m_selector->currentText(), QStringLiteral("coach.txt")));
    setText(m_coachText, lines ? TeamText::eachOnNewLine(*lines) : QString());
    const QString photo = paths.coachPhoto(titleCode());
    m_coachPhoto->setPixmap(photo.isEmpty() ? QPixmap() : QPixmap(photo));
}

void TeamsWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPanelEdge, 1));
    painter.setBrush(kLightOrange);
    painter.drawRoundedRect(QRectF(kButtonPanel).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

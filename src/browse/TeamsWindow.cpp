// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/TeamsWindow.h"

#include "browse/EntrySelector.h"
#include "browse/PlayerText.h"
#include "browse/RosterFile.h"
#include "browse/TeamText.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "core/HandOver.h"
#include "ui/AccentRowDelegate.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/DesktopHints.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/clsTransForm.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kDarkText(0x20, 0x16, 0x0c);
const QColor kPanelEdge(0xc8, 0x8a, 0x3c);
const QRect kButtonPanel(16, 136, 72, 76);

void colour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QTextEdit *addTextBox(QWidget *parent, const QString &name, const QRect &place)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(name);
    box->setGeometry(place);
    box->setFont(AppFonts::tahoma(8.25));
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kLightOrange);
    palette.setColor(QPalette::Text, kDarkText);
    box->setPalette(palette);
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

AnimationPlayer *addMovie(QWidget *parent, const QString &name, const QRect &place)
{
    auto *frame = new QLabel(parent);
    frame->setGeometry(place);
    frame->setFrameShape(QFrame::Box);
    colour(frame, QPalette::WindowText, kPanelEdge);
    auto *movie = new AnimationPlayer(parent);
    movie->setObjectName(name);
    movie->setAccessibleName(name);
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
    , m_background(background)
{
    AppFonts::install();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TeamsWindow"));
    setWindowTitle(QStringLiteral("Teams"));
    setWindowIcon(SharedArt::programIcon());
    setFixedSize(500, 301);

    if (!m_background.isNull()) {
        // Unshaped, the window still shows its team; the outline only saves a scan.
        static_cast<void>(clsTransForm::shapeFromFile(
            this, AppPaths::current().regionFile(QStringLiteral("FormShapefr.shp")), m_background));
    }

    QStringList teams = Catalogue::teams();
    teams.sort();
    m_selector =
        EntrySelector::create(this, QStringLiteral("Select a Team"), QRect(272, 8, 177, 21), teams,
                              [this](const QString &team) { pickTeam(team); });
    m_selector->setObjectName(QStringLiteral("teamSelector"));
    m_selector->setMaxVisibleItems(16);
    m_selector->setEditText(QStringLiteral("Europe"));

    auto *caption = new QLabel(QStringLiteral("Select a Team"), this);
    caption->setObjectName(QStringLiteral("selectCaption"));
    caption->setFont(AppFonts::tahoma(8.25, true));
    // Set against the selector: Tahoma measures wider here, and from x 184 the first letter
    // fell on the window's curved edge.
    caption->setGeometry(184, 11, 272 - 4 - 184, 16);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    colour(caption, QPalette::WindowText, Qt::white);
    caption->setBuddy(m_selector);

    auto *close = new PictureButton(SharedArt::closeImage(), this);
    close->setObjectName(QStringLiteral("close"));
    close->setToolTip(QStringLiteral("Close"));
    close->setGeometry(472, 8, 19, 19);
    close->setBordered(true);
    close->setCursor(SharedArt::pointer());
    connect(close, &PictureButton::clicked, this, &QWidget::close);

    m_title = new QLabel(QStringLiteral("Team"), this);
    m_title->setObjectName(QStringLiteral("teamTitle"));
    m_title->setGeometry(136, 37, 353, 33);
    m_title->setFont(AppFonts::tahoma(15.75, true));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    colour(m_title, QPalette::WindowText, Qt::white);

    buildViewButtons();

    m_info = addTextBox(this, QStringLiteral("infoText"), QRect(96, 80, 217, 209));
    m_road = addTextBox(this, QStringLiteral("roadText"), QRect(96, 80, 217, 209));
    m_squad = new QListWidget(this);
    m_squad->setObjectName(QStringLiteral("squadList"));
    m_squad->setAccessibleName(QStringLiteral("Squad"));
    m_squad->setGeometry(96, 80, 217, 209);
    m_squad->setFont(AppFonts::tahoma(8.25, true));
    AccentRowDelegate::install(m_squad);
    colour(m_squad, QPalette::Base, kLightOrange);
    colour(m_squad, QPalette::Text, kDarkText);
    connect(m_squad, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        m_playerCard.teamTitle = teamTitle();
        m_playerCard.entry = item->text();
        Q_EMIT playerCardRequested();
    });

    m_coachPhoto = new QLabel(this);
    m_coachPhoto->setObjectName(QStringLiteral("coachPhoto"));
    m_coachPhoto->setAccessibleName(QStringLiteral("Coach"));
    m_coachPhoto->setGeometry(152, 80, 97, 121);
    m_coachPhoto->setScaledContents(true);
    m_coachPhoto->setFrameShape(QFrame::Box);
    colour(m_coachPhoto, QPalette::WindowText, kPanelEdge);
    m_coachText = addTextBox(this, QStringLiteral("coachText"), QRect(96, 200, 209, 97));

    m_teamMovie = addMovie(this, QStringLiteral("teamMovie"), QRect(320, 80, 168, 105));
    m_flagMovie = addMovie(this, QStringLiteral("flagMovie"), QRect(320, 189, 168, 105));

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    DesktopHints::keepOffTaskbar(this);

    if (m_selector->count() > 0) {
        m_selector->setCurrentIndex(0);
        pickTeam(m_selector->itemText(0));
    }
}

void TeamsWindow::buildViewButtons()
{
    const std::array<QString, 4> labels = {QStringLiteral("Info"), QStringLiteral("Rosters"),
                                           QStringLiteral("Road "), QStringLiteral("Coach")};
    const std::array<const char *, 4> names = {"info", "rosters", "road", "coach"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int y = 144 + 16 * int(i);
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Button"));
        button->setAccessibleName(labels[i].trimmed());
        button->setGeometry(24, y + 1, 12, 12);
        button->setCursor(SharedArt::pointer());
        m_buttons[i] = button;

        auto *label = new QLabel(labels[i], this);
        label->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Label"));
        label->setFont(AppFonts::tahoma(8.25, true));
        label->setGeometry(40, y, 46, 14);
        colour(label, QPalette::WindowText, kDarkText);
    }
    connect(m_buttons[0], &QPushButton::clicked, this, &TeamsWindow::showInfo);
    connect(m_buttons[1], &QPushButton::clicked, this, &TeamsWindow::showRosters);
    connect(m_buttons[2], &QPushButton::clicked, this, &TeamsWindow::showRoad);
    connect(m_buttons[3], &QPushButton::clicked, this, &TeamsWindow::showCoach);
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
    if (m_background.isNull())
        painter.fillRect(rect(), QColor(0x1d, 0x3f, 0x73));
    else
        painter.drawImage(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPanelEdge, 1));
    painter.setBrush(kLightOrange);
    painter.drawRoundedRect(QRectF(kButtonPanel).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/PlayersDatabaseWindow.h"

#include "browse/PanelColours.h"
#include "browse/PlayerListModel.h"
#include "browse/PlayerText.h"
#include "browse/RosterFile.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "ui/AccentRowDelegate.h"
#include "ui/AppFonts.h"
#include "ui/PhotoCrossFade.h"
#include "ui/SpokenComboName.h"
#include "ui/WindowFrame.h"
#include "ui/clsTransForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScrollBar>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

const QColor kLightOrange(255, 192, 128);
const QColor kLightYellow(255, 255, 192);
// Dark enough on the light orange name band: 4.9:1.
const QColor kDarkOrange(150, 45, 0);
const QColor kBrown(128, 64, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kRule(255, 224, 192);
const QColor kCaption(Qt::black);
// The picture behind the card's labels, as light as its gradient runs.
const QColor kPaper(253, 228, 196);
const QColor kListText(0x20, 0x16, 0x0c);

const QRect kNameBand(194, 4, 304, 33);
const QRect kBadgeBox(502, 4, 50, 33);
const QRect kStatisticsBox(192, 208, 201, 57);
constexpr int kRuleY = 225;
constexpr int kValueLeft = 256;
constexpr int kValueRight = 396;

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                 const QFont &font, const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    PanelColours::setPair(label, colour, kPaper);
    return label;
}

} // namespace

PlayersDatabaseWindow::PlayersDatabaseWindow(RosterFile &roster, QRandomGenerator &random,
                                             QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_roster(roster)
    , m_background(backgroundPicture())
{
    AppFonts::install();
    setObjectName(QStringLiteral("PlayersDatabaseWindow"));
    // It paints its own picture, and the system gives its title bar.
    WindowFrame::attach(this, {QStringLiteral(" EURO 2004 PLAYERS DATABASE"), kSize});
    clsTransForm::setAlwaysOnTop(this, true);

    // Made first: the frame starts white, and a name shown below fades into it.
    m_photo = new PhotoCrossFade(20ms, QSize(153, 201), this);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->move(400, 64);
    m_photo->setAccessibleName(QStringLiteral("Player photo"));

    buildList();
    buildCard();

    pickTeam(PlayerListModel::kAllTeams.toString());
    if (const int rows = m_model->rowCount(); rows > 0) {
        // Selected in the list too, so the fan sees whom the card shows; the selection shows the
        // card.
        const QModelIndex first = m_model->index(int(random.bounded(rows)));
        m_list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    }
}

void PlayersDatabaseWindow::buildList()
{
    const QFont caption = AppFonts::tahoma(8.25, true);

    m_teams = new QComboBox(this);
    // Named for what it picks, not for the team it shows.
    SpokenComboName::give(m_teams, QStringLiteral("Team whose players are listed"));
    m_teams->setObjectName(QStringLiteral("teams"));
    m_teams->setGeometry(8, 8, 177, 21);
    m_teams->setEditable(true);
    // The edit field only shows the choice: typing in it neither completes nor filters.
    m_teams->setInsertPolicy(QComboBox::NoInsert);
    m_teams->setCompleter(nullptr);
    // The combo box takes a typed team name, on Return or when the field loses the focus, as a
    // pick; cut that path so only the list picks.
    disconnect(m_teams->lineEdit(), &QLineEdit::editingFinished, m_teams, nullptr);
    QStringList teams = Catalogue::teams();
    std::sort(teams.begin(), teams.end());
    m_teams->addItem(PlayerListModel::kAllTeams.toString());
    m_teams->addItems(teams);
    m_teams->setCurrentIndex(-1);
    m_teams->setEditText(PlayerListModel::kAllTeams.toString());
    PanelColours::setPair(m_teams, kListText, kLightOrange);
    connect(m_teams, &QComboBox::activated, this,
            [this](int index) { pickTeam(m_teams->itemText(index)); });

    addLabel(this, QStringLiteral("listCaption"), QStringLiteral("Playes Database"),
             QRect(8, 40, 177, 15), caption, kCaption, Qt::AlignLeft | Qt::AlignVCenter);

    m_model = new PlayerListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("players"));
    m_list->setGeometry(8, 56, 177, 186);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_model);
    AccentRowDelegate::install(m_list);
    PanelColours::setPair(m_list, kListText, kLightOrange);
    m_list->setAccessibleName(QStringLiteral("Players"));
    m_list->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the players"));
    // A refill resets the selection without a signal, so only the user's choice lands here. A
    // click or an arrow key selects the entry; tabbing into the list makes the first entry
    // current without selecting it, and is no pick.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                const QModelIndexList picked = selected.indexes();
                if (!picked.isEmpty())
                    showNamed(m_model->nameAt(picked.first().row()));
            });

    addLabel(this, QStringLiteral("searchCaption"), QStringLiteral("Search"), QRect(8, 245, 60, 20),
             caption, kCaption, Qt::AlignLeft | Qt::AlignVCenter);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setGeometry(72, 245, 113, 20);
    m_search->setAccessibleName(QStringLiteral("Search players by name"));
    PanelColours::setPair(m_search, kListText, Qt::white);
    // The list's picks follow the reading order: the team, the list, then the search.
    setTabOrder(m_teams, m_list);
    setTabOrder(m_list, m_search);
    connect(m_search, &QLineEdit::textChanged, this, &PlayersDatabaseWindow::searchFor);
}

void PlayersDatabaseWindow::buildCard()
{
    const QFont large = AppFonts::tahoma(14.25, true);
    m_name = addLabel(this, QStringLiteral("name"), QStringLiteral("Player name"),
                      QRect(200, 8, kNameBand.right() - 204, 26), large, kDarkOrange,
                      Qt::AlignLeft | Qt::AlignVCenter);
    m_number = addLabel(this, QStringLiteral("number"), QStringLiteral("N"),
                        QRect(kBadgeBox.left() + 2, 7, kBadgeBox.width() - 4, 28), large,
                        kDarkOrange, Qt::AlignCenter);
    // Each on its own band of the picture.
    PanelColours::setPair(m_name, kDarkOrange, kLightOrange);
    PanelColours::setPair(m_number, kDarkOrange, kLightYellow);

    const char *const captions[] = {"Country", "Born",   "Position", "Actual Club ",
                                    "Height",  "Weight", "Caps"};
    const char *const names[] = {"country", "born", "position", "club", "height", "weight", "caps"};
    const QFont caption = AppFonts::tahoma(8.25, true);
    for (int row = 0; row < int(m_values.size()); ++row) {
        const int y = 40 + 24 * row;
        const QString name = QString::fromLatin1(names[row]);
        addLabel(this, name + QStringLiteral("Caption"), QString::fromLatin1(captions[row]),
                 QRect(192, y, 64, 17), caption, kCaption, Qt::AlignLeft | Qt::AlignVCenter);
        // The country sits right of the flag.
        const int left = row == 0 ? kValueLeft + 28 : kValueLeft;
        const bool club = name == QStringLiteral("club");
        m_values[row] =
            addLabel(this, name, QString(), QRect(left, y, kValueRight - left, 17),
                     AppFonts::tahoma(club ? 8.25 : 9.75, true), kBrown, Qt::AlignCenter);
    }

    m_flag = new QLabel(this);
    m_flag->setObjectName(QStringLiteral("flag"));
    m_flag->setGeometry(kValueLeft, 40, 25, 17);
    m_flag->setFrameShape(QFrame::Box);
    m_flag->setScaledContents(true);
    m_flag->setAccessibleName(QStringLiteral("Flag"));

    const QRect box = kStatisticsBox;
    addLabel(this, QStringLiteral("statisticsTitle"), QStringLiteral("Euro 2004 Statistics"),
             QRect(box.left() + 4, box.top() + 2, box.width() - 8, 15), caption, kDarkRed,
             Qt::AlignCenter);
    const char *const heads[] = {"Played", "Goals", "Bookings", "Sent off"};
    const char *const boxes[] = {"played", "goals", "bookings", "sentOff"};
    const int column = (box.width() - 4) / 4;
    for (int i = 0; i < 4; ++i) {
        const int left = box.left() + 2 + i * column;
        addLabel(this, QString::fromLatin1(boxes[i]) + QStringLiteral("Head"),
                 QString::fromLatin1(heads[i]), QRect(left, kRuleY + 2, column, 14),
                 AppFonts::arial(8.25), kCaption, Qt::AlignCenter);
        auto *value = new QLineEdit(this);
        value->setObjectName(QString::fromLatin1(boxes[i]));
        value->setGeometry(left + 5, kRuleY + 17, column - 10, 20);
        value->setReadOnly(true);
        value->setFocusPolicy(Qt::NoFocus);
        value->setAlignment(Qt::AlignCenter);
        value->setAccessibleName(QString::fromLatin1(heads[i]));
        PanelColours::setPair(value, kListText, Qt::white);
        m_statistics[i] = value;
    }
}

void PlayersDatabaseWindow::pickTeam(const QString &team)
{
    m_model->setRoster(m_roster.read());
    m_model->filterByTeam(team);
}

void PlayersDatabaseWindow::searchFor(const QString &text)
{
    m_model->setRoster(m_roster.read());
    m_model->search(text);
}

void PlayersDatabaseWindow::showNamed(const QString &name)
{
    // The file as it is now, not as the list was filled: a name gone since leaves the card.
    const std::shared_ptr<const Roster> roster = m_roster.read();
    if (const Player *player = PlayerListModel::firstNamed(*roster, name))
        showPlayer(*player);
}

void PlayersDatabaseWindow::showPlayer(const Player &player)
{
    const AppPaths &paths = AppPaths::current();
    // A player without a photo fades to an empty frame.
    m_photo->fadeTo(player.number ? QImage(paths.playerPhoto(player.teamCode, *player.number))
                                  : QImage());

    const QString team = PlayerText::teamName(player.teamCode);
    // A missing flag leaves the frame empty, not the flag of the player before.
    const QPixmap flag(paths.flag(team));
    if (flag.isNull())
        m_flag->clear();
    else
        m_flag->setPixmap(flag);
    m_flag->setAccessibleName(team);

    m_name->setText(player.name);
    m_number->setText(player.number ? QString::number(*player.number)
                                    : PlayerText::kUnknown.toString());
    const QString values[] = {team,
                              player.birthDate,
                              PlayerText::position(player.position),
                              player.club,
                              PlayerText::amount(player.height),
                              PlayerText::amount(player.weight),
                              PlayerText::amount(player.caps)};
    for (int i = 0; i < int(m_values.size()); ++i)
        m_values[i]->setText(values[i]);
    const QString statistics[] = {
        PlayerText::amount(player.played), PlayerText::amount(player.goals),
        PlayerText::amount(player.bookings), PlayerText::sentOff(player.sentOff)};
    for (int i = 0; i < int(m_statistics.size()); ++i)
        m_statistics[i]->setText(statistics[i]);
}

QPixmap PlayersDatabaseWindow::backgroundPicture()
{
    static const QPixmap picture = [] {
        QPixmap drawn(kSize);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient shade(0, 0, kSize.width(), kSize.height());
        shade.setColorAt(0, QColor(255, 246, 230));
        shade.setColorAt(0.6, QColor(253, 228, 196));
        shade.setColorAt(1, QColor(246, 206, 160));
        painter.fillRect(drawn.rect(), shade);
        // A soft panel behind the list side.
        painter.fillRect(QRect(0, 0, 192, kSize.height()), QColor(255, 255, 255, 40));
        painter.setPen(QPen(QColor(220, 160, 100), 1));
        painter.drawLine(QPointF(188.5, 8), QPointF(188.5, kSize.height() - 8));

        painter.setPen(QPen(kBrown, 1));
        painter.setBrush(kLightOrange);
        painter.drawRoundedRect(QRectF(kNameBand).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.setBrush(kLightYellow);
        painter.drawRoundedRect(QRectF(kBadgeBox).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(kStatisticsBox).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        painter.setPen(QPen(kRule, 2));
        painter.drawLine(kStatisticsBox.left() + 6, kRuleY, kStatisticsBox.right() - 6, kRuleY);
        return drawn;
    }();
    return picture;
}

void PlayersDatabaseWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_background);
}

void PlayersDatabaseWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The opening's player in the middle of the list, with its neighbours round it.
    if (!m_shown && m_list->currentIndex().isValid())
        m_list->scrollTo(m_list->currentIndex(), QAbstractItemView::PositionAtCenter);
    m_shown = true;
}

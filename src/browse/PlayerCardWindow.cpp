// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/PlayerCardWindow.h"

#include "browse/EntrySelector.h"
#include "browse/PanelColours.h"
#include "browse/PlayerText.h"
#include "browse/RosterFile.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "ui/AccentRowDelegate.h"
#include "ui/AppFonts.h"
#include "ui/PhotoCrossFade.h"
#include "ui/WindowFrame.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <array>
#include <tuple>
#include <utility>

using namespace std::chrono_literals;

namespace {

const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kPanelEdge(0xc8, 0x8a, 0x3c);
const QRect kStatistics(64, 240, 249, 49);
constexpr int kCaptionEnd = 153;
constexpr int kValueLeft = 152;

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                 const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    PanelColours::setOnPicture(label);
    return label;
}

QString entryOf(const Player &player)
{
    return PlayerText::squadEntry(player.number, player.name);
}

} // namespace

PlayerCardWindow::PlayerCardWindow(const PlayerCardHandOver &from, RosterFile &roster,
                                   const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_roster(roster)
{
    AppFonts::install();
    setObjectName(QStringLiteral("PlayerCardWindow"));
    m_frame = WindowFrame::attach(this, {QStringLiteral("Player"), QSize(499, 301), background,
                                         QStringLiteral("FormShapefr.shp")});

    m_selector =
        EntrySelector::create(this, QStringLiteral("Select a Player"), QRect(288, 8, 177, 21), {},
                              [this](const QString &entry) { pickPlayer(entry); });
    m_selector->setObjectName(QStringLiteral("playerSelector"));
    m_selector->setMaxVisibleItems(16);
    EntrySelector::addCaption(m_selector, QStringLiteral("Select a Player"));
    m_frame->addClosePicture(QRect(472, 8, 19, 19));

    // Wide to the window's edge, so that the entry stands centred on the title panel of the
    // picture rather than half off its left end.
    // It reaches up as far as the accent of a capital ("Š") rises above the font's line, the
    // text staying where it is.
    const QFont titleFont = AppFonts::tahoma(14.25, true);
    const int rise =
        (AccentRowDelegate::rowHeight(titleFont) - QFontMetrics(titleFont).height()) / 2;
    m_title =
        addLabel(this, QStringLiteral("cardTitle"), QString(),
                 QRect(144, 40 - rise, 345, 25 + rise), titleFont, Qt::AlignHCenter | Qt::AlignTop);
    m_title->setContentsMargins(0, rise, 0, 0);

    buildValues();

    m_photo = new PhotoCrossFade(10ms, QSize(153, 201), this);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setAccessibleName(QStringLiteral("Photo of the player"));
    m_photo->move(336, 88);

    // The opening: the clicked entry's card, and the squad of the team on show in file order.
    m_title->setText(from.entry);
    const QString code = from.teamTitle.left(3).toUpper();
    QImage photo;
    const std::shared_ptr<const Roster> players = m_roster.read();
    for (const Player &player : players->players()) {
        const QString entry = entryOf(player);
        if (entry == from.entry) {
            fill(player);
            photo = photoOf(player);
        }
        if (player.teamCode == code)
            m_selector->addItem(entry);
    }
    // The list opens on the player shown, so Down goes to the next one; no pick is made.
    m_selector->setCurrentIndex(m_selector->findText(from.entry, Qt::MatchExactly));
    m_selector->setEditText(from.entry);
    m_photo->fadeInOverFrame(photo);
}

void PlayerCardWindow::buildValues()
{
    const std::array<std::pair<const char *, const char *>, 6> rows = {{
        {"position", "Position :  "},
        {"born", "Born :  "},
        {"height", "Height :  "},
        {"weight", "Weight :  "},
        {"caps", "Caps :  "},
        {"club", "Actual Club :  "},
    }};
    const QFont captionFont = AppFonts::tahoma(8.25, true);
    const QFont valueFont = AppFonts::tahoma(8.25);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = 88 + 24 * int(i);
        const QString name = QString::fromLatin1(rows[i].first);
        addLabel(this, name + QStringLiteral("Caption"), QString::fromLatin1(rows[i].second),
                 QRect(8, y, kCaptionEnd - 8, 17), captionFont, Qt::AlignRight | Qt::AlignVCenter);
        addLabel(this, name, QString(), QRect(kValueLeft, y, 336 - 4 - kValueLeft, 17), valueFont,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }

    const std::array<std::tuple<const char *, const char *, int>, 4> heads = {{
        {"matches", "Matches", 80},
        {"goals", "Goals", 136},
        {"bookings", "Bookings", 184},
        {"sentOff", "Sent Off", 248},
    }};
    const QFont headFont = AppFonts::arial(8.25);
    const QFont statisticFont = AppFonts::tahoma(8.25, true);
    for (const auto &[name, head, x] : heads) {
        QLabel *caption =
            addLabel(this, QString::fromLatin1(name) + QStringLiteral("Head"),
                     QString::fromLatin1(head), QRect(x, 246, 56, 15), headFont, Qt::AlignLeft);
        caption->resize(caption->sizeHint().width(), caption->height());
        // The value stands centred under its head.
        addLabel(this, QString::fromLatin1(name), QStringLiteral("0"),
                 QRect(x, 264, caption->width(), 17), statisticFont, Qt::AlignHCenter);
    }
}

QString PlayerCardWindow::cardTitle() const
{
    return m_title->text();
}

QString PlayerCardWindow::value(const QString &name) const
{
    const auto *label = findChild<QLabel *>(name);
    return label ? label->text() : QString();
}

void PlayerCardWindow::fill(const Player &player)
{
    const auto set = [this](const char *name, const QString &text) {
        if (auto *label = findChild<QLabel *>(QString::fromLatin1(name)))
            label->setText(text);
    };
    set("position", PlayerText::position(player.position));
    set("born", player.birthDate);
    set("height", PlayerText::amount(player.height, u" cms"));
    set("weight", PlayerText::amount(player.weight, u" kgs"));
    set("caps", PlayerText::amount(player.caps, u" matches"));
    set("club", player.club);
    set("matches", PlayerText::amount(player.played));
    set("goals", PlayerText::amount(player.goals));
    set("bookings", PlayerText::amount(player.bookings));
    set("sentOff", PlayerText::sentOff(player.sentOff));
}

QImage PlayerCardWindow::photoOf(const Player &player)
{
    if (!player.number)
        return {};
    const QString path = AppPaths::current().playerPhoto(player.teamCode, *player.number);
    return path.isEmpty() ? QImage() : QImage(path);
}

void PlayerCardWindow::pickPlayer(const QString &entry)
{
    m_title->setText(entry);
    const std::shared_ptr<const Roster> players = m_roster.read();
    const Player *found = nullptr;
    for (const Player &player : players->players()) {
        if (entryOf(player) == entry)
            found = &player;
    }
    if (!found) {
        // The photo shown so far stays, in full.
        m_photo->stop();
        m_photo->settle();
        return;
    }
    fill(*found);
    // A player without a photo fades to an empty frame.
    m_photo->fadeTo(photoOf(*found));
}

void PlayerCardWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kLightOrange, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(kStatistics).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

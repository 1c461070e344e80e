// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeZoneWindow.h"

#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "time/TimeShift.h"
#include "ui/AppFonts.h"
#include "ui/FocusHalo.h"
#include "ui/MessageBox.h"
#include "ui/SpokenComboName.h"
#include "ui/WindowFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimeZone>

namespace {

const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kInk(0x20, 0x16, 0x0c);
// The lists never grow past this, whatever a zone's name: the window stays on a small screen.
constexpr int kWidestList = 600;

// The preselection looks for the tournament's zone among the first entries only.
constexpr int kGreenwichSearchLast = 100;

bool isGreenwich(const QString &display)
{
    return display.contains(QLatin1String("(GMT)")) && display.contains(QLatin1String("Greenwich"));
}

QLabel *addCaption(QWidget *parent, const QString &text, const QRect &geometry, const QString &name,
                   bool italic = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QFont font = AppFonts::tahoma(8.25);
    font.setItalic(italic);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Window, WindowFrame::frameColour());
    label->setPalette(palette);
    // Tahoma measures a few pixels wider here than where the places were chosen; the caption
    // grows to the right rather than lose its last letter.
    label->resize(qMax(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

QComboBox *addList(QWidget *parent, const QRect &geometry, const QString &name,
                   const QString &spoken)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    SpokenComboName::give(list, spoken);
    list->setGeometry(geometry);
    list->setEditable(false);
    list->setFont(AppFonts::tahoma(8.25));
    // A drop-down of a fixed height below the box, not a menu over the whole screen.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list->setMaxVisibleItems(16);
    QPalette palette = list->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, kLightOrange);
    palette.setColor(QPalette::Text, kInk);
    palette.setColor(QPalette::ButtonText, kInk);
    palette.setColor(QPalette::WindowText, kInk);
    // The focus ring and the picked row of the open list.
    palette.setColor(QPalette::Highlight, WindowFrame::frameColour());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    list->setPalette(palette);
    return list;
}

} // namespace

TimeZoneWindow::Source TimeZoneWindow::systemSource()
{
    return systemSource([] { return QTimeZone::availableTimeZoneIds(); });
}

TimeZoneWindow::Source TimeZoneWindow::systemSource(std::function<QList<QByteArray>()> zoneIds)
{
    Source source;
    source.catalogue = [zoneIds = std::move(zoneIds)](int year) {
        return TimeZoneCatalogue::load(year, zoneIds());
    };
    source.currentStandardName = &TimeZoneCatalogue::currentStandardName;
    return source;
}

TimeZoneWindow::TimeZoneWindow(HandOver &handOver, Source source, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_handOver(handOver)
    , m_source(std::move(source))
{
    AppFonts::install();
    setObjectName(QStringLiteral("TimeZoneWindow"));
    // A plain background of its own: the zone names need a calm one, and the main window's
    // picture showed its corner arc here.
    m_frame = WindowFrame::attach(this, {QStringLiteral("Euro 2004 Time"), QSize(398, 129)});
    QPalette own = palette();
    own.setColor(QPalette::Window, WindowFrame::frameColour());
    own.setColor(QPalette::WindowText, Qt::white);
    setPalette(own);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setGeometry(0, 0, 132, 129);
    m_picture->setPixmap(decorativePicture());

    // The shift follows the clocks of the match days, which may not be today's.
    addCaption(this, QStringLiteral("Times as on the match days, June 2004"),
               QRect(160, 4, 225, 17), QStringLiteral("matchDaysCaption"), true);
    QLabel *tournament = addCaption(this, QStringLiteral("Euro 2004 Local Time (Portugal)"),
                                    QRect(160, 24, 153, 17), QStringLiteral("tournamentCaption"));
    m_lists[kTournamentList] =
        addList(this, QRect(160, 40, 225, 21), QStringLiteral("tournamentZone"),
                QStringLiteral("Time zone of Euro 2004 (Portugal)"));
    tournament->setBuddy(m_lists[kTournamentList]);
    QLabel *user = addCaption(this, QStringLiteral("Your Local Time"), QRect(160, 80, 153, 17),
                              QStringLiteral("userCaption"));
    m_lists[kUserList] = addList(this, QRect(160, 96, 225, 21), QStringLiteral("userZone"),
                                 QStringLiteral("Your time zone"));
    user->setBuddy(m_lists[kUserList]);
    // Yellow on the window's blue, around the light list with the focus.
    auto *halo = new FocusHalo(this, WindowFrame::linkColour());
    for (QComboBox *list : m_lists)
        halo->watch(list);

    // Every pick runs the handler, the entry already shown included, and is saved at once.
    for (int k : {kTournamentList, kUserList})
        connect(m_lists[k], &QComboBox::activated, this, [this, k](int index) {
            if (!pick(k, index))
                return;
            save(Setting::TimeShift, QString::number(diferencia()));
            if (k == kUserList)
                save(Setting::TimeZone, QString::fromLatin1(m_selected[kUserList].ianaId));
        });
}

int TimeZoneWindow::diferencia() const
{
    return m_handOver.timeZone.diferencia;
}

void TimeZoneWindow::setDiferencia(int hours)
{
    m_handOver.timeZone.diferencia = hours;
}

void TimeZoneWindow::setVisible(bool visible)
{
    // The opening runs once, before the window first appears; without a catalogue it never does.
    if (visible && !m_opened) {
        m_opened = true;
        if (!open())
            return;
    }
    QWidget::setVisible(visible);
}

bool TimeZoneWindow::open()
{
    // The zones' rules of the tournament's year: offsets and daylight time have changed since.
    Result<QList<TimeZoneEntry>> catalogue = m_source.catalogue
                                                 ? m_source.catalogue(TimeShift::kTournamentYear)
                                                 : Result<QList<TimeZoneEntry>>::failure({});
    if (!catalogue) {
        // Only this window gives up: the rest of the program needs no zones.
        m_failed = true;
        MessageBox::warning(this, catalogue.error());
        close();
        return false;
    }
    m_catalogue = catalogue.takeValue();

    const QString current =
        m_source.currentStandardName ? m_source.currentStandardName().trimmed() : QString();
    AppSettings settings;
    int computersZone = 0;
    for (QComboBox *list : m_lists)
        list->clear();
    for (int i = 0; i < m_catalogue.size(); ++i) {
        const TimeZoneEntry &entry = m_catalogue.at(i);
        m_lists[kTournamentList]->addItem(entry.display);
        m_lists[kUserList]->addItem(entry.display);
        if (entry.standardName == current)
            computersZone = i;
    }
    showWholeNames();

    if (!m_catalogue.isEmpty()) {
        // Each step is a pick of its own; a step past the end is refused, so the list stays on
        // its last entry.
        for (int i = 0; i <= kGreenwichSearchLast; ++i) {
            if (i < m_catalogue.size())
                pick(kTournamentList, i);
            if (i < m_catalogue.size() && isGreenwich(m_catalogue.at(i).display))
                break;
        }
        // The zone the user picked in an earlier opening, while the catalogue still has it;
        // else the computer's own.
        const int picked = TimeZoneCatalogue::indexOf(
            m_catalogue, settings.get(Setting::TimeZone).trimmed().toLatin1());
        pick(kUserList, picked >= 0 ? picked : computersZone);
        // Opening is no choice of the user's: only a shift that differs from the stored one
        // (none stored yet, the computer moved to another zone) is written.
        bool same = false;
        const int stored = settings.get(Setting::TimeShift, QString()).trimmed().toInt(&same);
        if (!same || stored != diferencia())
            save(Setting::TimeShift, QString::number(diferencia()));
    }

    return true;
}

void TimeZoneWindow::showWholeNames()
{
    // The box and its open list both show a zone's name whole ("Canary, Dublin, Faroe, ..."):
    // the lists widen to the longest, and the window with them.
    int widest = 225;
    for (QComboBox *list : m_lists) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        widest = qMax(widest, list->sizeHint().width());
    }
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() - 160 - 13 : kWidestList;
    widest = qMin(widest, qMin(room, kWidestList));
    for (QComboBox *list : m_lists) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
        list->resize(widest, list->height());
        QAbstractItemView *view = list->view();
        view->setMinimumWidth(
            qMax(widest, view->sizeHintForColumn(0) +
                             view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8));
        // What the box cannot show on a narrow screen, its tip and a screen reader still say.
        list->setToolTip(list->currentText());
    }
    // Wider by the same on either side, so it stays where it was placed, inside the screen.
    const int grow = 160 + widest + 13 - width();
    setFixedWidth(width() + grow);
    QPoint place = pos() - QPoint(grow / 2, 0);
    if (screen) {
        const QRect area = screen->availableGeometry();
        place.setX(qBound(area.left(), place.x(), area.right() + 1 - frameGeometry().width()));
    }
    move(place);
}

bool TimeZoneWindow::pick(int list, int index)
{
    if (index < 0 || index >= m_catalogue.size())
        return false;
    m_lists[list]->setCurrentIndex(index);
    m_lists[list]->setToolTip(m_lists[list]->currentText());
    m_selected[list] = m_catalogue.at(index);
    // Published at once; the caller decides what is saved.
    m_handOver.timeZone.diferencia =
        TimeShift::forTournament(m_selected[kTournamentList].rule, m_selected[kUserList].rule);
    return true;
}

void TimeZoneWindow::save(Setting setting, const QString &value)
{
    const Status saved = AppSettings().save(setting, value);
    // One box is enough: a store that refuses one value refuses the next.
    if (!saved && !m_saveFailureShown) {
        m_saveFailureShown = true;
        MessageBox::warning(this, saved.error());
    }
}

void TimeZoneWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
}

QPixmap TimeZoneWindow::decorativePicture()
{
    Q_INIT_RESOURCE(time);
    return QPixmap(QStringLiteral(":/time/art/zone-picture.png"));
}

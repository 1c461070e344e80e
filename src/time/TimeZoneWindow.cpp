// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeZoneWindow.h"

#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "time/TimeShift.h"
#include "ui/AppFonts.h"
#include "ui/DesktopHints.h"
#include "ui/MessageBox.h"
#include "ui/SharedArt.h"
#include "ui/clsTransForm.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QTimeZone>
#include <QtMath>

namespace {

const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kNavy(0x1d, 0x3f, 0x73);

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
    label->setPalette(palette);
    // Tahoma measures a few pixels wider here than where the places were chosen; the caption
    // grows to the right rather than lose its last letter.
    label->resize(qMax(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

QComboBox *addList(QWidget *parent, const QRect &geometry, const QString &name)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setEditable(false);
    list->setFont(AppFonts::tahoma(8.25));
    // A drop-down of a fixed height below the box, not a menu over the whole screen.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    list->setMaxVisibleItems(16);
    QPalette palette = list->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, kLightOrange);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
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

TimeZoneWindow::TimeZoneWindow(HandOver &handOver, const QImage &background, Source source,
                               QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_handOver(handOver)
    , m_source(std::move(source))
    , m_pendingBackground(background)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TimeZoneWindow"));
    setWindowTitle(QStringLiteral("Euro 2004 Time"));
    setWindowIcon(SharedArt::programIcon());
    setFixedSize(398, 129);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setGeometry(0, 0, 132, 129);
    m_picture->setPixmap(decorativePicture());

    addCaption(this, QStringLiteral("Euro 2004 Local Time (Portugal)"), QRect(160, 24, 153, 17),
               QStringLiteral("tournamentCaption"));
    m_lists[kTournamentList] =
        addList(this, QRect(160, 40, 225, 21), QStringLiteral("tournamentZone"));
    addCaption(this, QStringLiteral("Your Local Time"), QRect(160, 80, 153, 17),
               QStringLiteral("userCaption"));
    m_lists[kUserList] = addList(this, QRect(160, 96, 225, 21), QStringLiteral("userZone"));
    // The shift follows the clocks of the match days, which may not be today's.
    addCaption(this, QStringLiteral("Times as on the match days, June 2004"),
               QRect(160, 4, 225, 17), QStringLiteral("matchDaysCaption"), true);

    // Every pick runs the handler, the entry already shown included.
    for (int k : {kTournamentList, kUserList})
        connect(m_lists[k], &QComboBox::activated, this, [this, k](int index) { pick(k, index); });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    DesktopHints::keepOffTaskbar(this);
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
    clsTransForm::setAlwaysOnTop(this, true);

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
    for (QComboBox *list : m_lists) {
        // The box shows the start of a zone's name, the open list shows it whole.
        QAbstractItemView *view = list->view();
        view->setMinimumWidth(view->sizeHintForColumn(0) +
                              view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    }

    if (!m_catalogue.isEmpty()) {
        // Each step is a pick of its own; a step past the end is refused, so the list stays on
        // its last entry. The user's pick below always follows and saves the shift that stays,
        // so the steps before it publish theirs without a write each.
        m_savingDeferred = true;
        for (int i = 0; i <= kGreenwichSearchLast; ++i) {
            if (i < m_catalogue.size())
                pick(kTournamentList, i);
            if (i < m_catalogue.size() && isGreenwich(m_catalogue.at(i).display))
                break;
        }
        m_savingDeferred = false;
        pick(kUserList, computersZone);
    }

    m_background = m_pendingBackground;
    update();
    return true;
}

void TimeZoneWindow::pick(int list, int index)
{
    if (index < 0 || index >= m_catalogue.size())
        return;
    m_lists[list]->setCurrentIndex(index);
    m_selected[list] = m_catalogue.at(index);
    recomputeTimeShift();
}

void TimeZoneWindow::recomputeTimeShift()
{
    const int shift =
        TimeShift::forTournament(m_selected[kTournamentList].rule, m_selected[kUserList].rule);
    m_handOver.timeZone.diferencia = shift;
    if (m_savingDeferred)
        return;
    Status saved = AppSettings().save(Setting::TimeShift, qint64(shift));
    // The zone's name goes with its shift, for what the wall chart calls the times it shows.
    if (saved)
        saved = AppSettings().save(Setting::TimeZoneName, m_selected[kUserList].display);
    // One box is enough: the opening alone may save dozens of times.
    if (!saved && !m_saveFailureShown) {
        m_saveFailureShown = true;
        MessageBox::warning(this, saved.error());
    }
}

void TimeZoneWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), kNavy);
    else
        painter.drawImage(0, 0, m_background);
}

QPixmap TimeZoneWindow::decorativePicture()
{
    constexpr int kWidth = 132;
    constexpr int kHeight = 129;
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Night sky fading to the tournament's green at the foot.
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(0x0b, 0x1e, 0x45));
    sky.setColorAt(0.7, QColor(0x14, 0x3a, 0x6e));
    sky.setColorAt(1.0, QColor(0x0f, 0x5c, 0x2e));
    p.fillRect(QRect(0, 0, kWidth, kHeight), sky);

    // A few stars, placed by a fixed rule so the picture never changes.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 18; ++i) {
        const int x = (i * 53 + 11) % kWidth;
        const int y = (i * 29 + 7) % 40;
        p.setBrush(QColor(255, 255, 255, 90 + (i * 37) % 140));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }

    // The globe.
    const QPointF centre(66, 62);
    const qreal radius = 46;
    QRadialGradient sea(centre - QPointF(16, 18), radius * 1.5);
    sea.setColorAt(0.0, QColor(0x5e, 0xb8, 0xf0));
    sea.setColorAt(0.6, QColor(0x1f, 0x6f, 0xc0));
    sea.setColorAt(1.0, QColor(0x0c, 0x2f, 0x6a));
    p.setBrush(sea);
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x2e), 2.5));
    p.drawEllipse(centre, radius, radius);

    // Meridians and parallels: the lines the zones are cut along.
    QPainterPath globe;
    globe.addEllipse(centre, radius - 1.5, radius - 1.5);
    p.save();
    p.setClipPath(globe);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    for (int m = 1; m <= 3; ++m) {
        const qreal rx = radius * m / 4.0;
        p.drawEllipse(centre, rx, radius);
    }
    p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
    for (int k = -2; k <= 2; ++k) {
        const qreal y = centre.y() + k * radius / 3.0;
        p.drawLine(QPointF(centre.x() - radius, y), QPointF(centre.x() + radius, y));
    }
    // Land masses in green, with Iberia picked out in red.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x9e, 0x4f));
    QPainterPath land;
    land.moveTo(centre + QPointF(-30, -30));
    land.cubicTo(centre + QPointF(-8, -44), centre + QPointF(10, -30), centre + QPointF(4, -16));
    land.cubicTo(centre + QPointF(-2, -4), centre + QPointF(-20, -8), centre + QPointF(-26, 6));
    land.cubicTo(centre + QPointF(-34, 0), centre + QPointF(-40, -16), centre + QPointF(-30, -30));
    p.drawPath(land);
    QPainterPath africa;
    africa.moveTo(centre + QPointF(2, 2));
    africa.cubicTo(centre + QPointF(24, -2), centre + QPointF(34, 14), centre + QPointF(22, 30));
    africa.cubicTo(centre + QPointF(14, 42), centre + QPointF(4, 34), centre + QPointF(6, 22));
    africa.cubicTo(centre + QPointF(0, 14), centre + QPointF(-6, 8), centre + QPointF(2, 2));
    p.drawPath(africa);
    p.setBrush(QColor(0xd6, 0x1f, 0x26));
    p.drawEllipse(centre + QPointF(-9, -12), 5, 4);
    p.restore();

    // A clock face over the globe, its hands at a quarter to nine, an evening kick-off.
    const QPointF clock = centre + QPointF(26, 30);
    const qreal face = 22;
    p.setPen(QPen(QColor(0xf2, 0xc2, 0x2e), 2));
    p.setBrush(QColor(0xfb, 0xf6, 0xe8));
    p.drawEllipse(clock, face, face);
    p.setPen(QPen(QColor(0x1d, 0x3f, 0x73), 1.4));
    for (int h = 0; h < 12; ++h) {
        const qreal a = qDegreesToRadians(h * 30.0);
        const qreal inner = h % 3 == 0 ? face - 7 : face - 4.5;
        p.drawLine(clock + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                   clock + QPointF(std::sin(a) * (face - 2), -std::cos(a) * (face - 2)));
    }
    const auto hand = [&](qreal degrees, qreal length, qreal width, const QColor &colour) {
        const qreal a = qDegreesToRadians(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(clock, clock + QPointF(std::sin(a) * length, -std::cos(a) * length));
    };
    hand((8 + 45 / 60.0) * 30, face - 10, 2.6, QColor(0x1d, 0x3f, 0x73));
    hand(45 * 6, face - 5, 1.8, QColor(0xd6, 0x1f, 0x26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd6, 0x1f, 0x26));
    p.drawEllipse(clock, 2, 2);

    // The year in the tournament's gold at the top left.
    p.setPen(QColor(0xf2, 0xc2, 0x2e));
    QFont font = AppFonts::arial(12, true);
    p.setFont(font);
    p.drawText(QRect(6, 2, 70, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("2004"));
    return pixmap;
}

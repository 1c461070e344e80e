// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/TodayMatchesWindow.h"

#include "calendar/DaySearch.h"
#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "time/KickoffTime.h"
#include "time/clsRegionalSettings.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/DesktopHints.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/clsTransForm.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QtMath>

#include <cmath>
#include <tuple>

namespace {

const QColor kNavy(0x1d, 0x3f, 0x73);
const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kInk(0x20, 0x16, 0x0c);
const QColor kGold(0xf2, 0xc2, 0x2e);
const QRect kFrame(144, 80, 345, 113);
const QRect kBanner(193, 217, 267, 52);

QLabel *label(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
              const QColor &colour, Qt::Alignment alignment)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(alignment);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    return l;
}

QFont stageFont()
{
    QFont font = AppFonts::tahoma(9.75, true);
    font.setUnderline(true);
    return font;
}

} // namespace

TodayMatchesWindow::TodayMatchesWindow(TodayMatchesHandOver &members, int diferencia,
                                       const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_members(members)
    , m_background(background)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TodayMatchesWindow"));
    setWindowTitle(QStringLiteral("Matches on ") + members.diadehoy);
    setWindowIcon(SharedArt::programIcon());
    setFixedSize(kSize);

    if (!m_background.isNull()) {
        const QString regionFile =
            AppPaths::current().regionFile(QStringLiteral("FormShapefr.shp"));
        clsTransForm shaper;
        // Unshaped, the window still shows the day; the outline is only kept to save a scan.
        static_cast<void>(shaper.ShapeMe(this, qRgb(0, 0, 0), QFileInfo::exists(regionFile),
                                         regionFile, m_background));
    }

    // Under the frame's left edge: the frame and its labels are drawn over its right side.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(32, 112, 136, 171);
    picture->setPixmap(decorativePicture());

    m_title = label(this, QStringLiteral("title"), QRect(152, 48, 361, 33),
                    AppFonts::arial(14.25, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setText(QStringLiteral("Matches on ") + members.diadehoy);

    const QString timeSeparator = clsRegionalSettings().TimeSeparator();
    const auto shown = [&](const QString &time) {
        if (time.isEmpty())
            return QString();
        // A time that cannot be read is shown as stored rather than lost.
        return KickoffTime::shiftedTimeOfDay(time, diferencia, timeSeparator).value_or(time);
    };

    struct Row
    {
        const QString &stage, &home, &away, &time;
        int top;
    };
    const Row rows[] = {
        {members.Partido1, members.Homet1, members.Awayt1, members.Hourp1, 88},
        {members.partido2, members.homet2, members.awayt2, members.hourp2, 136},
    };
    for (int r = 0; r < 2; ++r) {
        const Row &row = rows[r];
        const QString n = QString::number(r + 1);
        label(this, QStringLiteral("stage") + n, QRect(160, row.top, 137, 17), stageFont(), kNavy,
              Qt::AlignLeft | Qt::AlignVCenter)
            ->setText(row.stage);
        for (const auto &[name, x, team] :
             {std::tuple{"home", 144, &row.home}, std::tuple{"away", 344, &row.away}}) {
            QLabel *side =
                label(this, QString::fromLatin1(name) + n, QRect(x, row.top + 24, 137, 33),
                      AppFonts::arial(11.25, true), kInk, Qt::AlignHCenter | Qt::AlignTop);
            side->setWordWrap(true);
            side->setText(*team);
        }
        QLabel *time = label(this, QStringLiteral("time") + n, QRect(288, row.top + 24, 57, 17),
                             AppFonts::tahoma(9.75), kInk, Qt::AlignCenter);
        time->setFrameShape(QFrame::Box);
        time->setText(shown(row.time));
        m_times[std::size_t(r)] = time;
    }
    // A day of one match: the empty second row keeps no empty box.
    if (members.partido2.isEmpty())
        m_times[1]->setFrameShape(QFrame::NoFrame);

    m_player = new AnimationPlayer(this);
    m_player->setObjectName(QStringLiteral("bannerPlayer"));
    m_player->setGeometry(kBanner);
    m_player->load(AppPaths::current().bannerAnimation());

    // Below the frame, on the background; laid over the banner, so they stay readable there.
    const QString laterTimes[] = {members.hourp3, members.hourp4};
    for (int s = 0; s < 2; ++s) {
        QLabel *time = label(this, QStringLiteral("time") + QString::number(s + 3),
                             QRect(272, s == 0 ? 208 : 256, 57, 17), AppFonts::tahoma(9.75),
                             Qt::white, Qt::AlignCenter);
        time->setText(shown(laterTimes[s]));
        m_times[std::size_t(s + 2)] = time;
    }

    QLabel *visit =
        label(this, QStringLiteral("visit"), QRect(152, 272, 361, 25), AppFonts::tahoma(8.25, true),
              Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    visit->setText(QStringLiteral("Visit ") + AppSettings().get(Setting::StartPage) +
                   QStringLiteral(" for all of Euro 2004"));

    auto *close = new PictureButton(SharedArt::closeImage(), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(472, 8, 19, 19);
    close->setBordered(true);
    close->setCursor(SharedArt::pointer());
    close->setToolTip(QStringLiteral("Close"));
    connect(close, &PictureButton::clicked, this, [this] {
        DaySearch::emptySlots(m_members);
        this->close();
    });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    DesktopHints::keepOffTaskbar(this);
}

QString TodayMatchesWindow::title() const
{
    return m_title->text();
}

QString TodayMatchesWindow::timeText(int slot) const
{
    return m_times.at(std::size_t(slot - 1))->text();
}

void TodayMatchesWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), kNavy);
    else
        painter.drawImage(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);

    // The banner's picture, seen while the animation is missing.
    QLinearGradient strip(kBanner.topLeft(), kBanner.topRight());
    strip.setColorAt(0.0, kNavy);
    strip.setColorAt(0.5, QColor(0x2f, 0x6f, 0xb8));
    strip.setColorAt(1.0, kNavy);
    painter.setPen(QPen(kGold, 1));
    painter.setBrush(strip);
    painter.drawRoundedRect(QRectF(kBanner).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    painter.setPen(QPen(QColor(0xc8, 0x8a, 0x3c), 1));
    painter.setBrush(kLightOrange);
    painter.drawRoundedRect(QRectF(kFrame).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

QPixmap TodayMatchesWindow::decorativePicture()
{
    Q_INIT_RESOURCE(calendar);
    return QPixmap(QStringLiteral(":/calendar/art/today-picture.png"));
}

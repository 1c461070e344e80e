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
#include "ui/PictureButton.h"
#include "ui/WindowFrame.h"

#include <QLabel>
#include <QPainter>

#include <tuple>

namespace {

const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kInk(0x20, 0x16, 0x0c);
const QColor kGold(0xf2, 0xc2, 0x2e);
const QRect kFrame(144, 80, 345, 113);
const QRect kBanner(193, 217, 267, 52);
const QString kGroupStage = QStringLiteral("Group Stage");

// Text and the colour it sits on, set as a pair.
QLabel *label(QWidget *parent, const QString &name, const QRect &place, const QFont &font,
              const QColor &colour, const QColor &background, Qt::Alignment alignment)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(alignment);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Window, background);
    l->setPalette(palette);
    return l;
}

} // namespace

TodayMatchesWindow::TodayMatchesWindow(TodayMatchesHandOver &members, int diferencia,
                                       const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_members(members)
{
    AppFonts::install();
    setObjectName(QStringLiteral("TodayMatchesWindow"));
    const QString title = QStringLiteral("Matches on ") + members.diadehoy;
    m_frame =
        WindowFrame::attach(this, {title, kSize, background, QStringLiteral("FormShapefr.shp")});
    m_frame->setCloseAction([this] {
        DaySearch::emptySlots(m_members);
        close();
    });
    // The focus ring of the links (inside their dark ground) and of the close picture.
    QPalette own = palette();
    own.setColor(QPalette::Highlight, WindowFrame::linkColour());
    own.setColor(QPalette::HighlightedText, WindowFrame::frameColour());
    setPalette(own);

    // Under the frame's left edge: the frame and its labels are drawn over its right side.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(32, 112, 136, 171);
    picture->setPixmap(decorativePicture());

    // In the picture's title panel, clear of the close picture.
    m_title =
        label(this, QStringLiteral("title"), QRect(204, 14, 262, 44), AppFonts::arial(14.25, true),
              Qt::white, WindowFrame::frameColour(), Qt::AlignCenter);
    m_title->setText(title);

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
        const QRect stagePlace(160, row.top, 137, 17);
        if (row.stage == kGroupStage) {
            // The group's schedule, where the match's result is typed.
            auto *link = new PictureButton(QString(), this);
            link->setObjectName(QStringLiteral("stage") + n);
            link->setText(row.stage);
            link->setFont(AppFonts::tahoma(9.75, true));
            WindowFrame::makeLink(link);
            link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            link->setGeometry(stagePlace.x(), stagePlace.y(),
                              qMin(stagePlace.width(), link->sizeHint().width() + 8),
                              stagePlace.height());
            link->setCursor(Qt::PointingHandCursor);
            link->setAccessibleName(
                QStringLiteral("Group Stage schedule: %1 against %2").arg(row.home, row.away));
            link->setToolTip(QStringLiteral("Open the Group Stage schedule"));
            connect(link, &PictureButton::clicked, this, &TodayMatchesWindow::groupStageRequested);
        } else {
            // A knockout stage has no window to ask for from here: plain text, no link look.
            label(this, QStringLiteral("stage") + n, stagePlace, AppFonts::tahoma(9.75, true), kInk,
                  kLightOrange, Qt::AlignLeft | Qt::AlignVCenter)
                ->setText(row.stage);
        }
        for (const auto &[name, x, team] :
             {std::tuple{"home", 144, &row.home}, std::tuple{"away", 344, &row.away}}) {
            QLabel *side = label(this, QString::fromLatin1(name) + n,
                                 QRect(x, row.top + 24, 137, 33), AppFonts::arial(11.25, true),
                                 kInk, kLightOrange, Qt::AlignHCenter | Qt::AlignTop);
            side->setWordWrap(true);
            side->setText(*team);
        }
        QLabel *time = label(this, QStringLiteral("time") + n, QRect(288, row.top + 24, 57, 17),
                             AppFonts::tahoma(9.75), kInk, kLightOrange, Qt::AlignCenter);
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

    // Below the frame, laid over the banner: on a ground of their own, so they stay readable
    // whatever the animation shows.
    const QString laterTimes[] = {members.hourp3, members.hourp4};
    for (int s = 0; s < 2; ++s) {
        QLabel *time = label(this, QStringLiteral("time") + QString::number(s + 3),
                             QRect(272, s == 0 ? 208 : 256, 57, 17), AppFonts::tahoma(9.75),
                             Qt::white, WindowFrame::frameColour(), Qt::AlignCenter);
        time->setText(shown(laterTimes[s]));
        time->setAutoFillBackground(!time->text().isEmpty());
        m_times[std::size_t(s + 2)] = time;
    }

    QLabel *visit =
        label(this, QStringLiteral("visit"), QRect(152, 272, 361, 25), AppFonts::tahoma(8.25, true),
              Qt::white, WindowFrame::frameColour(), Qt::AlignLeft | Qt::AlignVCenter);
    visit->setText(QStringLiteral("Visit ") + AppSettings().get(Setting::StartPage) +
                   QStringLiteral(" for all of Euro 2004"));

    m_frame->addClosePicture(QRect(472, 8, 19, 19));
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
    m_frame->paintBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);

    // The banner's picture, seen while the animation is missing.
    QLinearGradient strip(kBanner.topLeft(), kBanner.topRight());
    strip.setColorAt(0.0, WindowFrame::frameColour());
    strip.setColorAt(0.5, QColor(0x2f, 0x6f, 0xb8));
    strip.setColorAt(1.0, WindowFrame::frameColour());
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/StadiumWindow.h"

#include "browse/EntrySelector.h"
#include "browse/PanelColours.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/WindowFrame.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QRect kSeatsBox(248, 256, 241, 33);
const QRect kPictureBox(376, 256, 113, 33);
const QColor kOutline(0xec, 0xbc, 0x46);
constexpr int kMatchesLeft = 76;
constexpr int kMatchesWidth = 168;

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

} // namespace

StadiumWindow::StadiumWindow(const StadiumHandOver &handOver, const QImage &background,
                             QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_stadium(handOver.stadium)
{
    AppFonts::install();
    setObjectName(QStringLiteral("StadiumWindow"));
    const AppPaths &paths = AppPaths::current();
    const StadiumSheet sheet = StadiumSheet::read(paths, m_stadium);
    // A screen reader needs a name even where the hand-over gave none.
    const QString name = m_stadium.trimmed().isEmpty() ? QStringLiteral("Stadium") : m_stadium;
    m_frame = WindowFrame::attach(
        this, {name, QSize(500, 301), background, QStringLiteral("FormShapefr.shp")});
    // Closing one closes both and brings the link banner back.
    m_frame->setCloseAction([this] { Q_EMIT closeRequested(); });

    // On the title panel, clear of its rounded ends: a long name ("Estadio do Bessa Seculo XXI")
    // ran out past its left end, so it takes a smaller size until it fits.
    const QRect titlePlace(EntrySelector::kPanelLeft + 6, 36,
                           EntrySelector::kPanelRight - EntrySelector::kPanelLeft - 12, 25);
    QFont titleFont = AppFonts::tahoma(14.25, true);
    while (titleFont.pointSizeF() > 9 &&
           QFontMetrics(titleFont).horizontalAdvance(sheet.title) > titlePlace.width())
        titleFont.setPointSizeF(titleFont.pointSizeF() - 0.75);
    m_title = addLabel(this, QStringLiteral("title"), sheet.title, titlePlace, titleFont,
                       Qt::AlignCenter);

    // A box rather than a label: a long description scrolls instead of being cut off.
    m_description = new QTextEdit(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setAccessibleName(QStringLiteral("About the stadium"));
    m_description->verticalScrollBar()->setAccessibleName(
        QStringLiteral("Scroll about the stadium"));
    m_description->setGeometry(72, 96, 169, 97);
    m_description->setFont(AppFonts::tahoma(8.25));
    m_description->setReadOnly(true);
    m_description->setTabChangesFocus(true);
    m_description->setFrameShape(QFrame::NoFrame);
    m_description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_description->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_description->viewport()->setAutoFillBackground(false);
    m_description->setAutoFillBackground(false);
    PanelColours::setOnPicture(m_description);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_description->document()->setDefaultTextOption(centred);
    m_description->setPlainText(sheet.description);

    QFont headingFont = AppFonts::tahoma(8.25, true);
    headingFont.setUnderline(true);
    // Inside the picture's frame: from x 64 the lines lay on its left edge and the fifth one
    // below its bottom.
    addLabel(this, QStringLiteral("matchesHeading"), QStringLiteral("Matches"),
             QRect(kMatchesLeft, 198, kMatchesWidth, 15), headingFont,
             Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 5; ++i) {
        m_matches[std::size_t(i)] =
            addLabel(this, QStringLiteral("match%1").arg(i + 1), sheet.matches.at(i),
                     QRect(kMatchesLeft, 213 + 14 * i, kMatchesWidth, 14), AppFonts::tahoma(8.25),
                     Qt::AlignLeft | Qt::AlignVCenter);
    }

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("movieFrame"));
    frame->setGeometry(248, 80, 245, 164);
    frame->setAutoFillBackground(true);
    PanelColours::setPair(frame, Qt::white, Qt::black);
    m_movie = new AnimationPlayer(frame);
    m_movie->setObjectName(QStringLiteral("movie"));
    m_movie->setAccessibleName(QStringLiteral("Film of the stadium"));
    m_movie->setGeometry(frame->rect());
    m_movie->setBackgroundColor(Qt::black);
    m_movie->load(paths.stadiumFile(m_stadium, QStringLiteral("movie.swf")));
    m_movie->play();

    const QFont caption = AppFonts::tahoma(8.25, true);
    addLabel(this, QStringLiteral("seatsCaption"), QStringLiteral("Seats"), QRect(264, 256, 52, 15),
             caption, Qt::AlignLeft | Qt::AlignVCenter);
    addLabel(this, QStringLiteral("ownersCaption"), QStringLiteral("Owners"),
             QRect(320, 256, 54, 15), caption, Qt::AlignLeft | Qt::AlignVCenter);
    m_seats = addLabel(this, QStringLiteral("seats"), sheet.seats, QRect(256, 271, 60, 15),
                       AppFonts::tahoma(8.25), Qt::AlignLeft | Qt::AlignVCenter);
    m_owners = addLabel(this, QStringLiteral("owners"), sheet.owners, QRect(320, 271, 54, 15),
                        AppFonts::tahoma(8.25), Qt::AlignLeft | Qt::AlignVCenter);
    m_owners->setToolTip(sheet.owners);

    auto *poster = new QLabel(this);
    poster->setObjectName(QStringLiteral("poster"));
    poster->setGeometry(kPictureBox.adjusted(2, 1, -1, -1));
    poster->setAlignment(Qt::AlignCenter);
    poster->setPixmap(QPixmap(paths.stadiumFile(m_stadium, QStringLiteral("poster.gif"))));
    poster->setAccessibleName(sheet.title);

    m_frame->addClosePicture(QRect(472, 8, 19, 19));
}

QString StadiumWindow::title() const
{
    return m_title->text();
}

QString StadiumWindow::description() const
{
    return m_description->toPlainText();
}

QString StadiumWindow::matchLine(int index) const
{
    return m_matches.at(std::size_t(index))->text();
}

QString StadiumWindow::seats() const
{
    return m_seats->text();
}

QString StadiumWindow::owners() const
{
    return m_owners->text();
}

void StadiumWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(QRectF(kSeatsBox).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(kPictureBox).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.drawLine(QPointF(kPictureBox.left() + 0.5, kPictureBox.top() + 3),
                     QPointF(kPictureBox.left() + 0.5, kPictureBox.bottom() - 2));
}

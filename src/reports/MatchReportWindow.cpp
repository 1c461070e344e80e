// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/MatchReportWindow.h"

#include "browse/RosterFile.h"
#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/WindowFrame.h"
#include "ui/clsTransForm.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

const QColor kText(Qt::white);
const QColor kPanel(0xd9, 0xdc, 0xd6);
const QColor kPanelText(0x14, 0x1e, 0x16);
const QColor kBoxBase(0x3a, 0x3d, 0x3b);
const QColor kBoxEdge(0x16, 0x1a, 0x17);
const QColor kScoreBase(0x0b, 0x2e, 0x19);
const QColor kYellowCard(0xff, 0xf3, 0x8a);
const QColor kRedCard(0xd8, 0x1e, 0x1e);
const QColor kGold(0xd9, 0xb8, 0x4a);

constexpr int kMargin = 12;
constexpr int kHeaderBottom = 92;
constexpr int kMiddleTop = 100;
constexpr int kMiddleBottom = 418;
constexpr int kBottomTop = 428;
constexpr int kRightColumn = 394;
constexpr int kRowHeight = 27;

// Every label is read on the green of the window, or on its own panel.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &place,
                 const QFont &font, Qt::Alignment alignment, const QColor &colour = kText,
                 const QColor &background = kScoreBase)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    return label;
}

void fill(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QString cardName(MatchReportSheet::Card card)
{
    return card == MatchReportSheet::Card::Red ? QStringLiteral("sent off")
                                               : QStringLiteral("booked");
}

} // namespace

MatchReportWindow::MatchReportWindow(const MatchReportHandOver &fixture, RosterFile &roster,
                                     QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_background(backgroundPicture())
    , m_homeTeam(fixture.teamaso1.trimmed().isEmpty() ? QStringLiteral("Home")
                                                      : fixture.teamaso1.trimmed())
    , m_awayTeam(fixture.teamaso2.trimmed().isEmpty() ? QStringLiteral("Away")
                                                      : fixture.teamaso2.trimmed())
{
    AppFonts::install();
    setObjectName(QStringLiteral("MatchReportWindow"));
    // The system's title bar and close box: no picture, no outline; it paints its own.
    WindowFrame::attach(this, {QStringLiteral(" Match Report"), kSize});
    clsTransForm::setAlwaysOnTop(this, true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::Window, kScoreBase);
    // The text boxes' focus ring, on their dark grey and on the green around them.
    palette.setColor(QPalette::Highlight, kGold);
    palette.setColor(QPalette::HighlightedText, kScoreBase);
    setPalette(palette);

    // Whatever cannot be read stays empty: a missing or damaged file shows what it holds.
    const AppPaths &paths = AppPaths::current();
    Result<MatchReport> report = MatchReport::read(paths.reportFile(fixture.match));
    const std::shared_ptr<const Roster> players = roster.read();
    m_sheet =
        MatchReportSheet::build(fixture, report ? report.value() : MatchReport(), *players, paths);

    buildHeader();
    buildLineup(QRect(kMargin, kMiddleTop, 182, kMiddleBottom - kMiddleTop), "home",
                m_sheet.homeLineup);
    buildLineup(QRect(kMargin + 188, kMiddleTop, 182, kMiddleBottom - kMiddleTop), "away",
                m_sheet.awayLineup);
    buildRightColumn();
    const int half = (width() - 2 * kMargin - 8) / 2;
    addTextBox(QStringLiteral("goals"), QStringLiteral("Goals of the match"),
               QRect(kMargin, kBottomTop, half, 112), m_sheet.goals, true);
    addTextBox(QStringLiteral("substitutions"), QStringLiteral("Substitutions"),
               QRect(width() - kMargin - half, kBottomTop, half, 112), m_sheet.substitutions, true);
}

void MatchReportWindow::buildHeader()
{
    const QSize flag(89, 49);
    auto *homeFlag = new QLabel(this);
    homeFlag->setObjectName(QStringLiteral("homeFlag"));
    homeFlag->setGeometry(QRect(QPoint(kMargin + 4, 10), flag));
    homeFlag->setPixmap(QPixmap(m_sheet.homeFlag));
    homeFlag->setAccessibleName(QStringLiteral("Flag of ") + m_homeTeam);
    auto *awayFlag = new QLabel(this);
    awayFlag->setObjectName(QStringLiteral("awayFlag"));
    awayFlag->setGeometry(QRect(QPoint(width() - kMargin - 4 - flag.width(), 10), flag));
    awayFlag->setPixmap(QPixmap(m_sheet.awayFlag));
    awayFlag->setAccessibleName(QStringLiteral("Flag of ") + m_awayTeam);

    const QFont name = AppFonts::arial(11.25, true);
    addLabel(this, QStringLiteral("homeName"), m_sheet.homeName, QRect(kMargin + 4, 62, 230, 22),
             name, Qt::AlignLeft | Qt::AlignVCenter);
    addLabel(this, QStringLiteral("awayName"), m_sheet.awayName,
             QRect(width() - kMargin - 4 - 230, 62, 230, 22), name,
             Qt::AlignRight | Qt::AlignVCenter);

    const QFont scoreFont = AppFonts::tahoma(14.25, true);
    const int centre = width() / 2;
    for (const auto &[key, score, left] :
         {std::tuple{"homeScore", m_sheet.homeScore, centre - 10 - 54},
          std::tuple{"awayScore", m_sheet.awayScore, centre + 10}}) {
        QLabel *box = addLabel(this, QString::fromLatin1(key), QString::number(score),
                               QRect(left, 22, 54, 44), scoreFont, Qt::AlignCenter);
        box->setFrameShape(QFrame::Box);
        box->setLineWidth(2);
        fill(box, kScoreBase);
        // A reader reads the name in place of the text: the name carries the score.
        box->setAccessibleName(
            QStringLiteral("%1 goals: %2").arg(key[0] == 'h' ? m_homeTeam : m_awayTeam).arg(score));
    }
    addLabel(this, QStringLiteral("scoreDash"), QStringLiteral("-"), QRect(centre - 10, 22, 20, 44),
             scoreFont, Qt::AlignCenter);
}

void MatchReportWindow::buildLineup(const QRect &place, const char *side,
                                    const MatchReportSheet::Lineup &rows)
{
    const QString prefix = QString::fromLatin1(side);
    auto *panel = new QFrame(this);
    panel->setObjectName(prefix + QStringLiteral("Lineup"));
    panel->setGeometry(place);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    fill(panel, kPanel);
    panel->setAccessibleName((prefix == u"home" ? m_homeTeam : m_awayTeam) +
                             QStringLiteral(" line-up"));

    const int top = (place.height() - kRowHeight * int(rows.size())) / 2;
    const QFont font = AppFonts::arial(9, true);
    for (int i = 0; i < int(rows.size()); ++i) {
        const int y = top + i * kRowHeight;
        const QString index = QString::number(i);
        // The marker sits level with its row whether or not the row names a player.
        auto *card = new QLabel(panel);
        card->setObjectName(prefix + QStringLiteral("Card") + index);
        card->setGeometry(8, y + 6, 11, 15);
        card->setFrameShape(QFrame::Box);
        fill(card, rows[i].card == MatchReportSheet::Card::Red ? kRedCard : kYellowCard);
        // The card's edge, on the card itself.
        QPalette edge = card->palette();
        edge.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
        card->setPalette(edge);
        card->setVisible(rows[i].card != MatchReportSheet::Card::None);
        card->setAccessibleName(cardName(rows[i].card));

        // A long name ("5-Giovanni van Bronckhorst") in a smaller size rather than cut off.
        const int room = place.width() - 30;
        QFont fitted = font;
        while (QFontMetrics(fitted).horizontalAdvance(rows[i].text) > room &&
               fitted.pointSizeF() > 7)
            fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        QLabel *row = addLabel(panel, prefix + QStringLiteral("Row") + index, rows[i].text,
                               QRect(24, y, room, kRowHeight), fitted,
                               Qt::AlignLeft | Qt::AlignVCenter, kPanelText, kPanel);
        if (rows[i].card != MatchReportSheet::Card::None)
            row->setAccessibleDescription(cardName(rows[i].card));
    }
}

void MatchReportWindow::buildRightColumn()
{
    const int width = this->width() - kMargin - kRightColumn;
    const QFont caption = AppFonts::tahoma(8.25, true);
    addLabel(this, QStringLiteral("stadiumCaption"), QStringLiteral("Stadium"),
             QRect(kRightColumn, kMiddleTop - 4, width, 16), caption, Qt::AlignLeft);
    m_stadium = new AnimationPlayer(this);
    m_stadium->setObjectName(QStringLiteral("stadium"));
    m_stadium->setGeometry(kRightColumn, kMiddleTop + 14, width, 146);
    m_stadium->setBackgroundColor(kScoreBase);
    if (!m_sheet.stadiumAnimation.isEmpty())
        m_stadium->load(m_sheet.stadiumAnimation);

    const int lower = kMiddleTop + 168;
    addLabel(this, QStringLiteral("refereeCaption"), QStringLiteral("referee"),
             QRect(kRightColumn, lower, 84, 16), caption, Qt::AlignLeft);
    auto *photo = new QLabel(this);
    photo->setObjectName(QStringLiteral("refereePhoto"));
    photo->setGeometry(kRightColumn, lower + 18, 72, 94);
    photo->setFrameShape(QFrame::Box);
    photo->setLineWidth(2);
    QPalette border = photo->palette();
    border.setColor(QPalette::WindowText, kGold);
    border.setColor(QPalette::Window, kScoreBase);
    photo->setPalette(border);
    photo->setScaledContents(true);
    photo->setPixmap(QPixmap(m_sheet.refereePhoto));
    photo->setAccessibleName(m_sheet.referee);
    QLabel *name = addLabel(this, QStringLiteral("refereeName"), m_sheet.referee,
                            QRect(kRightColumn - 4, lower + 114, 82, kMiddleBottom - lower - 114),
                            AppFonts::tahoma(8.25), Qt::AlignHCenter | Qt::AlignTop);
    name->setWordWrap(true);

    const int commentLeft = kRightColumn + 88;
    addLabel(this, QStringLiteral("commentCaption"), QStringLiteral("Match Comments"),
             QRect(commentLeft, lower, this->width() - kMargin - commentLeft, 16), caption,
             Qt::AlignLeft);
    addTextBox(QStringLiteral("comment"), QStringLiteral("Comments on the match"),
               QRect(commentLeft, lower + 18, this->width() - kMargin - commentLeft,
                     kMiddleBottom - lower - 18),
               m_sheet.comment, false);
}

QPlainTextEdit *MatchReportWindow::addTextBox(const QString &name, const QString &spoken,
                                              const QRect &place, const QString &text, bool bold)
{
    auto *box = new QPlainTextEdit(this);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setFont(AppFonts::arial(9, bold));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kBoxBase);
    palette.setColor(QPalette::Text, kText);
    palette.setColor(QPalette::Window, kBoxBase);
    // The edge: a 2 px frame leaves the focus ring room before the text starts.
    palette.setColor(QPalette::WindowText, kBoxEdge);
    box->setPalette(palette);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(2);
    box->setPlainText(text);
    box->setAccessibleName(spoken);
    box->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the ") + spoken.toLower());
    return box;
}

QPixmap MatchReportWindow::backgroundPicture()
{
    // Drawn once: every opening shows the same picture.
    static const QPixmap picture = [] {
        QPixmap drawn(kSize);
        QPainter painter(&drawn);
        QLinearGradient shade(0, 0, 0, kSize.height());
        shade.setColorAt(0, QColor(0x1f, 0x5e, 0x35));
        shade.setColorAt(1, QColor(0x0e, 0x3a, 0x20));
        painter.fillRect(drawn.rect(), shade);
        // Mown stripes, as on the schedule's picture.
        for (int x = 0; x < kSize.width(); x += 80)
            painter.fillRect(QRect(x, 0, 40, kSize.height()), QColor(255, 255, 255, 10));
        painter.fillRect(QRect(0, 0, kSize.width(), kHeaderBottom), QColor(0, 0, 0, 40));
        painter.setPen(QPen(kGold, 1));
        painter.drawLine(0, kHeaderBottom, kSize.width(), kHeaderBottom);
        return drawn;
    }();
    return picture;
}

void MatchReportWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_background);
}

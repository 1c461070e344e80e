// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WallChart.h"

#include "exchange/Venues.h"
#include "stages/KnockoutBracket.h"
#include "time/KickoffTime.h"
#include "time/TimeShift.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The drawing's own units: an A3 page across at 96 per inch. A4 is the same drawing, smaller.
constexpr qreal kWidth = 1587;
constexpr qreal kHeight = 1123;
constexpr qreal kMargin = 36;
constexpr qreal kHeaderHeight = 92;
constexpr qreal kGap = 20;
constexpr qreal kGroupsWidth = 920;
constexpr qreal kBarHeight = 34;
constexpr qreal kFixturePitch = 42;
constexpr qreal kStandingsPitch = 28;
constexpr qreal kKnockoutBoxHeight = 100;

// The program's colours: the stage windows' pitch green and title red, the cream written on
// them, the gold of their links and the final window's light panel.
const QColor kPitch(0x17, 0x4d, 0x2c);
const QColor kPitchStripe(0x1d, 0x5a, 0x34);
const QColor kBanner(0x8c, 0x1d, 0x22);
const QColor kCream(0xff, 0xf6, 0xd5);
const QColor kGold(0xff, 0xd8, 0x6b);
const QColor kPaper(0xfb, 0xfa, 0xf3);
const QColor kPanel(0xee, 0xf0, 0xe6);
const QColor kInk(0x1d, 0x2a, 0x22);
const QColor kMuted(0x5d, 0x6b, 0x60);
const QColor kGoingThrough(0xd5, 0xe6, 0xd0);

const QString kDash = QStringLiteral("\u2013");

QFont font(int pixels, bool bold = false, bool italic = false)
{
    QFont f;
    // Liberation Sans has Arial's measures, the program's other face; its outlines may be
    // embedded in a PDF.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    // Paper needs no hinting, and running the fonts' hinting programs for every size measured
    // was most of the page's time.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

struct LocalKickoff
{
    QString day;  // "Sat 12 Jun"
    QString time; // "18:00"
};

LocalKickoff localKickoff(const QString &kickoff, int shiftHours)
{
    const std::optional<QDateTime> read =
        KickoffTime::englishdate(kickoff, TimeShift::kTournamentYear);
    if (!read)
        return {kickoff, QString()};
    const QDateTime shown = read->addSecs(qint64(shiftHours) * 3600);
    const QLocale english = QLocale::c();
    return {english.toString(shown.date(), QStringLiteral("ddd d MMM")),
            english.toString(shown.time(), QStringLiteral("HH:mm"))};
}

QString sortKey(const QString &kickoff)
{
    return kickoff.size() == 11 ? kickoff.mid(3, 2) + kickoff.left(2) + kickoff.right(5) : kickoff;
}

class Page
{
public:
    Page(QPainter &painter, const TournamentSnapshot &snapshot, const WallChartOptions &options,
         const AppPaths &paths)
        : m_p(painter)
        , m_snapshot(snapshot)
        , m_options(options)
        , m_paths(paths)
    {
    }

    void paint()
    {
        m_p.fillRect(QRectF(0, 0, kWidth, kHeight), kPaper);
        paintHeader();
        const qreal top = kMargin + kHeaderHeight + kGap;
        const qreal panelWidth = (kGroupsWidth - kGap) / 2;
        const qreal panelHeight = (kHeight - kMargin - 34 - top - kGap) / 2;
        for (int g = 0; g < TournamentSnapshot::kGroups; ++g) {
            const QRectF box(kMargin + (g % 2) * (panelWidth + kGap),
                             top + (g / 2) * (panelHeight + kGap), panelWidth, panelHeight);
            paintGroup(g, box);
        }
        const qreal left = kMargin + kGroupsWidth + kGap;
        paintBracket(QRectF(left, top, kWidth - kMargin - left, 2 * panelHeight + kGap));
        paintFooter();
    }

private:
    void text(const QRectF &place, int flags, const QString &words, const QFont &f,
              const QColor &colour)
    {
        m_p.setFont(f);
        m_p.setPen(colour);
        const QString shown =
            QFontMetricsF(f).elidedText(words, Qt::ElideRight, place.width() + 0.5);
        m_p.drawText(place, flags, shown);
    }

    // Text in its largest size from pixels down to three less that fits, else cut short.
    void fitted(const QRectF &place, int flags, const QString &words, int pixels, bool bold,
                const QColor &colour)
    {
        int size = pixels;
        while (size > pixels - 3 &&
               QFontMetricsF(font(size, bold)).horizontalAdvance(words) > place.width())
            --size;
        text(place, flags, words, font(size, bold), colour);
    }

    void flag(const QString &team, const QRectF &place)
    {
        if (team.isEmpty())
            return;
        auto cached = m_flags.find(team);
        if (cached == m_flags.end())
            cached = m_flags.insert(team, QImage(m_paths.flag(team)));
        if (cached->isNull())
            return;
        m_p.drawImage(place, *cached);
        m_p.setPen(QPen(QColor(0, 0, 0, 70), 0.6));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(place);
    }

    void paintHeader()
    {
        const QRectF band(kMargin, kMargin, kWidth - 2 * kMargin, kHeaderHeight);
        m_p.fillRect(band, kPitch);
        for (qreal x = band.left(); x < band.right(); x += 80)
            m_p.fillRect(
                QRectF(x, band.top(), std::min<qreal>(40, band.right() - x), band.height()),
                kPitchStripe);
        m_p.fillRect(QRectF(band.left(), band.bottom() - 6, band.width(), 6), kBanner);
        text(QRectF(band.left() + 24, band.top() + 8, 330, 56), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("EURO 2004"), font(48, true, true), kGold);
        const QRectF portugal(band.left() + 330, band.top() + 20, 170, 34);
        m_p.fillRect(portugal, kBanner);
        text(portugal, Qt::AlignCenter, QStringLiteral("PORTUGAL"), font(22, true), kCream);
        text(QRectF(band.left() + 26, band.top() + 60, 700, 22), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("The fan's tournament \u00b7 kick-offs in ") + m_options.zoneLabel,
             font(16), kCream);

        const QRectF champion(band.right() - 430, band.top() + 12, 410, 62);
        text(QRectF(champion.left(), champion.top(), champion.width(), 20),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("CHAMPION"), font(14, true), kGold);
        if (m_snapshot.champion.isEmpty()) {
            text(QRectF(champion.left(), champion.top() + 22, champion.width(), 36),
                 Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("still to be decided"),
                 font(24, false, true), kCream);
        } else {
            const QFont name = font(32, true);
            const qreal width = QFontMetricsF(name).horizontalAdvance(m_snapshot.champion);
            const QRectF place(champion.right() - width, champion.top() + 22, width, 38);
            text(place.adjusted(-4, 0, 4, 0), Qt::AlignRight | Qt::AlignVCenter,
                 m_snapshot.champion, name, kCream);
            flag(m_snapshot.champion, QRectF(place.left() - 62, place.top() + 5, 48, 29));
        }
    }

    void paintGroup(int group, const QRectF &box)
    {
        m_p.fillRect(box, kPanel);
        m_p.setPen(QPen(kPitch, 1.5));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(box);
        const QRectF bar(box.left(), box.top(), box.width(), kBarHeight);
        m_p.fillRect(bar, kBanner);
        text(bar.adjusted(14, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("GROUP ") + Catalogue::groupLetters().at(group).toUpper(),
             font(20, true), kCream);

        QList<SnapshotMatch> matches;
        for (const SnapshotMatch &match : m_snapshot.matches) {
            if (match.stage == Stage::Group && match.group == group)
                matches.append(match);
        }
        std::stable_sort(matches.begin(), matches.end(),
                         [](const SnapshotMatch &a, const SnapshotMatch &b) {
                             return sortKey(a.fixture.kickoff) < sortKey(b.fixture.kickoff);
                         });
        const qreal x = box.left();
        qreal y = bar.bottom() + 10;
        for (const SnapshotMatch &match : matches) {
            const LocalKickoff kickoff = localKickoff(match.fixture.kickoff, m_options.timeShift);
            text(QRectF(x + 10, y, 84, 16), Qt::AlignLeft | Qt::AlignVCenter, kickoff.day,
                 font(12, true), kInk);
            text(QRectF(x + 10, y + 16, 84, 16), Qt::AlignLeft | Qt::AlignVCenter, kickoff.time,
                 font(12), kMuted);
            fitted(QRectF(x + 92, y, 108, 22), Qt::AlignRight | Qt::AlignVCenter, match.home, 14,
                   true, kInk);
            flag(match.home, QRectF(x + 205, y + 3, 27, 17));
            scoreBox(QRectF(x + 237, y, 60, 22), match.score, match.isPlayed());
            flag(match.away, QRectF(x + 302, y + 3, 27, 17));
            fitted(QRectF(x + 335, y, box.width() - 341, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   match.away, 14, true, kInk);
            text(QRectF(x + 92, y + 23, box.width() - 98, 13), Qt::AlignCenter,
                 Venues::of(match.fixture.stadium).text(), font(10), kMuted);
            y += kFixturePitch;
        }

        paintStandings(group, QRectF(x, y + 4, box.width(), box.bottom() - y - 4));
    }

    void scoreBox(const QRectF &place, const ScorePair &score, bool played)
    {
        m_p.setPen(QPen(kPitch, 1));
        m_p.setBrush(Qt::white);
        m_p.drawRoundedRect(place, 3, 3);
        if (played) {
            text(place, Qt::AlignCenter,
                 score.home + QStringLiteral(" ") + kDash + QStringLiteral(" ") + score.away,
                 font(15, true), kInk);
        } else {
            text(place, Qt::AlignCenter, QStringLiteral("  ") + kDash + QStringLiteral("  "),
                 font(15), kMuted);
        }
    }

    void paintStandings(int group, const QRectF &area)
    {
        const GroupTable &table = m_snapshot.tables[std::size_t(group)];
        struct Column
        {
            const char *caption;
            qreal x;
        };
        const Column columns[] = {
            {"PLY", 230}, {"GF", 272}, {"GA", 314}, {"DIF", 356}, {"PTS", 398}};
        const qreal x = area.left();
        qreal y = area.top();
        m_p.setPen(QPen(kPitch, 1));
        m_p.drawLine(QPointF(x + 10, y), QPointF(area.right() - 10, y));
        text(QRectF(x + 12, y + 2, 200, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Standings"), font(13, true), kPitch);
        for (const Column &column : columns) {
            text(QRectF(x + column.x, y + 2, 44, 20), Qt::AlignCenter,
                 QString::fromLatin1(column.caption), font(11, true), kMuted);
        }
        y += 22;
        // The first two go through once every match of the group is in.
        const bool decided = table.playedCount == 12;
        for (int place = 0; place < 4 && place < table.teams.size(); ++place) {
            const TeamStanding &team = table.atPlace(place);
            const QRectF row(x + 6, y, area.width() - 12, kStandingsPitch - 2);
            if (decided && place < 2)
                m_p.fillRect(row, kGoingThrough);
            text(QRectF(x + 12, y, 16, kStandingsPitch - 2), Qt::AlignCenter,
                 QString::number(place + 1), font(12, true), kMuted);
            flag(team.team, QRectF(x + 34, y + 5, 26, 16));
            fitted(QRectF(x + 68, y, 160, kStandingsPitch - 2), Qt::AlignLeft | Qt::AlignVCenter,
                   team.team, 14, true, kInk);
            const int values[] = {team.played, team.goalsFor, team.goalsAgainst, team.difference(),
                                  team.points};
            for (int c = 0; c < 5; ++c) {
                text(QRectF(x + columns[c].x, y, 44, kStandingsPitch - 2), Qt::AlignCenter,
                     QString::number(values[c]), font(c == 4 ? 15 : 13, c == 4), kInk);
            }
            y += kStandingsPitch;
        }
    }

    void paintBracket(const QRectF &area)
    {
        m_p.fillRect(area, kPanel);
        m_p.setPen(QPen(kPitch, 1.5));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(area);
        const QRectF bar(area.left(), area.top(), area.width(), kBarHeight);
        m_p.fillRect(bar, kBanner);
        text(bar.adjusted(14, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("KNOCKOUT STAGE"), font(20, true), kCream);

        const QList<SnapshotMatch> quarters = m_snapshot.stageMatches(Stage::QuarterFinals);
        const QList<SnapshotMatch> semis = m_snapshot.stageMatches(Stage::SemiFinals);
        const QList<SnapshotMatch> finals = m_snapshot.stageMatches(Stage::Final);
        if (quarters.size() != 4 || semis.size() != 2 || finals.size() != 1)
            return;

        constexpr qreal kColumnGap = 18;
        const qreal inner = area.width() - 24 - 2 * kColumnGap;
        const qreal quarterWidth = inner * 0.35;
        const qreal semiWidth = inner * 0.33;
        const qreal finalWidth = inner - quarterWidth - semiWidth;
        const qreal quarterX = area.left() + 12;
        const qreal semiX = quarterX + quarterWidth + kColumnGap;
        const qreal finalX = semiX + semiWidth + kColumnGap;
        const qreal top = bar.bottom() + 14;
        const qreal slot = (area.bottom() - 12 - top) / 4;

        // Semi-final 1 is the winners of quarter-finals 1 and 3, so those stand together.
        const int quarterOrder[] = {0, 2, 1, 3};
        QList<QRectF> quarterBoxes(4);
        for (int row = 0; row < 4; ++row) {
            const qreal centre = top + slot * (row + 0.5);
            quarterBoxes[quarterOrder[row]] =
                QRectF(quarterX, centre - kKnockoutBoxHeight / 2, quarterWidth, kKnockoutBoxHeight);
        }
        QList<QRectF> semiBoxes;
        for (int k = 0; k < 2; ++k) {
            const qreal centre = top + slot * (2 * k + 1);
            semiBoxes.append(
                QRectF(semiX, centre - kKnockoutBoxHeight / 2, semiWidth, kKnockoutBoxHeight));
        }
        const QRectF finalBox(finalX, top + 2 * slot - kKnockoutBoxHeight / 2 - 60, finalWidth,
                              kKnockoutBoxHeight);

        m_p.setPen(QPen(kPitch, 2));
        for (int k = 0; k < 2; ++k) {
            connect(quarterBoxes.at(k), semiBoxes.at(k));
            connect(quarterBoxes.at(k + 2), semiBoxes.at(k));
            connect(semiBoxes.at(k), finalBox);
        }
        for (int k = 0; k < 4; ++k)
            knockoutBox(quarterBoxes.at(k), quarters.at(k));
        for (int k = 0; k < 2; ++k)
            knockoutBox(semiBoxes.at(k), semis.at(k));
        knockoutBox(finalBox, finals.first());
        paintChampion(QRectF(finalX, finalBox.bottom() + 30, finalWidth, 110));
    }

    void connect(const QRectF &from, const QRectF &to)
    {
        const QPointF start(from.right(), from.center().y());
        const QPointF end(to.left(), to.center().y());
        const qreal middle = (start.x() + end.x()) / 2;
        m_p.setPen(QPen(kPitch, 2));
        m_p.drawLine(start, QPointF(middle, start.y()));
        m_p.drawLine(QPointF(middle, start.y()), QPointF(middle, end.y()));
        m_p.drawLine(QPointF(middle, end.y()), end);
    }

    void knockoutBox(const QRectF &box, const SnapshotMatch &match)
    {
        m_p.setPen(QPen(kPitch, 1.5));
        m_p.setBrush(Qt::white);
        m_p.drawRect(box);
        const QRectF strip(box.left(), box.top(), box.width(), 18);
        m_p.fillRect(strip, kPitch);
        text(strip.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, match.round,
             font(11, true), kGold);

        const KnockoutDecision decision =
            match.sidesDecided() ? KnockoutBracket::decide({match.home, match.away}, match.score)
                                 : KnockoutDecision();
        const bool played = match.isPlayed() && match.sidesDecided();
        const auto side = [&](qreal y, const QString &team, bool decided, const QString &score) {
            const QRectF row(box.left() + 1, y, box.width() - 2, 24);
            if (decision.decided && decision.winner == team)
                m_p.fillRect(row, kGoingThrough);
            qreal nameX = box.left() + 7;
            const QRectF name(nameX + (decided ? 29 : 0), y,
                              box.right() - nameX - 30 - (decided ? 29 : 0), 24);
            if (decided) {
                flag(team, QRectF(nameX, y + 5, 24, 14));
                fitted(name, Qt::AlignLeft | Qt::AlignVCenter, team, 14, true, kInk);
            } else {
                text(name, Qt::AlignLeft | Qt::AlignVCenter, team, font(12, false, true), kMuted);
            }
            text(QRectF(box.right() - 30, y, 24, 24), Qt::AlignRight | Qt::AlignVCenter,
                 played ? score : QString(), font(15, true), kInk);
        };
        side(strip.bottom() + 2, match.home, match.homeDecided, match.score.home);
        side(strip.bottom() + 26, match.away, match.awayDecided, match.score.away);
        const LocalKickoff kickoff = localKickoff(match.fixture.kickoff, m_options.timeShift);
        text(QRectF(box.left() + 6, box.bottom() - 30, box.width() - 12, 14), Qt::AlignCenter,
             kickoff.day + QStringLiteral(", ") + kickoff.time, font(11, true), kInk);
        fitted(QRectF(box.left() + 4, box.bottom() - 16, box.width() - 8, 13), Qt::AlignCenter,
               Venues::of(match.fixture.stadium).text(), 10, false, kMuted);
    }

    void paintChampion(const QRectF &box)
    {
        m_p.setPen(QPen(kGold, 3));
        m_p.setBrush(kBanner);
        m_p.drawRoundedRect(box, 6, 6);
        text(QRectF(box.left(), box.top() + 8, box.width(), 20), Qt::AlignCenter,
             QStringLiteral("CHAMPION"), font(14, true), kGold);
        if (m_snapshot.champion.isEmpty()) {
            text(QRectF(box.left() + 6, box.top() + 40, box.width() - 12, 40), Qt::AlignCenter,
                 QStringLiteral("still to be decided"), font(16, false, true), kCream);
            return;
        }
        flag(m_snapshot.champion, QRectF(box.center().x() - 24, box.top() + 34, 48, 29));
        text(QRectF(box.left() + 6, box.top() + 68, box.width() - 12, 34), Qt::AlignCenter,
             m_snapshot.champion, font(22, true), kCream);
    }

    void paintFooter()
    {
        const QString made = QLocale::c().toString(m_options.madeOn, QStringLiteral("d MMMM yyyy"));
        text(QRectF(kMargin, kHeight - kMargin - 18, kWidth - 2 * kMargin, 18),
             Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Kick-offs in %1. A knockout score includes extra time and any "
                            "penalty shoot-out, as typed.")
                 .arg(m_options.zoneLabel),
             font(11), kMuted);
        text(QRectF(kMargin, kHeight - kMargin - 18, kWidth - 2 * kMargin, 18),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Calvento 2004 \u00b7 ") + made,
             font(11), kMuted);
    }

    QPainter &m_p;
    const TournamentSnapshot &m_snapshot;
    const WallChartOptions &m_options;
    const AppPaths &m_paths;
    QHash<QString, QImage> m_flags;
};

} // namespace

QPageSize WallChart::pageSize(Paper paper)
{
    return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::A3);
}

void WallChart::paint(QPainter &painter, const QRectF &target, const TournamentSnapshot &snapshot,
                      const WallChartOptions &options, const AppPaths &paths)
{
    painter.save();
    const qreal scale = std::min(target.width() / kWidth, target.height() / kHeight);
    painter.translate(target.center().x() - kWidth * scale / 2,
                      target.center().y() - kHeight * scale / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Page(painter, snapshot, options, paths).paint();
    painter.restore();
}

Result<QByteArray> WallChart::pdf(const TournamentSnapshot &snapshot,
                                  const WallChartOptions &options, const AppPaths &paths,
                                  Paper paper)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Calvento 2004"));
        writer.setTitle(QStringLiteral("Euro 2004 wall chart"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(pageSize(paper), QPageLayout::Landscape, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return Result<QByteArray>::failure(QStringLiteral("the PDF could not be started"));
        paint(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())), snapshot,
              options, paths);
        if (!painter.end())
            return Result<QByteArray>::failure(QStringLiteral("the PDF could not be finished"));
    }
    return Result<QByteArray>::success(std::move(bytes));
}

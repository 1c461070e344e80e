// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/StageControls.h"

#include "core/AppPaths.h"
#include "core/Clock.h"
#include "stages/ScoreBox.h"
#include "stages/StageArt.h"
#include "time/KickoffTime.h"
#include "time/clsRegionalSettings.h"
#include "ui/AppFonts.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"

#include <QLabel>
#include <QPixmap>

QColor StageControls::textColour()
{
    // Light text reads best on the dark green of the background.
    return {0xf4, 0xf1, 0xe6};
}

QColor StageControls::linkColour()
{
    return {0xff, 0xd8, 0x6b};
}

QColor StageControls::noticeColour()
{
    return {0xff, 0xb0, 0x8a};
}

QLabel *StageControls::textLabel(QWidget *parent, const QString &text, const QRect &place,
                                 const QFont &font, Qt::Alignment alignment, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLabel *StageControls::titlePanel(QWidget *parent, const QString &text, const QRect &place)
{
    QLabel *title = textLabel(parent, text, place, AppFonts::tahoma(20.25, true),
                              Qt::AlignLeft | Qt::AlignVCenter, QColor(0xff, 0xf6, 0xd5));
    title->setObjectName(QStringLiteral("title"));
    title->setAutoFillBackground(true);
    title->setIndent(10);
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, QColor(0x8c, 0x1d, 0x22));
    title->setPalette(palette);
    return title;
}

ScoreBox *StageControls::scoreBox(QWidget *parent, const QString &name, const QRect &place)
{
    auto *box = new ScoreBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(AppFonts::tahoma(kControlPoints));
    // Locked results must stay readable: the stage is complete, not the scores void.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xe4, 0xe8, 0xe4));
    box->setPalette(palette);
    return box;
}

PictureButton *StageControls::stadiumLink(QWidget *parent, const QString &name, const QRect &place,
                                          const QFont &font)
{
    auto *link = new PictureButton(QString(), parent);
    link->setObjectName(name);
    link->setText(QStringLiteral("Stadium"));
    link->setGeometry(place);
    QFont underlined = font;
    underlined.setUnderline(true);
    link->setFont(underlined);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, linkColour());
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(QStringLiteral("Stadium information"));
    return link;
}

PictureButton *StageControls::reportImage(QWidget *parent, const QString &name, const QPoint &at)
{
    auto *report = new PictureButton(QString(), parent);
    report->setObjectName(name);
    report->setPicture(StageArt::reportPicture());
    report->setGeometry(QRect(at, QSize(18, 22)));
    report->setCursor(SharedArt::pointer());
    report->setToolTip(QStringLiteral("Match Report"));
    return report;
}

PictureButton *StageControls::gameImage(QWidget *parent, const QString &name, const QPoint &at)
{
    auto *game = new PictureButton(QString(), parent);
    game->setObjectName(name);
    game->setPicture(StageArt::gamePicture());
    game->setGeometry(QRect(at, QSize(25, 21)));
    game->setCursor(SharedArt::pointer());
    game->setToolTip(QStringLiteral("Play this match"));
    game->hide();
    return game;
}

PictureButton *StageControls::closeImage(QWidget *parent)
{
    auto *close = new PictureButton(SharedArt::closeImage(), parent);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(576, 8, 19, 19);
    close->setBordered(true);
    close->setCursor(SharedArt::pointer());
    close->setToolTip(QStringLiteral("Close"));
    return close;
}

void StageControls::showFlag(QLabel *place, const QString &team)
{
    const QString path = team.isEmpty() ? QString() : AppPaths::current().flag(team);
    place->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
}

QString StageControls::kickoffText(const QString &stored, int shiftHours,
                                   const clsRegionalSettings &regional)
{
    QString dateSeparator = regional.DateSeparator();
    QString timeSeparator = regional.TimeSeparator();
    if (dateSeparator.isEmpty())
        dateSeparator = QStringLiteral("/");
    if (timeSeparator.isEmpty())
        timeSeparator = QStringLiteral(":");
    return KickoffTime::shifted(stored, shiftHours, Clock::today().year(), dateSeparator,
                                timeSeparator)
        .value_or(unreadKickoff());
}

QString StageControls::indexed(const char *name, int index)
{
    return QString::fromLatin1(name) + QString::number(index + 1);
}

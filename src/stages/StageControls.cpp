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
#include "ui/WindowFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>

QColor StageControls::textColour()
{
    // Light text reads best on the dark green of the background.
    return {0xf4, 0xf1, 0xe6};
}

QColor StageControls::pictureColour()
{
    return {0x17, 0x4d, 0x2c};
}

QColor StageControls::ringOnPicture()
{
    return WindowFrame::linkColour();
}

QColor StageControls::ringOnLight()
{
    return WindowFrame::frameColour();
}

QColor StageControls::noticeColour()
{
    return {0xff, 0xb0, 0x8a};
}

QLabel *StageControls::textLabel(QWidget *parent, const QString &text, const QRect &place,
                                 const QFont &font, Qt::Alignment alignment, const QColor &colour,
                                 const QColor &background)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    return label;
}

QLabel *StageControls::titlePanel(QWidget *parent, const QString &text, const QRect &place)
{
    QLabel *title = textLabel(parent, text, place, AppFonts::tahoma(20.25, true),
                              Qt::AlignLeft | Qt::AlignVCenter, QColor(0xff, 0xf6, 0xd5),
                              QColor(0x8c, 0x1d, 0x22));
    title->setObjectName(QStringLiteral("title"));
    title->setAutoFillBackground(true);
    title->setIndent(10);
    return title;
}

ScoreBox *StageControls::scoreBox(QWidget *parent, const QString &name, const QRect &place)
{
    auto *box = new ScoreBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(AppFonts::tahoma(kControlPoints));
    setLightControlColours(box);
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
    link->setFont(font);
    WindowFrame::makeLink(link);
    // Its ring is drawn over its own dark fill, wherever the link stands.
    QPalette palette = link->palette();
    palette.setColor(QPalette::Highlight, ringOnPicture());
    palette.setColor(QPalette::HighlightedText, WindowFrame::frameColour());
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

void StageControls::setLightControlColours(QWidget *control)
{
    const QColor text(0x14, 0x1e, 0x16);
    const QColor light(0xfb, 0xfb, 0xf8);
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, light);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Button, QColor(0xe8, 0xea, 0xe4));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Window, light);
        palette.setColor(group, QPalette::Highlight, ringOnLight());
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0xe8, 0xea, 0xe4));
    control->setPalette(palette);
    // The drop-down list is a window of its own: it takes nothing from the list's palette.
    if (auto *list = qobject_cast<QComboBox *>(control))
        list->view()->setPalette(palette);
}

void StageControls::setWindowColours(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::WindowText, textColour());
    palette.setColor(QPalette::Window, pictureColour());
    palette.setColor(QPalette::Highlight, ringOnPicture());
    palette.setColor(QPalette::HighlightedText, pictureColour());
    window->setPalette(palette);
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

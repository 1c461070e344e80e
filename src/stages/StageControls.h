// SPDX-License-Identifier: GPL-3.0-or-later
// The controls every stage window is made of, built alike so the group stage and the three
// knockout windows read as one set: light text on the dark background, score boxes that stay
// readable when locked, the stadium link and the report and game pictures. Every colour comes
// with the one it is read on, so a dark desktop palette never pairs ours with its own.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class PictureButton;
class QLabel;
class QWidget;
class ScoreBox;
struct Fixture;
class clsRegionalSettings;

class StageControls
{
public:
    static constexpr qreal kControlPoints = 8.25;
    static QColor textColour();
    // The dark green of the stage picture, which the labels drawn on it are read against.
    static QColor pictureColour();
    // Text that asks the user to act, such as a drawn knockout match.
    static QColor noticeColour();
    // The focus ring of the pictures on the stage picture, and of the light boxes and lists.
    static QColor ringOnPicture();
    static QColor ringOnLight();

    // A label on the stage picture, or on background where it stands on a panel of its own.
    static QLabel *textLabel(QWidget *parent, const QString &text, const QRect &place,
                             const QFont &font, Qt::Alignment alignment,
                             const QColor &colour = textColour(),
                             const QColor &background = pictureColour());
    // A stage title on its coloured panel.
    static QLabel *titlePanel(QWidget *parent, const QString &text, const QRect &place);
    static ScoreBox *scoreBox(QWidget *parent, const QString &name, const QRect &place);
    static PictureButton *stadiumLink(QWidget *parent, const QString &name, const QRect &place,
                                      const QFont &font);
    static PictureButton *reportImage(QWidget *parent, const QString &name, const QPoint &at);
    static PictureButton *gameImage(QWidget *parent, const QString &name, const QPoint &at);
    // Dark text on light for the stage list and the push buttons, with a focus ring to match.
    static void setLightControlColours(QWidget *control);
    // The window's own pictures ring their focus in a colour seen on the stage picture.
    static void setWindowColours(QWidget *window);

    // A flag that cannot be loaded (a placeholder pairing, a missing picture) leaves the place
    // empty rather than show another team's.
    static void showFlag(QLabel *place, const QString &team);

    // The stored kick-off moved onto the user's clock and written with the system's separators;
    // "Day/Hour" when it cannot be read.
    static QString kickoffText(const QString &stored, int shiftHours,
                               const clsRegionalSettings &regional);
    static QString unreadKickoff() { return QStringLiteral("Day/Hour"); }

    static QString indexed(const char *name, int index);
};

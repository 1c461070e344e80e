// SPDX-License-Identifier: GPL-3.0-or-later
// What every title-less and tool window of the program shares: its title, size, background and
// outline, its place on the screen, its close picture, the task-bar hints and the frame colour;
// and what a fan's hands expect of any window: it takes the keyboard focus when it opens or
// comes to the front, Escape does what its close picture does, a drag on its background moves
// it, and a screen reader announces it as a window with its title.
#pragma once

#include "ui/PictureButton.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

class WindowFrame : public QObject
{
    Q_OBJECT

public:
    // The dark blue a window without its picture is painted in, and the outline of the
    // program's panels.
    static QColor frameColour() { return QColor(0x1d, 0x3f, 0x73); }
    // Every link of the program: this text on the frame colour, whatever lies behind it.
    static QColor linkColour() { return QColor(0xff, 0xd8, 0x4a); }
    // Underlines the widget's font and gives it the link's colour pair, its background filled.
    static void makeLink(QWidget *widget);

    enum class Placement {
        Centred, // on the screen; the director may move it beside the window it opens over
        Own,     // the window or the director places it
    };

    struct Setup
    {
        Setup(const QString &title, const QSize &size, const QImage &background = QImage(),
              const QString &regionFile = QString())
            : title(title)
            , size(size)
            , background(background)
            , regionFile(regionFile)
        {
        }

        QString title;
        QSize size;
        // Drawn behind the controls; without one, the frame colour.
        QImage background;
        // The outline file of the background's shape under the App path ("FormShapefr.shp");
        // empty for a rectangular window.
        QString regionFile;
        Placement placement = Placement::Centred;
        bool offTaskbar = true;
        // Off for the main window: Escape there would end the program.
        bool escapeCloses = true;
        // Off for the link banner, which never takes the focus from the window being used.
        bool takesFocus = true;
        bool draggable = true;
        // Off for a window that lives on the stack, as the main window does.
        bool deleteOnClose = true;
    };

    // Sets the window up as setup says and keeps watching it. Call in the window's constructor,
    // before its controls are made: the frame is the window's first child.
    static WindowFrame *attach(QWidget *window, const Setup &setup);
    // The frame of a window, or null.
    static WindowFrame *of(const QWidget *window);

    QWidget *window() const { return m_window; }
    const QImage &background() const { return m_background; }
    // The background, or the frame colour where there is none.
    void paintBackground(QPainter &painter) const;

    // The small close picture at place (19 x 19 at a title-less window's top right), named for a
    // screen reader after the window. Its click and Escape do the close action.
    PictureButton *addClosePicture(const QRect &place);
    PictureButton *closePicture() const { return m_close; }
    // What closing means for this window, where it is more than closing it (the stadium and
    // its map close as a pair).
    void setCloseAction(std::function<void()> action);

    // Puts window on the screen's centre, unless that hides most of opener: then beside it, on
    // the side where both can be seen best within the screen.
    static void placeBeside(QWidget *window, const QWidget *opener);
    // The same for what lies on the screen at inSight (a window and what hangs under it), hiding
    // as little as it can of the other windows shown as well.
    static void placeBeside(QWidget *window, const QRect &inSight,
                            const QList<QRect> &alsoShown = {});
    static void centre(QWidget *window);

    // The close action, or closing the window.
    void closeWindow();

Q_SIGNALS:
    // The window moved on the screen: dragged, moved by the system, or placed.
    void moved(const QPoint &delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowFrame(QWidget *window, const Setup &setup);
    void takeFocus();

    QWidget *m_window;
    QImage m_background;
    Setup m_setup;
    QPointer<PictureButton> m_close;
    std::function<void()> m_closeAction;
    // A drag the window moves itself, where the system offers no move: the press's offset.
    bool m_dragging = false;
    QPoint m_dragOffset;
};

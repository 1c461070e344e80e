// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowFrame.h"

#include "core/AppPaths.h"
#include "ui/DesktopHints.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/clsTransForm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

// A plain QWidget is announced as a "filler"; a framed window is a window, named by its title.
QAccessibleInterface *frameAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isWindow() || !WindowFrame::of(widget))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The rectangle moved inside area as far as it fits.
QRect within(QRect rect, const QRect &area)
{
    if (area.isEmpty())
        return rect;
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

WindowFrame::WindowFrame(QWidget *window, const Setup &setup)
    : QObject(window)
    , m_window(window)
    , m_background(setup.background)
    , m_setup(setup)
{
    setObjectName(QStringLiteral("windowFrame"));
}

WindowFrame *WindowFrame::attach(QWidget *window, const Setup &setup)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(frameAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    auto *frame = new WindowFrame(window, setup);
    window->setAttribute(Qt::WA_DeleteOnClose, setup.deleteOnClose);
    window->setWindowTitle(setup.title);
    window->setWindowIcon(SharedArt::programIcon());
    if (setup.size.isValid())
        window->setFixedSize(setup.size);
    if (!setup.background.isNull() && !setup.regionFile.isEmpty()) {
        // Unshaped, the window still shows all it holds; the outline only saves a scan.
        static_cast<void>(clsTransForm::shapeFromFile(
            window, AppPaths::current().regionFile(setup.regionFile), setup.background));
    }
    if (setup.placement == Placement::Centred)
        centre(window);
    if (setup.offTaskbar)
        DesktopHints::keepOffTaskbar(window);
    window->installEventFilter(frame);
    return frame;
}

WindowFrame *WindowFrame::of(const QWidget *window)
{
    return window ? window->findChild<WindowFrame *>(QStringLiteral("windowFrame"),
                                                     Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void WindowFrame::makeLink(QWidget *widget)
{
    QFont font = widget->font();
    font.setUnderline(true);
    widget->setFont(font);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, linkColour());
    palette.setColor(QPalette::Window, frameColour());
    widget->setPalette(palette);
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void WindowFrame::paintBackground(QPainter &painter) const
{
    if (m_background.isNull())
        painter.fillRect(m_window->rect(), frameColour());
    else
        painter.drawImage(0, 0, m_background);
}

PictureButton *WindowFrame::addClosePicture(const QRect &place)
{
    auto *close = new PictureButton(SharedArt::closeImage(), m_window);
    close->setObjectName(QStringLiteral("close"));
    close->setToolTip(QStringLiteral("Close"));
    const QString title = m_window->windowTitle().trimmed();
    close->setAccessibleName(title.isEmpty() ? QStringLiteral("Close")
                                             : QStringLiteral("Close %1").arg(title));
    close->setGeometry(place);
    close->setBordered(true);
    close->setCursor(SharedArt::pointer());
    m_close = close;
    connect(close, &PictureButton::clicked, this, &WindowFrame::closeWindow);
    return close;
}

void WindowFrame::setCloseAction(std::function<void()> action)
{
    m_closeAction = std::move(action);
}

void WindowFrame::closeWindow()
{
    if (m_closeAction)
        m_closeAction();
    else
        m_window->close();
}

void WindowFrame::centre(QWidget *window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    QRect place(QPoint(), window->frameGeometry().size());
    place.moveCenter(area.center());
    window->move(within(place, area).topLeft());
}

void WindowFrame::placeBeside(QWidget *window, const QWidget *opener)
{
    if (!opener || opener == window || !opener->isVisible()) {
        centre(window);
        return;
    }
    placeBeside(window, opener->frameGeometry());
}

void WindowFrame::placeBeside(QWidget *window, const QRect &inSight, const QList<QRect> &alsoShown)
{
    centre(window);
    if (inSight.isEmpty())
        return;
    const QRect area = availableArea(window);
    const QRect other = inSight;
    QRect centred = window->frameGeometry();
    // Hiding the window it opens over counts twice what hiding any other does.
    const auto hidden = [&other, &alsoShown](const QRect &place) {
        qint64 cost = 2 * overlap(place, other);
        for (const QRect &shown : alsoShown)
            cost += overlap(place, shown);
        return cost;
    };
    // A window that leaves most of the others in sight keeps the centre.
    if (hidden(centred) * 2 <= qint64(other.width()) * other.height())
        return;
    const QSize size = centred.size();
    const std::array<QRect, 4> candidates = {
        QRect(QPoint(other.right() + 1, other.top()), size),
        QRect(QPoint(other.left() - size.width(), other.top()), size),
        QRect(QPoint(other.left(), other.bottom() + 1), size),
        QRect(QPoint(other.left(), other.top() - size.height()), size),
    };
    QRect best = centred;
    qint64 bestCost = hidden(centred);
    for (const QRect &candidate : candidates) {
        const QRect placed = within(candidate, area);
        const qint64 cost = hidden(placed);
        if (cost < bestCost) {
            best = placed;
            bestCost = cost;
        }
    }
    window->move(best.topLeft());
}

void WindowFrame::takeFocus()
{
    if (!m_window->isVisible())
        return;
    m_window->raise();
    m_window->activateWindow();
    if (m_window->focusWidget())
        return;
    // The first control in Tab order, as a dialog starts.
    for (QWidget *next = m_window->nextInFocusChain(); next && next != m_window;
         next = next->nextInFocusChain()) {
        if (next->window() == m_window && next->isVisibleTo(m_window) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

bool WindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Once shown: a window shown by the program is not activated by every window manager,
        // and none is without one.
        if (m_setup.takesFocus)
            QTimer::singleShot(0, this, &WindowFrame::takeFocus);
        break;
    case QEvent::KeyPress: {
        // Reaches the window only when the control with the focus left the key alone.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_setup.escapeCloses && key->key() == Qt::Key_Escape &&
            key->modifiers() == Qt::NoModifier) {
            closeWindow();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        // A press that no control took: on the background, a label or a picture.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_setup.draggable || mouse->button() != Qt::LeftButton)
            break;
        if (clsTransForm::DragForm(m_window, 1))
            return true;
        // No system move (no window manager, or a platform without one): the window follows.
        m_dragging = true;
        m_dragOffset = mouse->globalPosition().toPoint() - m_window->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragging && (mouse->buttons() & Qt::LeftButton)) {
            m_window->move(mouse->globalPosition().toPoint() - m_dragOffset);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            return true;
        }
        break;
    case QEvent::Move: {
        const auto *move = static_cast<QMoveEvent *>(event);
        const QPoint delta = move->pos() - move->oldPos();
        if (!delta.isNull())
            Q_EMIT moved(delta);
        break;
    }
    default:
        break;
    }
    return false;
}

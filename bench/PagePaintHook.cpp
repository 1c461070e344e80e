// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) by bench_webwindow into the web window's program: once the page of the
// view named "browser" has loaded, the next paint inside the view writes the monotonic clock's
// reading, in nanoseconds, to the file CALVENTO_BENCH_PAINT_FILE. Chromium's own processes
// inherit the preload and are left alone.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QWidget>

#include <ctime>

namespace {

qint64 monotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class PagePaint : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || m_done)
            return QObject::eventFilter(watched, event);
        if (!m_view && event->type() == QEvent::Show &&
            widget->objectName() == QLatin1String("browser")) {
            m_view = widget;
            connect(widget, SIGNAL(loadFinished(bool)), this, SLOT(loaded(bool)));
        }
        if (m_loaded && event->type() == QEvent::Paint && m_view &&
            (widget == m_view || m_view->isAncestorOf(widget))) {
            const qint64 now = monotonicNanos();
            m_done = true;
            QFile file(qEnvironmentVariable("CALVENTO_BENCH_PAINT_FILE"));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray::number(now));
        }
        return QObject::eventFilter(watched, event);
    }

private Q_SLOTS:
    void loaded(bool ok)
    {
        if (!ok || !m_view)
            return;
        m_loaded = true;
        m_view->update();
    }

private:
    QPointer<QWidget> m_view;
    bool m_loaded = false;
    bool m_done = false;
};

void install()
{
    if (!QCoreApplication::applicationFilePath().endsWith(QLatin1String("/calvento-web")))
        return;
    QCoreApplication::instance()->installEventFilter(new PagePaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

#include "PagePaintHook.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clsTransForm.h"

#include "ui/DesktopHints.h"
#include "ui/RegionFile.h"

#include <QFileInfo>
#include <QWidget>
#include <QWindow>

namespace {

const QString transFormSource = QStringLiteral("TransForm");

} // namespace

QString clsTransForm::loadErrorSource()
{
    return QStringLiteral("calvento.cDIBSectionRegion");
}

Status clsTransForm::fail(quint32 number, const QString &source, const QString &description)
{
    m_lastError = {number, source, description};
    return Status::failure(source + QStringLiteral(": ") + description);
}

Status clsTransForm::ShapeMe(QWidget *target, QRgb transparentColour, bool load,
                             const QString &fileName, const QImage &background)
{
    m_lastError = {};
    m_runs.clear();
    m_region = {};
    if (!target) {
        return fail(ErrorNotShapeable, transFormSource,
                    QStringLiteral("Must pass in the name of a Form, PictureBox, CommandButton, "
                                   "CheckBox or OptionButton.  TransForm ShapeMe method failed."));
    }
    m_width = target->width();
    m_height = target->height();
    const QSize area(m_width, m_height);

    if (!fileName.isEmpty() && load) {
        Result<QRegion> loaded = RegionFile::load(fileName, area);
        if (!loaded) {
            target->clearMask();
            const bool readable = QFileInfo(fileName).isReadable();
            return fail(readable ? ErrorInvalidData : ErrorFileAccess, loadErrorSource(),
                        loaded.error());
        }
        m_region = loaded.takeValue();
    } else {
        // An outline from a window not yet sized, or from a picture that is all transparent
        // colour, would hide the window and, saved, would hide every later one too.
        if (area.isEmpty()) {
            target->clearMask();
            return fail(ErrorInvalidData, transFormSource,
                        QStringLiteral("The window has no size to take an outline from."));
        }
        m_runs = RegionScan::findRuns(background, transparentColour, area);
        m_region = RegionScan::outline(area, m_runs);
        if (m_region.isEmpty()) {
            target->clearMask();
            return fail(ErrorInvalidData, transFormSource,
                        QStringLiteral("The background picture is transparent all over."));
        }
    }

    // Handed over before saving: a folder that cannot be written costs only the file.
    target->setMask(m_region);
    target->update();

    if (!fileName.isEmpty() && !load)
        return saveRegionDataToFile(fileName);
    return Status::success();
}

Status clsTransForm::saveRegionDataToFile(const QString &fileName)
{
    const QByteArray data = RegionFile::encode(m_region);
    if (data.size() <= 0) {
        return fail(ErrorNoRegionSize, transFormSource,
                    QStringLiteral("Unable to determine size of region in SaveRegionDataToFile"));
    }
    if (data.size() != qsizetype(RegionFile::HeaderSize) +
                           qsizetype(m_region.rectCount()) * RegionFile::RectangleSize) {
        return fail(ErrorNoRegionData, transFormSource,
                    QStringLiteral("Unable to get region data in SaveRegionDataToFile"));
    }
    const Status saved = RegionFile::save(fileName, m_region);
    if (!saved)
        return fail(ErrorFileAccess, transFormSource, saved.error());
    return Status::success();
}

Status clsTransForm::shapeFromFile(QWidget *target, const QString &fileName,
                                   const QImage &background)
{
    clsTransForm shaper;
    const bool exists = !fileName.isEmpty() && QFileInfo::exists(fileName);
    return shaper.ShapeMe(target, qRgb(0, 0, 0), exists, fileName, background);
}

void clsTransForm::setAlwaysOnTop(QWidget *window, bool on)
{
    if (!window)
        return;
    window = window->window();
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // Changing the flags may re-create the native window; put it back where it was.
    const QPoint position = window->pos();
    const QSize size = window->size();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->resize(size);
    window->move(position);
    // A change of stacking makes a new native window when it is next shown, without the hints
    // set on the old one: they are set again, before the showing and after it.
    DesktopHints::reapply(window);
    if (visible) {
        window->show();
        DesktopHints::reapply(window);
        window->raise();
        window->activateWindow();
    }
}

bool clsTransForm::DragForm(QWidget *window, int button)
{
    if (!window || button != 1)
        return false;
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWindow *handle = window->window()->windowHandle();
    return handle && handle->startSystemMove();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/TournamentExport.h"

#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "exchange/FootballTxtWriter.h"
#include "exchange/ICalendarWriter.h"
#include "exchange/KickoffZone.h"

TournamentExport::TournamentExport(TournamentStorage storage, AppSettings settings)
    : m_storage(std::move(storage))
    , m_settings(settings)
{
}

Result<TournamentSnapshot> TournamentExport::snapshot() const
{
    return TournamentSnapshot::read(m_storage, m_settings);
}

WallChartOptions TournamentExport::wallChartOptions() const
{
    return {KickoffZone::shiftHours(m_settings), KickoffZone::label(m_settings), Clock::today()};
}

Status TournamentExport::writeResults(const QString &path) const
{
    const Result<TournamentSnapshot> read = snapshot();
    if (!read)
        return write(path, Result<QByteArray>::failure(read.error()));
    return write(path,
                 Result<QByteArray>::success(FootballTxtWriter::write(read.value()).toUtf8()));
}

Status TournamentExport::writeCalendar(const QString &path) const
{
    const Result<TournamentSnapshot> read = snapshot();
    if (!read)
        return write(path, Result<QByteArray>::failure(read.error()));
    return write(path, Result<QByteArray>::success(
                           ICalendarWriter::write(read.value(), Clock::now().toUTC())));
}

Status TournamentExport::writeWallChart(const QString &path, WallChart::Paper paper) const
{
    const Result<TournamentSnapshot> read = snapshot();
    if (!read)
        return write(path, Result<QByteArray>::failure(read.error()));
    return write(path, WallChart::pdf(read.value(), wallChartOptions(), paths(), paper));
}

Status TournamentExport::write(const QString &path, const Result<QByteArray> &bytes) const
{
    if (!bytes)
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, bytes.error()));
    if (const Status written = AtomicFile::write(path, bytes.value()); !written)
        return Status::failure(QStringLiteral("Cannot write %1: %2").arg(path, written.error()));
    return Status::success();
}

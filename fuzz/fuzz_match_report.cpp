// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes a downloaded report may hold: the reader must end, keep to 51 events, and the sheet
// built from it must name no path outside the App path.
#include "browse/Roster.h"
#include "core/HandOver.h"
#include "core/Windows1252.h"
#include "reports/MatchReport.h"
#include "reports/MatchReportSheet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        Windows1252::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const MatchReport report = MatchReport::parse(text);
    if (report.events.size() > MatchReport::kMaxEvents)
        std::abort();

    // The report's own text serves as a roster too, so lookups find someone now and then.
    static const AppPaths paths(QStringLiteral("/app"));
    const Roster roster = Roster::parse(text);
    const MatchReportHandOver fixture{QStringLiteral("Portugal"), QStringLiteral("Greece"),
                                      report.referee, QStringLiteral("Por-Gre-f.html")};
    const MatchReportSheet sheet = MatchReportSheet::build(fixture, report, roster, paths);
    for (const QString &path : {sheet.refereePhoto, sheet.stadiumAnimation}) {
        if (!path.isEmpty() && !path.startsWith(QStringLiteral("/app/")))
            std::abort();
    }
    if (sheet.homeScore < 0 || sheet.awayScore < 0 ||
        sheet.homeScore + sheet.awayScore > 2 * MatchReport::kMaxEvents)
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/ReportOpener.h"

#include "core/HandOver.h"

#include <QFileInfo>

QString ReportOpener::downloadAddress()
{
    return QStringLiteral("http://www.brindlenet.example/euro2004/reports");
}

QString ReportOpener::missingReportMessage()
{
    return QStringLiteral("You don\u00b4t have info for this match\n Download it from ") +
           downloadAddress();
}

bool ReportOpener::prepare(MatchReportHandOver &members, const QString &home, const QString &away,
                           const QString &stadium, Stage stage, const AppPaths &paths)
{
    members.teamaso1 = home;
    members.teamaso2 = away;
    members.stad1 = stadium;
    members.match = AppPaths::reportFileName(home, away, stage);
    // An unsafe name resolves to no path at all, which reads as a missing report.
    const QString path = paths.report(home, away, stage);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

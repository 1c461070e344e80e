// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces the fan's results with those of a Football.TXT file, as if every score had been typed:
// the group files are written and the completion check runs, then each knockout round is saved
// through the bracket rules with the sides they decide, so files, keys, winners and champion are
// what the windows would have left. Nothing changes until the whole file has been read and found
// to be this tournament; then the results before are written as a Football.TXT backup in the
// user's data folder. A step that fails puts back the exact files and keys there were, so the
// tournament is the old one or the new one, never a mix.
//
// Whether the program runs meanwhile is the caller's business (RunningLock): its windows would
// write their boxes back over the import.
#pragma once

#include "core/AppSettings.h"
#include "core/Result.h"
#include "core/TournamentStorage.h"
#include "exchange/FootballTxtMatcher.h"
#include "exchange/TournamentScores.h"

#include <QString>
#include <QStringList>

class ResultsImport
{
public:
    explicit ResultsImport(TournamentStorage storage = TournamentStorage(),
                           AppSettings settings = AppSettings());

    struct Done
    {
        QString backupPath; // the results before, as Football.TXT
        int listed = 0;     // matches the file gave
        QString champion;   // empty when the file crowns nobody
    };
    Result<Done> run(const QString &path) const;

    // The scores the file stands for; an error names the file, the line and the reason.
    Result<TournamentScores> read(const QString &path) const;

    // The scores, typed in as a fan would and saved by the same rules; the failed steps' errors.
    QStringList apply(const TournamentScores &scores) const;

    // Any score typed, which an import from the program asks about before replacing it.
    Result<bool> hasTypedResults() const;

    // <the user's data folder>/backups
    QString backupFolder() const;

private:
    Result<FootballTxtMatcher::Matched> readMatched(const QString &path) const;
    Result<QString> writeBackup() const;

    TournamentStorage m_storage;
    AppSettings m_settings;
};

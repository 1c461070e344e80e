// SPDX-License-Identifier: GPL-3.0-or-later
// QSaveFile::commit() syncs the new file's bytes, then renames it over the old one; the rename
// itself lives in the folder, and until the folder is synced a power cut can still bring back
// the old file. Saves that tell the user "saved" sync the folder too.
#pragma once

#include <QString>

class FolderSync
{
public:
    // Syncs the folder holding filePath. Best effort, as Qt's own sync of the file: the file is
    // already complete and in place, so a folder that cannot be synced is no failed save.
    static void syncFolderOf(const QString &filePath);
};

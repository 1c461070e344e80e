// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>

namespace art {

// Each writes its pictures under the repository root; false when a file could not be written.
// Skins and animation frames go to a work folder for make_art.sh to finish.
bool makeWindowArt(const QDir &root, const QDir &skins);
bool makeIconArt(const QDir &root);
bool makeWebArt(const QDir &root, const QDir &frames);
bool makeDialogArt(const QDir &root);

} // namespace art

// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the source tree (the shipped content, the program's art) for the tests. The tree's
// place is compiled into one file only, so every other test object is the same in any clone and
// the compiler cache serves it to the next one.
#pragma once

#include <QString>
#include <QStringView>

namespace SourceTree {

// The source tree's folder followed by relative, which starts with a slash.
QString path(QStringView relative = {});

} // namespace SourceTree

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceTree.h"

QString SourceTree::path(QStringView relative)
{
    QString path = QStringLiteral(CALVENTO_SOURCE_DIR);
    return path.append(relative);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccentRowDelegate.h"

#include <QAbstractItemView>
#include <QFontMetrics>

namespace {

// The tallest capitals the roster's code page holds, with marks above and a ring.
const QString kAccentedCapitals = QStringLiteral("\u00c0\u00c1\u00c2\u00c3\u00c4\u00c5\u00c9\u00ca"
                                                 "\u00d6\u00d8\u00dc\u00dd\u0160\u017d\u0178");

} // namespace

int AccentRowDelegate::rowHeight(const QFont &font)
{
    const QFontMetrics metrics(font);
    const int rise =
        qMax(0, -metrics.tightBoundingRect(kAccentedCapitals).top() - metrics.ascent());
    return metrics.height() + 2 * rise;
}

void AccentRowDelegate::install(QAbstractItemView *view)
{
    view->setItemDelegate(new AccentRowDelegate(view));
}

QSize AccentRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), rowHeight(option.font)));
    return size;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of a list tall enough for the accents on capital letters. A row is as high as the font's
// line, but the caron of "Š" or the ring of "Å" rises above the font's ascent: in Tahoma at 8.25
// points the line is 11 pixels and "Šimunic" reads "Simunic". The row grows by that rise above
// and below, so the centred text keeps its whole accent.
#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

class AccentRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row height that shows the accented capitals of the font whole.
    static int rowHeight(const QFont &font);
    // Gives the view's rows that height; the delegate belongs to the view.
    static void install(QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

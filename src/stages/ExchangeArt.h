// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's pictures for taking the tournament out and bringing results in, drawn like the
// stage windows' own small pictures.
#pragma once

#include <QPixmap>

class ExchangeArt
{
public:
    static constexpr int kSize = 24;

    // A sheet with an arrow leaving it: export the results, the calendar or the wall chart.
    static QPixmap exportPicture();
    // A printer with its page: print the wall chart.
    static QPixmap printPicture();
    // A sheet with an arrow coming in: import results.
    static QPixmap importPicture();
};

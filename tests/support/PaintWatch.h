// SPDX-License-Identifier: GPL-3.0-or-later
// Notes which windows have painted since the last reset: the benchmarks stop their clocks at a
// window's first paint.
#pragma once

#include <QObject>
#include <QSet>

class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reset() { m_painted.clear(); }
    bool painted(QObject *window) const { return m_painted.contains(window); }

private:
    QSet<QObject *> m_painted;
};

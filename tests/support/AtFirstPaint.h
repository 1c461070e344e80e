// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a check once, at the first paint of the widget it watches: what the window shows then is
// what the user sees first.
#pragma once

#include <QObject>

#include <functional>

class AtFirstPaint : public QObject
{
public:
    explicit AtFirstPaint(std::function<void()> check);
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool ran() const { return m_ran; }

private:
    std::function<void()> m_check;
    bool m_ran = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusHalo.h"

#include <QApplication>
#include <QPainter>

namespace {

// The ring's width and the gap between it and the control.
constexpr int kRing = 2;
constexpr int kGap = 1;

} // namespace

FocusHalo::FocusHalo(QWidget *parent, const QColor &colour)
    : QWidget(parent)
    , m_colour(colour)
{
    setObjectName(QStringLiteral("focusHalo"));
    // Clicks and drags go to what lies under it, as if it were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusHalo::watch(QWidget *control)
{
    m_controls.append(control);
    if (control->hasFocus())
        follow(control);
}

void FocusHalo::follow(QWidget *focused)
{
    // A drop-down list's edit field has the focus for its list.
    QWidget *control = nullptr;
    for (QWidget *w = focused; w && !control; w = w->parentWidget()) {
        if (m_controls.contains(w))
            control = w;
    }
    m_around = control;
    if (!control || control->parentWidget() != parentWidget()) {
        hide();
        return;
    }
    const int out = kRing + kGap;
    setGeometry(control->geometry().adjusted(-out, -out, out, out));
    stackUnder(control);
    show();
    update();
}

void FocusHalo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    const QRect all = rect();
    painter.drawRect(all.x(), all.y(), all.width(), kRing);
    painter.drawRect(all.x(), all.bottom() + 1 - kRing, all.width(), kRing);
    painter.drawRect(all.x(), all.y(), kRing, all.height());
    painter.drawRect(all.right() + 1 - kRing, all.y(), kRing, all.height());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/SectionButton.h"

#include "browse/PanelColours.h"
#include "ui/AppFonts.h"
#include "ui/SharedArt.h"
#include "ui/WindowFrame.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor kEdge(0xa0, 0x62, 0x1c);

} // namespace

SectionButton::SectionButton(const QString &label, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setFont(AppFonts::tahoma(8.25, true));
    setCursor(SharedArt::pointer());
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, closedText());
    palette.setColor(QPalette::Button, closedFill());
    palette.setColor(QPalette::HighlightedText, openText());
    palette.setColor(QPalette::Highlight, openFill());
    setPalette(palette);
}

QColor SectionButton::openText()
{
    return PanelColours::selectedText();
}

QColor SectionButton::openFill()
{
    return PanelColours::selection();
}

QColor SectionButton::closedText()
{
    return QColor(0x20, 0x16, 0x0c);
}

QColor SectionButton::closedFill()
{
    return QColor(0xff, 0xf1, 0xdc);
}

QSize SectionButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + 12, metrics.height() + 6);
}

void SectionButton::keyPressEvent(QKeyEvent *event)
{
    // A push button takes Return only in a dialog; here it is how a section opens.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void SectionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool open = isChecked();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(open ? openFill() : kEdge, 1));
    painter.setBrush(isDown() ? closedFill().darker(110) : open ? openFill() : closedFill());
    painter.drawRoundedRect(box, 4, 4);
    if (hasFocus()) {
        // Dark blue round the button, against the light panel it stands on, open or closed.
        painter.setPen(QPen(WindowFrame::frameColour(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
    painter.setPen(open ? openText() : closedText());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

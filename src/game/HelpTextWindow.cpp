// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpTextWindow.h"

#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "game/HelpTextFile.h"
#include "ui/AppFonts.h"
#include "ui/FocusHalo.h"
#include "ui/WindowFrame.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kPanelEdge(0xc8, 0x8a, 0x3c);
const QColor kInk(0x20, 0x16, 0x0c);
const QRect kPanel(96, 80, 393, 217);

} // namespace

HelpTextWindow::HelpTextWindow(const HelpTextHandOver &members, const QImage &background,
                               QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    AppFonts::install();
    setObjectName(QStringLiteral("HelpTextWindow"));
    // A window a screen reader can name even when no title was handed over.
    const QString title =
        members.title.trimmed().isEmpty() ? QStringLiteral("Calvento Help") : members.title;
    m_frame = WindowFrame::attach(
        this, {title, QSize(499, 300), background, QStringLiteral("FormShapefr.shp")});
    // The focus ring of the close picture, seen on the picture's dark red and green.
    QPalette own = palette();
    own.setColor(QPalette::Highlight, WindowFrame::linkColour());
    own.setColor(QPalette::HighlightedText, WindowFrame::frameColour());
    setPalette(own);

    m_heading = new QLabel(members.title, this);
    m_heading->setObjectName(QStringLiteral("heading"));
    // Inside the picture's title panel, clear of the close picture.
    m_heading->setGeometry(204, 14, 262, 44);
    m_heading->setFont(AppFonts::tahoma(15.75, true));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setWordWrap(true);
    QPalette headingPalette = m_heading->palette();
    headingPalette.setColor(QPalette::WindowText, Qt::white);
    headingPalette.setColor(QPalette::Window, WindowFrame::frameColour());
    m_heading->setPalette(headingPalette);

    const Result<QString> text = HelpTextFile::read(AppPaths::current().helpText(members.text));
    if (text)
        m_text = text.value();

    m_textBox = new QTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("text"));
    m_textBox->setAccessibleName(title + QStringLiteral(" text"));
    m_textBox->setGeometry(112, 88, 361, 201);
    m_textBox->setFont(AppFonts::tahoma(8.25));
    m_textBox->setFrameShape(QFrame::NoFrame);
    m_textBox->setReadOnly(true);
    // Read-only, yet Tab still reaches it, so the keyboard can scroll it; Tab leaves it.
    m_textBox->setTabChangesFocus(true);
    m_textBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollBar *scroll = m_textBox->verticalScrollBar();
    scroll->setAccessibleName(QStringLiteral("Scroll the ") + m_textBox->accessibleName());
    // The panel's oranges, not a dark desktop's grey, in the light panel.
    QPalette scrollPalette = scroll->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        scrollPalette.setColor(role, kLightOrange);
    scrollPalette.setColor(QPalette::Button, kPanelEdge);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        scrollPalette.setColor(role, kInk);
    scroll->setPalette(scrollPalette);
    m_textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBox->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    QPalette boxPalette = m_textBox->palette();
    boxPalette.setColor(QPalette::Base, kLightOrange);
    boxPalette.setColor(QPalette::Text, kInk);
    boxPalette.setColor(QPalette::Window, kLightOrange);
    boxPalette.setColor(QPalette::WindowText, kInk);
    boxPalette.setColor(QPalette::Highlight, WindowFrame::frameColour());
    boxPalette.setColor(QPalette::HighlightedText, Qt::white);
    m_textBox->setPalette(boxPalette);
    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_textBox->setPlainText(shown);

    // The frame's blue on the light panel, around the text while it has the focus.
    (new FocusHalo(this, WindowFrame::frameColour()))->watch(m_textBox);

    PictureButton *close = m_frame->addClosePicture(QRect(472, 8, 19, 19));
    // The text first, as a fan reads; the close picture after it.
    setTabOrder(m_textBox, close);
}

QString HelpTextWindow::heading() const
{
    return m_heading->text();
}

void HelpTextWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPanelEdge, 1));
    painter.setBrush(kLightOrange);
    painter.drawRoundedRect(QRectF(kPanel).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

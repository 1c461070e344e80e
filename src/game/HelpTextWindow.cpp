// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpTextWindow.h"

#include "core/AppPaths.h"
#include "core/HandOver.h"
#include "game/HelpTextFile.h"
#include "ui/AppFonts.h"
#include "ui/DesktopHints.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/clsTransForm.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTextEdit>

namespace {

const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QRect kPanel(96, 80, 393, 217);

} // namespace

HelpTextWindow::HelpTextWindow(const HelpTextHandOver &members, const QImage &background,
                               QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_background(background)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HelpTextWindow"));
    setWindowTitle(members.title);
    setWindowIcon(SharedArt::programIcon());
    setFixedSize(499, 300);

    if (!m_background.isNull()) {
        const QString regionFile =
            AppPaths::current().regionFile(QStringLiteral("FormShapefr.shp"));
        clsTransForm shaper;
        // Unshaped, the window still shows its text; the outline is only kept to save a scan.
        static_cast<void>(shaper.ShapeMe(this, qRgb(0, 0, 0), QFileInfo::exists(regionFile),
                                         regionFile, m_background));
    }

    m_heading = new QLabel(members.title, this);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setGeometry(136, 40, 289, 33);
    m_heading->setFont(AppFonts::tahoma(15.75, true));
    // Top-aligned so the heading stays inside the picture's title panel.
    m_heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette headingPalette = m_heading->palette();
    headingPalette.setColor(QPalette::WindowText, Qt::white);
    m_heading->setPalette(headingPalette);

    const Result<QString> text = HelpTextFile::read(AppPaths::current().helpText(members.text));
    if (text)
        m_text = text.value();

    m_textBox = new QTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("text"));
    m_textBox->setGeometry(112, 88, 361, 201);
    m_textBox->setFont(AppFonts::tahoma(8.25));
    m_textBox->setFrameShape(QFrame::NoFrame);
    m_textBox->setReadOnly(true);
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBox->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    QPalette boxPalette = m_textBox->palette();
    boxPalette.setColor(QPalette::Base, kLightOrange);
    boxPalette.setColor(QPalette::Text, QColor(0x20, 0x16, 0x0c));
    m_textBox->setPalette(boxPalette);
    QString shown = m_text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_textBox->setPlainText(shown);

    auto *close = new PictureButton(SharedArt::closeImage(), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(472, 8, 19, 19);
    close->setBordered(true);
    close->setCursor(SharedArt::pointer());
    connect(close, &PictureButton::clicked, this, &QWidget::close);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    DesktopHints::keepOffTaskbar(this);
}

QString HelpTextWindow::heading() const
{
    return m_heading->text();
}

void HelpTextWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), QColor(0x1d, 0x3f, 0x73));
    else
        painter.drawImage(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc8, 0x8a, 0x3c), 1));
    painter.setBrush(kLightOrange);
    painter.drawRoundedRect(QRectF(kPanel).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/RefereesWindow.h"

#include "browse/EntrySelector.h"
#include "browse/PanelColours.h"
#include "browse/ReferenceText.h"
#include "browse/TeamText.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "ui/AppFonts.h"
#include "ui/PhotoCrossFade.h"
#include "ui/WindowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

using namespace std::chrono_literals;

namespace {

const QRect kTextPanel(96, 80, 233, 209);
const QColor kLightGrey(0xe4, 0xe4, 0xe4);
const QColor kPanelEdge(0x80, 0x80, 0x80);
const QColor kDarkText(0x20, 0x20, 0x20);

} // namespace

RefereesWindow::RefereesWindow(const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    AppFonts::install();
    setObjectName(QStringLiteral("RefereesWindow"));
    m_frame = WindowFrame::attach(this, {QStringLiteral("Referees"), QSize(500, 301), background,
                                         QStringLiteral("FormShapefr.shp")});

    m_selector = EntrySelector::create(this, QStringLiteral("Select Referee"),
                                       QRect(288, 8, 177, 21), Catalogue::referees(),
                                       [this](const QString &name) { pickReferee(name); });
    EntrySelector::addCaption(m_selector, QStringLiteral("Select Referee"));
    m_frame->addClosePicture(QRect(472, 8, 19, 19));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("refereeTitle"));
    // Centred on the title panel; from x 144 a name stood left of the panel's middle.
    m_title->setGeometry(EntrySelector::kPanelLeft + 6, 36,
                         EntrySelector::kPanelRight - EntrySelector::kPanelLeft - 12, 26);
    m_title->setFont(AppFonts::tahoma(14.25, true));
    m_title->setAlignment(Qt::AlignCenter);
    PanelColours::setOnPicture(m_title);

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("refereeText"));
    m_text->setAccessibleName(QStringLiteral("About the referee"));
    m_text->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll about the referee"));
    m_text->setGeometry(112, 84, 201, 197);
    m_text->setFont(AppFonts::tahoma(8.25, true));
    m_text->setReadOnly(true);
    m_text->setTabChangesFocus(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    PanelColours::setPair(m_text, kDarkText, kLightGrey);

    m_photo = new PhotoCrossFade(20ms, QSize(153, 204), this);
    m_photo->setObjectName(QStringLiteral("refereePhoto"));
    m_photo->setAccessibleName(QStringLiteral("Photo of the referee"));
    m_photo->move(336, 83);

    m_selector->setCurrentIndex(0);
    pickReferee(m_selector->itemText(0));
}

QString RefereesWindow::refereeTitle() const
{
    return m_title->text();
}

QString RefereesWindow::refereeText() const
{
    return m_text->toPlainText();
}

// A name that names no folder (or leaves it) finds no files: the title still changes and the
// photo fades to an empty frame.
void RefereesWindow::pickReferee(const QString &name)
{
    const AppPaths &paths = AppPaths::current();
    m_title->setText(name);
    const QString photo = paths.refereeFile(name, QStringLiteral("photo.jpg"));
    m_photo->fadeTo(photo.isEmpty() ? QImage() : QImage(photo));
    const std::optional<QStringList> lines =
        TeamText::readLines(paths.refereeFile(name, QStringLiteral("texto.txt")));
    QString text = lines ? TeamText::eachOnNewLine(*lines) : QString();
    // The box breaks lines at "\n" alone.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(text);
}

void RefereesWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPanelEdge, 3));
    painter.setBrush(kLightGrey);
    painter.drawRoundedRect(QRectF(kTextPanel).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
}

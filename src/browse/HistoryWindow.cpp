// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/HistoryWindow.h"

#include "browse/EntrySelector.h"
#include "browse/PanelColours.h"
#include "browse/ReferenceText.h"
#include "browse/TeamText.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "ui/AppFonts.h"
#include "ui/WindowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QRect kResults(72, 224, 417, 73);
const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kPanelEdge(0xc8, 0x8a, 0x3c);
const QColor kDarkText(0x20, 0x16, 0x0c);

QTextEdit *addTextBox(QWidget *parent, const QString &name, const QString &spoken,
                      const QRect &place, bool bold)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(spoken);
    box->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the ") + spoken.toLower());
    box->setGeometry(place);
    box->setFont(AppFonts::tahoma(8.25, bold));
    box->setReadOnly(true);
    // Tab goes on to the next control, as in any read-only box.
    box->setTabChangesFocus(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    return box;
}

// The files keep CR LF; the boxes break lines at "\n" alone.
void setText(QTextEdit *box, QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box->setPlainText(text);
}

} // namespace

HistoryWindow::HistoryWindow(const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    AppFonts::install();
    setObjectName(QStringLiteral("HistoryWindow"));
    m_frame = WindowFrame::attach(this, {QStringLiteral("Past Euro Cups"), QSize(499, 301),
                                         background, QStringLiteral("FormShapefr.shp")});

    m_selector = EntrySelector::create(this, QStringLiteral("Select a Year"),
                                       QRect(288, 8, 177, 21), Catalogue::pastTournaments(),
                                       [this](const QString &edition) { pickEdition(edition); });
    m_selector->setEditText(QStringLiteral("Europe"));

    EntrySelector::addCaption(m_selector, QStringLiteral("Select a Year"));

    m_frame->addClosePicture(QRect(472, 8, 19, 19));

    m_title = new QLabel(QStringLiteral("Euro"), this);
    m_title->setObjectName(QStringLiteral("editionTitle"));
    m_title->setGeometry(136, 35, 353, 33);
    m_title->setFont(AppFonts::tahoma(15.75, true));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PanelColours::setOnPicture(m_title);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("editionPicture"));
    m_picture->setAccessibleName(QStringLiteral("Picture of the tournament"));
    m_picture->setGeometry(320, 88, 169, 129);
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::Box);
    PanelColours::setOnPicture(m_picture, kPanelEdge);

    m_story = addTextBox(this, QStringLiteral("storyText"),
                         QStringLiteral("Story of the tournament"), QRect(88, 80, 217, 145), true);
    PanelColours::setOnPicture(m_story);
    m_story->viewport()->setAutoFillBackground(false);

    // Inside the painted rounded outline, clear of its corners.
    m_results = addTextBox(this, QStringLiteral("resultsText"),
                           QStringLiteral("Results of the final tournament"),
                           kResults.adjusted(6, 3, -3, -3), true);
    PanelColours::setPair(m_results, kDarkText, kLightOrange);

    m_selector->setCurrentIndex(0);
    pickEdition(m_selector->itemText(0));
}

QString HistoryWindow::editionTitle() const
{
    return m_title->text();
}

QString HistoryWindow::storyText() const
{
    return m_story->toPlainText();
}

QString HistoryWindow::resultsText() const
{
    return m_results->toPlainText();
}

// Each file on its own: a missing one leaves its element empty and the others still show.
void HistoryWindow::pickEdition(const QString &edition)
{
    const AppPaths &paths = AppPaths::current();
    m_title->setText(edition);
    const QString picture = paths.historyFile(edition, QStringLiteral("p.jpg"));
    m_picture->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    const std::optional<QStringList> story =
        TeamText::readLines(paths.historyFile(edition, QStringLiteral("text.txt")));
    setText(m_story, story ? TeamText::joined(*story) : QString());
    const std::optional<QStringList> games =
        TeamText::readLines(paths.historyFile(edition, QStringLiteral("games.txt")));
    setText(m_results, games ? ReferenceText::eachFollowedByNewLine(*games) : QString());
}

void HistoryWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPanelEdge, 1));
    painter.setBrush(kLightOrange);
    painter.drawRoundedRect(QRectF(kResults).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

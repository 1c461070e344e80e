// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/MemorabiliaWindow.h"

#include "browse/EntrySelector.h"
#include "browse/PanelColours.h"
#include "browse/ReferenceText.h"
#include "browse/TeamText.h"
#include "core/AppPaths.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/WindowFrame.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const QSize kSize(651, 301);
// Within the window: a panel reaching past its edges had its frame and corners cut off flat.
const QRect kMoviePanel(349, 0, 302, 301);
const QColor kDarkGrey(0x40, 0x40, 0x40);
const QColor kDarkRed(0x80, 0x00, 0x00);
// The red and gold of the picture's own frame, which the panel's frame continues.
const QColor kFrameRed(0xbe, 0x1d, 0x2e);
const QColor kFrameGold(0xc5, 0xa8, 0x41);

QImage faceOf(const QImage &background)
{
    QImage face(kSize, QImage::Format_RGB32);
    face.fill(background.isNull() ? WindowFrame::frameColour() : QColor(Qt::black));
    QPainter painter(&face);
    painter.drawImage(0, 0, background);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!background.isNull()) {
        // Black is cut away by the outline: the panel's corners round off as the picture's do.
        painter.fillRect(QRect(kMoviePanel.left() + 1, 0, kMoviePanel.width(), kSize.height()),
                         Qt::black);
        painter.setPen(QPen(kFrameRed, 3));
        painter.setBrush(kDarkGrey);
        painter.drawRoundedRect(QRectF(kMoviePanel).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
        painter.setPen(QPen(kFrameGold, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(kMoviePanel).adjusted(3.5, 3.5, -3.5, -3.5), 8, 8);
    } else {
        painter.fillRect(kMoviePanel, kDarkGrey);
    }
    return face;
}

} // namespace

MemorabiliaWindow::MemorabiliaWindow(const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_face(faceOf(background))
{
    AppFonts::install();
    setObjectName(QStringLiteral("MemorabiliaWindow"));
    // Without the main window's picture there is no outline to cut.
    m_frame = WindowFrame::attach(
        this, {QStringLiteral("Euro 2004 Stuff"), kSize, m_face,
               background.isNull() ? QString() : QStringLiteral("FormShapest.shp")});

    m_selector = EntrySelector::create(this, QStringLiteral("Select stuff"),
                                       QRect(136, 40, 209, 27), ReferenceText::stuffEntries(),
                                       [this](const QString &entry) { pickItem(entry); });
    // The style sheet that drops the list below keeps the edit field and the list on their own
    // fonts: each is set.
    const QFont large = AppFonts::tahoma(12, true);
    m_selector->setFont(large);
    m_selector->lineEdit()->setFont(large);
    m_selector->view()->setFont(large);
    PanelColours::setPair(m_selector, kDarkRed, EntrySelector::background());
    m_selector->setCurrentIndex(-1);
    m_selector->setEditText(QStringLiteral("Official Match Ball"));

    auto *caption = new QLabel(QStringLiteral("Select stuff"), this);
    caption->setObjectName(QStringLiteral("selectCaption"));
    caption->setFont(AppFonts::tahoma(8.25, true));
    // From x 160 the caption fell in the picture's cut-away corner; it starts inside the tab.
    caption->setGeometry(204, 24, 141, 16);
    PanelColours::setOnPicture(caption);
    caption->setBuddy(m_selector);

    // Below the picture's top frame, on the title panel.
    m_frame->addClosePicture(QRect(325, 8, 19, 19));

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("itemText"));
    m_text->setAccessibleName(QStringLiteral("About the item"));
    m_text->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll about the item"));
    m_text->setGeometry(104, 80, 233, 217);
    m_text->setFont(AppFonts::tahoma(8.25, true));
    m_text->setReadOnly(true);
    m_text->setTabChangesFocus(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    PanelColours::setOnPicture(m_text);
    m_text->viewport()->setAutoFillBackground(false);

    m_movie = new AnimationPlayer(this);
    m_movie->setObjectName(QStringLiteral("itemMovie"));
    m_movie->setAccessibleName(QStringLiteral("Film of the item"));
    m_movie->setGeometry(352, 1, 297, 297);

    showItem(*ReferenceText::stuffKey(QStringLiteral("Official Match Ball")));
}

QString MemorabiliaWindow::itemText() const
{
    return m_text->toPlainText();
}

void MemorabiliaWindow::pickItem(const QString &entry)
{
    const std::optional<QString> key = ReferenceText::stuffKey(entry);
    if (!key)
        return;
    showItem(*key);
    m_movie->play();
    m_movie->setBackgroundColor(Qt::black);
}

// A missing movie or text leaves that element empty.
void MemorabiliaWindow::showItem(const QString &key)
{
    const AppPaths &paths = AppPaths::current();
    m_movie->load(paths.stuffFile(key + QStringLiteral(".swf")));
    const std::optional<QStringList> lines =
        TeamText::readLines(paths.stuffFile(key + QStringLiteral(".txt")));
    m_text->setPlainText(lines ? TeamText::joined(*lines) : QString());
}

void MemorabiliaWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
}

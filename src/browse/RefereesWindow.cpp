// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/RefereesWindow.h"

#include "browse/EntrySelector.h"
#include "browse/ReferenceText.h"
#include "browse/TeamText.h"
#include "core/AppPaths.h"
#include "core/Catalogue.h"
#include "ui/AppFonts.h"
#include "ui/DesktopHints.h"
#include "ui/PhotoCrossFade.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/clsTransForm.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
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
    , m_background(background)
{
    AppFonts::install();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RefereesWindow"));
    setWindowTitle(QStringLiteral("Referees"));
    setWindowIcon(SharedArt::programIcon());
    setFixedSize(500, 301);

    if (!m_background.isNull()) {
        // Unshaped, the window still shows its referee; the outline only saves a scan.
        static_cast<void>(clsTransForm::shapeFromFile(
            this, AppPaths::current().regionFile(QStringLiteral("FormShapefr.shp")), m_background));
    }

    m_selector = EntrySelector::create(this, QStringLiteral("Select Referee"),
                                       QRect(264, 8, 177, 21), Catalogue::referees(),
                                       [this](const QString &name) { pickReferee(name); });

    auto *caption = new QLabel(QStringLiteral("Select Referee"), this);
    caption->setObjectName(QStringLiteral("selectCaption"));
    caption->setFont(AppFonts::tahoma(8.25, true));
    caption->setGeometry(176, 11, 264 - 4 - 176, 16);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette white = caption->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(white);
    caption->setBuddy(m_selector);

    auto *close = new PictureButton(SharedArt::closeImage(), this);
    close->setObjectName(QStringLiteral("close"));
    close->setToolTip(QStringLiteral("Close"));
    close->setGeometry(472, 8, 19, 19);
    close->setBordered(true);
    close->setCursor(SharedArt::pointer());
    connect(close, &PictureButton::clicked, this, &QWidget::close);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("refereeTitle"));
    m_title->setGeometry(144, 40, 241, 33);
    m_title->setFont(AppFonts::tahoma(14.25, true));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setPalette(white);

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("refereeText"));
    m_text->setAccessibleName(QStringLiteral("About the referee"));
    m_text->setGeometry(112, 84, 201, 197);
    m_text->setFont(AppFonts::tahoma(8.25, true));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    QPalette panel = m_text->palette();
    panel.setColor(QPalette::Base, kLightGrey);
    panel.setColor(QPalette::Text, kDarkText);
    m_text->setPalette(panel);

    m_photo = new PhotoCrossFade(20ms, QSize(153, 204), this);
    m_photo->setObjectName(QStringLiteral("refereePhoto"));
    m_photo->setAccessibleName(QStringLiteral("Referee"));
    m_photo->move(336, 83);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    DesktopHints::keepOffTaskbar(this);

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
    if (m_background.isNull())
        painter.fillRect(rect(), QColor(0x1d, 0x3f, 0x73));
    else
        painter.drawImage(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPanelEdge, 3));
    painter.setBrush(kLightGrey);
    painter.drawRoundedRect(QRectF(kTextPanel).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
}

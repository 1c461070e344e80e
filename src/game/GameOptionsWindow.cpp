// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameOptionsWindow.h"

#include "ui/AppFonts.h"
#include "ui/FocusHalo.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SpokenComboName.h"
#include "ui/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

using List = GameOptionLists::List;

const QColor kLightGrey(0xe0, 0xe0, 0xe0);
const QColor kLightOrange(0xff, 0xdf, 0xb3);
const QColor kPanelEdge(0xc8, 0x8a, 0x3c);
// The labels and lists sit on a panel of the frame's colour, whatever picture is behind them.
const QRect kPanel(160, 74, 306, 180);
// The decorative picture, its right edge under the panel so no label stands on it.
const QPoint kPicture(48, 112);

QLabel *addLabel(QWidget *parent, const QString &text, QPoint place, const QFont &font,
                 const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Window, WindowFrame::frameColour());
    label->setPalette(palette);
    label->move(place);
    label->resize(label->sizeHint());
    return label;
}

} // namespace

GameOptionsWindow::GameOptionsWindow(const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    AppFonts::install();
    setObjectName(QStringLiteral("GameOptionsWindow"));
    m_frame = WindowFrame::attach(this, {QStringLiteral("Euro 2004 Game Options"), QSize(500, 302),
                                         background, QStringLiteral("FormShapefr.shp")});
    // The focus ring of the pictures and the box, seen on the picture and the panel.
    QPalette own = palette();
    own.setColor(QPalette::Highlight, WindowFrame::linkColour());
    own.setColor(QPalette::HighlightedText, WindowFrame::frameColour());
    setPalette(own);

    // In the picture's title panel, clear of the close picture.
    QLabel *title = addLabel(this, QStringLiteral("Euro 2004 Game Options"), QPoint(204, 14),
                             AppFonts::tahoma(15.75, true), Qt::white);
    title->setObjectName(QStringLiteral("title"));
    title->setGeometry(204, 14, 262, 44);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);

    m_picture = decorativePicture();

    // Headings are no links: plain bold, in the panel's light orange.
    const QFont headingFont = AppFonts::tahoma(8.25, true);
    const QFont labelFont = AppFonts::tahoma(9.75, true);
    addLabel(this, QStringLiteral("Video Options"), QPoint(168, 80), headingFont, kLightOrange);
    addLabel(this, QStringLiteral("Camera Options"), QPoint(328, 80), headingFont, kLightOrange);
    addLabel(this, QStringLiteral("Game Options"), QPoint(328, 144), headingFont, kLightOrange);

    struct Place
    {
        List list;
        QPoint topLeft;
        const char *name;
        const char *caption;
        QPoint captionPlace;
    };
    const Place places[] = {
        {List::Camera, {328, 112}, "camera", "Select Camera", {328, 96}},
        {List::Resolution, {168, 112}, "resolution", "Resolution", {168, 96}},
        {List::Detail, {168, 152}, "detail", "Detail", {168, 136}},
        {List::Level, {328, 176}, "difficulty", "Difficulty", {328, 160}},
        {List::Half, {328, 224}, "halfLength", "Half Time (minutes)", {328, 208}},
    };
    for (const Place &place : places) {
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1String(place.name));
        const QString caption = QLatin1String(place.caption);
        addLabel(this, caption, place.captionPlace, labelFont, Qt::white)->setBuddy(box);
        SpokenComboName::give(box, place.list == List::Camera ? QStringLiteral("Camera") : caption);
        box->setGeometry(QRect(place.topLeft, QSize(129, 21)));
        box->setFont(AppFonts::tahoma(8.25));
        box->setEditable(true);
        // Typed text stays in the box: only a pick from the list is an option.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->lineEdit()->installEventFilter(this);
        box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        QPalette palette = box->palette();
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(role, kLightGrey);
        for (QPalette::ColorRole role :
             {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(role, Qt::black);
        // The focus ring inside the grey box and the picked row of the open list.
        palette.setColor(QPalette::Highlight, WindowFrame::frameColour());
        palette.setColor(QPalette::HighlightedText, Qt::white);
        box->setPalette(palette);
        box->addItems(GameOptionLists::entries(place.list));
        m_lists.at(place.list) = box;
        const List list = place.list;
        connect(box, &QComboBox::activated, this, [this, list](int index) { picked(list, index); });
    }

    m_windowed = new QCheckBox(QStringLiteral("Windowed"), this);
    m_windowed->setObjectName(QStringLiteral("windowed"));
    m_windowed->setFont(labelFont);
    QPalette boxPalette = m_windowed->palette();
    boxPalette.setColor(QPalette::WindowText, Qt::white);
    boxPalette.setColor(QPalette::Window, WindowFrame::frameColour());
    boxPalette.setColor(QPalette::Base, kLightGrey);
    boxPalette.setColor(QPalette::Text, Qt::black);
    m_windowed->setPalette(boxPalette);
    // The caption sits just right of the box, where the label column expects it.
    m_windowed->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
    m_windowed->move(184, 184);
    m_windowed->resize(m_windowed->sizeHint());
    connect(m_windowed, &QCheckBox::clicked, this, [this](bool checked) {
        save(Setting::Windowed, checked ? QStringLiteral("1") : QStringLiteral("0"));
    });

    // Yellow on the panel's blue, around the list or the box with the focus.
    auto *halo = new FocusHalo(this, WindowFrame::linkColour());
    for (QComboBox *box : m_lists)
        halo->watch(box);
    halo->watch(m_windowed);

    PictureButton *close = m_frame->addClosePicture(QRect(472, 8, 19, 19));
    // Tab goes as a fan reads: down the video column, then down the other.
    setTabOrder(m_lists.at(List::Resolution), m_lists.at(List::Detail));
    setTabOrder(m_lists.at(List::Detail), m_windowed);
    setTabOrder(m_windowed, m_lists.at(List::Camera));
    setTabOrder(m_lists.at(List::Camera), m_lists.at(List::Level));
    setTabOrder(m_lists.at(List::Level), m_lists.at(List::Half));
    setTabOrder(m_lists.at(List::Half), close);

    for (int list = 0; list < GameOptionLists::kListCount; ++list)
        showStored(List(list));
    if (AppSettings().get(Setting::Windowed) == QLatin1String("1")) {
        m_windowed->setChecked(true);
        save(Setting::Windowed, QStringLiteral("1"));
    }
}

void GameOptionsWindow::showStored(List list)
{
    QComboBox *box = m_lists.at(list);
    const QString stored = AppSettings().get(GameOptionLists::setting(list));
    if (GameOptionLists::kept(list) == GameOptionLists::Kept::Text) {
        const int index = GameOptionLists::entries(list).indexOf(stored);
        box->setCurrentIndex(index);
        if (index < 0)
            box->setEditText(stored);
        return;
    }
    bool isNumber = false;
    const int position = stored.toInt(&isNumber);
    if (isNumber && position >= 0 && position < box->count()) {
        box->setCurrentIndex(position);
        // Showing a position is a pick of its own, which saves it again.
        picked(list, position);
    } else {
        box->setCurrentIndex(-1);
    }
}

void GameOptionsWindow::picked(List list, int index)
{
    if (index < 0 || index >= m_lists.at(list)->count())
        return;
    const QString value = GameOptionLists::kept(list) == GameOptionLists::Kept::Position
                              ? QString::number(index)
                              : m_lists.at(list)->itemText(index);
    save(GameOptionLists::setting(list), value);
}

void GameOptionsWindow::save(Setting setting, const QString &value)
{
    const Status saved = AppSettings().save(setting, value);
    // One box is enough: the opening alone saves up to four times.
    if (!saved && !m_saveFailureShown) {
        m_saveFailureShown = true;
        MessageBox::warning(this, saved.error());
    }
}

bool GameOptionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Return in a box would pick the entry matching the typed text; typing never picks.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GameOptionsWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_frame->paintBackground(painter);
    painter.drawPixmap(kPicture, m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPanelEdge, 1));
    painter.setBrush(WindowFrame::frameColour());
    painter.drawRoundedRect(QRectF(kPanel).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

QPixmap GameOptionsWindow::decorativePicture()
{
    Q_INIT_RESOURCE(game);
    return QPixmap(QStringLiteral(":/game/art/options-picture.png"));
}

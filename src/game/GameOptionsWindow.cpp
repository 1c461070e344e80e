// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameOptionsWindow.h"

#include "core/AppPaths.h"
#include "ui/AppFonts.h"
#include "ui/DesktopHints.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/clsTransForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

using List = GameOptionLists::List;

const QColor kLightGrey(0xe0, 0xe0, 0xe0);
const QColor kLightYellow(0xff, 0xff, 0x80);
const QColor kNavy(0x1d, 0x3f, 0x73);

QLabel *addLabel(QWidget *parent, const QString &text, QPoint place, const QFont &font,
                 const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(place);
    label->resize(label->sizeHint());
    return label;
}

QFont headingFont()
{
    QFont font = AppFonts::tahoma(8.25, true);
    font.setUnderline(true);
    return font;
}

} // namespace

GameOptionsWindow::GameOptionsWindow(const QImage &background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_background(background)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("GameOptionsWindow"));
    setWindowTitle(QStringLiteral("Euro 2004 Game Options"));
    setWindowIcon(SharedArt::programIcon());
    setFixedSize(500, 302);

    if (!m_background.isNull()) {
        const QString regionFile =
            AppPaths::current().regionFile(QStringLiteral("FormShapefr.shp"));
        clsTransForm shaper;
        // Unshaped, the options still work; the outline is only kept to save a scan.
        static_cast<void>(shaper.ShapeMe(this, qRgb(0, 0, 0), QFileInfo::exists(regionFile),
                                         regionFile, m_background));
    }

    QLabel *title = addLabel(this, QStringLiteral("Euro 2004 Game Options"), QPoint(144, 43),
                             AppFonts::tahoma(15.75, true), Qt::white);
    title->setObjectName(QStringLiteral("title"));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(48, 112, 136, 171);
    picture->setPixmap(decorativePicture());

    const QFont labelFont = AppFonts::tahoma(9.75, true);
    addLabel(this, QStringLiteral("Video Options"), QPoint(168, 80), headingFont(), kLightYellow);
    addLabel(this, QStringLiteral("Resolution"), QPoint(168, 96), labelFont, Qt::black);
    addLabel(this, QStringLiteral("Detail"), QPoint(168, 136), labelFont, Qt::black);
    addLabel(this, QStringLiteral("Camera Options"), QPoint(328, 80), headingFont(), kLightYellow);
    addLabel(this, QStringLiteral("Select Camera"), QPoint(328, 96), labelFont, Qt::black);
    addLabel(this, QStringLiteral("Game Options"), QPoint(328, 144), headingFont(), kLightYellow);
    addLabel(this, QStringLiteral("Difficulty"), QPoint(328, 160), labelFont, Qt::black);
    addLabel(this, QStringLiteral("Half Time (minutes)"), QPoint(328, 208), labelFont, Qt::black);

    struct Place
    {
        List list;
        QPoint topLeft;
        const char *name;
    };
    const Place places[] = {
        {List::Camera, {328, 112}, "camera"},   {List::Resolution, {168, 112}, "resolution"},
        {List::Detail, {168, 152}, "detail"},   {List::Level, {328, 176}, "difficulty"},
        {List::Half, {328, 224}, "halfLength"},
    };
    for (const Place &place : places) {
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1String(place.name));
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
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        box->setPalette(palette);
        box->addItems(GameOptionLists::entries(place.list));
        m_lists.at(place.list) = box;
        const List list = place.list;
        connect(box, &QComboBox::activated, this, [this, list](int index) { picked(list, index); });
    }

    m_windowed = new QCheckBox(QStringLiteral("Windowed"), this);
    m_windowed->setObjectName(QStringLiteral("windowed"));
    m_windowed->setFont(labelFont);
    // The caption sits just right of the box, where the label column expects it.
    m_windowed->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
    m_windowed->move(184, 184);
    m_windowed->resize(m_windowed->sizeHint());
    connect(m_windowed, &QCheckBox::clicked, this, [this](bool checked) {
        save(Setting::Windowed, checked ? QStringLiteral("1") : QStringLiteral("0"));
    });

    auto *close = new PictureButton(SharedArt::closeImage(), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(472, 8, 19, 19);
    close->setBordered(true);
    close->setCursor(SharedArt::pointer());
    close->setAccessibleName(QStringLiteral("Close"));
    connect(close, &PictureButton::clicked, this, &QWidget::close);

    for (int list = 0; list < GameOptionLists::kListCount; ++list)
        showStored(List(list));
    if (AppSettings().get(Setting::Windowed) == QLatin1String("1")) {
        m_windowed->setChecked(true);
        save(Setting::Windowed, QStringLiteral("1"));
    }

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    DesktopHints::keepOffTaskbar(this);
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
    if (m_background.isNull())
        painter.fillRect(rect(), kNavy);
    else
        painter.drawImage(0, 0, m_background);
}

QPixmap GameOptionsWindow::decorativePicture()
{
    Q_INIT_RESOURCE(game);
    return QPixmap(QStringLiteral(":/game/art/options-picture.png"));
}

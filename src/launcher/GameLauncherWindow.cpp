// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/GameLauncherWindow.h"

#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/HandOver.h"
#include "launcher/F12Watch.h"
#include "launcher/GameCommandLine.h"
#include "launcher/GameProcessFinder.h"
#include "launcher/GameSession.h"
#include "launcher/GameStart.h"
#include "launcher/RunningGame.h"
#include "ui/AppFonts.h"
#include "ui/FocusHalo.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/SpokenComboName.h"
#include "ui/WindowFrame.h"
#include "ui/clsTransForm.h"
#include "web/UrlOpener.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>

namespace {

const QSize kSize(305, 437);
const QColor kDarkGrey(0x40, 0x40, 0x40);
const QColor kLightOrange(0xff, 0xd8, 0xa8);
const QColor kGrass(0x2e, 0x7d, 0x32);
const QString kLoading = QStringLiteral("Loading ....");

QImage backgroundPicture()
{
    QImage image(kSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pitch seen from the stand: mown stripes under a darker top.
    const int stripes = 10;
    for (int i = 0; i < stripes; ++i) {
        const QColor grass = i % 2 == 0 ? QColor(0x2e, 0x7d, 0x32) : QColor(0x38, 0x8e, 0x3c);
        painter.fillRect(
            QRect(0, i * kSize.height() / stripes, kSize.width(), kSize.height() / stripes + 1),
            grass);
    }
    QLinearGradient shade(0, 0, 0, kSize.height());
    shade.setColorAt(0, QColor(0, 0, 0, 110));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillRect(image.rect(), shade);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(0, 206, kSize.width(), 206);
    painter.drawEllipse(QPoint(kSize.width() / 2, 206), 56, 56);
    painter.drawRect(QRect(60, kSize.height() - 48, kSize.width() - 120, 60));
    return image;
}

// The team, or which side it is while none is handed over: the two controls keep apart names.
QString sideName(const QString &team, const QString &side)
{
    return team.trimmed().isEmpty() ? QStringLiteral("the %1 side").arg(side) : team;
}

QPixmap startPicture()
{
    const QSize size(209, 49);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, QColor(0xff, 0xb3, 0x47));
    face.setColorAt(0.5, QColor(0xf5, 0x7c, 0x00));
    face.setColorAt(1, QColor(0xbf, 0x36, 0x0c));
    painter.setPen(QPen(QColor(0x5d, 0x1a, 0x00), 2));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 12, 12);

    // A ball on the left.
    const QPointF centre(30, size.height() / 2.0);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 15, 15);
    QPolygonF patch;
    for (int i = 0; i < 5; ++i) {
        const double angle = (-90 + i * 72) * M_PI / 180.0;
        patch << centre + QPointF(6 * std::cos(angle), 6 * std::sin(angle));
    }
    painter.setBrush(Qt::black);
    painter.drawPolygon(patch);

    QFont font = AppFonts::tahoma(14, true);
    painter.setFont(font);
    const QRect text(52, 0, size.width() - 60, size.height());
    painter.setPen(QColor(0x5d, 0x1a, 0x00));
    painter.drawText(text.translated(1, 1), Qt::AlignCenter, QStringLiteral("KICK OFF"));
    painter.setPen(Qt::white);
    painter.drawText(text, Qt::AlignCenter, QStringLiteral("KICK OFF"));
    return pixmap;
}

} // namespace

GameLauncherWindow::GameLauncherWindow(GameLauncherHandOver &fixture, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_fixture(fixture)
    , m_background(backgroundPicture())
{
    AppFonts::install();
    setObjectName(QStringLiteral("GameLauncherWindow"));
    // Above the other windows until the game starts, so the fixture stays in sight; set before
    // the frame keeps it off the task bar, as a change of stacking drops that hint.
    clsTransForm::setAlwaysOnTop(this, true);
    // It paints its own pitch under the system's title bar.
    WindowFrame::attach(this, {QStringLiteral("Euro 2004 Game by EA Sports"), kSize});
    // On the pitch: white text, and a yellow focus ring on the pitch and in the link's ground.
    QPalette own = palette();
    own.setColor(QPalette::Window, kGrass);
    own.setColor(QPalette::WindowText, Qt::white);
    own.setColor(QPalette::Base, Qt::white);
    own.setColor(QPalette::Text, Qt::black);
    own.setColor(QPalette::Highlight, WindowFrame::linkColour());
    own.setColor(QPalette::HighlightedText, WindowFrame::frameColour());
    setPalette(own);

    const QFont bold = AppFonts::tahoma(9.75, true);
    m_panels << QRect(48, 8, 217, 33);
    QLabel *stadium = addPanelLabel(QStringLiteral("Stadium : ") + m_fixture.WCStadium,
                                    QRect(72, 16, 169, 25), bold, Qt::AlignHCenter | Qt::AlignTop);
    stadium->setObjectName(QStringLiteral("stadium"));

    m_panels << QRect(8, 48, 129, 25) << QRect(168, 48, 129, 25);
    // The labels are a little wider than their panels; the window's edge trims the right one.
    QLabel *home =
        addPanelLabel(kLoading, QRect(0, 51, 129, 25), bold, Qt::AlignRight | Qt::AlignTop);
    home->setObjectName(QStringLiteral("homeTeam"));
    QLabel *away =
        addPanelLabel(kLoading, QRect(176, 51, 137, 25), bold, Qt::AlignLeft | Qt::AlignTop);
    away->setObjectName(QStringLiteral("awayTeam"));
    home->setText(m_fixture.WCEQUIPO1);
    away->setText(m_fixture.WCEQUIPO2);

    const auto addFlag = [this](const QRect &place, const QString &team, const char *name) {
        auto *flag = new QLabel(this);
        flag->setObjectName(QLatin1String(name));
        flag->setGeometry(place);
        flag->setFrameShape(QFrame::Box);
        flag->setLineWidth(1);
        flag->setScaledContents(true);
        if (!team.trimmed().isEmpty())
            flag->setAccessibleName(QStringLiteral("Flag of ") + team);
        // A missing flag leaves the frame empty.
        const QPixmap picture(AppPaths::current().flag(team));
        if (!picture.isNull())
            flag->setPixmap(picture);
        return flag;
    };
    m_homeFlag = addFlag(QRect(48, 80, 89, 49), m_fixture.WCEQUIPO1, "homeFlag");
    m_awayFlag = addFlag(QRect(168, 80, 89, 49), m_fixture.WCEQUIPO2, "awayFlag");

    m_homeSide = new QRadioButton(this);
    m_homeSide->setObjectName(QStringLiteral("homeSide"));
    m_homeSide->setGeometry(24, 88, 17, 17);
    m_homeSide->setAccessibleName(QStringLiteral("Play as ") +
                                  sideName(m_fixture.WCEQUIPO1, QStringLiteral("home")));
    m_homeSide->setToolTip(m_homeSide->accessibleName());
    m_homeSide->setChecked(true);
    m_awaySide = new QRadioButton(this);
    m_awaySide->setObjectName(QStringLiteral("awaySide"));
    m_awaySide->setGeometry(264, 88, 17, 17);
    m_awaySide->setAccessibleName(QStringLiteral("Play as ") +
                                  sideName(m_fixture.WCEQUIPO2, QStringLiteral("away")));
    m_awaySide->setToolTip(m_awaySide->accessibleName());

    m_homeKits = addKitList(QRect(8, 144, 129, 21), QStringLiteral("homeKit"), m_homeKit);
    m_awayKits = addKitList(QRect(168, 144, 129, 21), QStringLiteral("awayKit"), m_awayKit);
    // Yellow on the pitch, around the white list with the focus.
    auto *halo = new FocusHalo(this, WindowFrame::linkColour());
    halo->watch(m_homeKits);
    halo->watch(m_awayKits);

    m_start = new PictureButton(QString(), this);
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setPicture(startPicture());
    m_start->setGeometry(48, 176, 209, 49);
    m_start->setCursor(SharedArt::pointer());
    m_start->setAccessibleName(QStringLiteral("Start the match"));
    connect(m_start, &PictureButton::clicked, this, &GameLauncherWindow::startGame);
    // One game at a time for the whole program, whichever launcher started it.
    showStartAllowed(!RunningGame::instance().isRunning());
    connect(&RunningGame::instance(), &RunningGame::runningChanged, this,
            [this](bool running) { showStartAllowed(!running); });

    m_panels << QRect(24, 232, 257, 49) << QRect(24, 288, 257, 49) << QRect(24, 344, 257, 89);
    QLabel *f12 = addPanelLabel(QStringLiteral("To exit the match PRESS F12 during the game"),
                                QRect(32, 240, 241, 33), AppFonts::arial(9.75, true),
                                Qt::AlignHCenter | Qt::AlignTop);
    f12->setObjectName(QStringLiteral("f12Note"));
    f12->setWordWrap(true);
    QLabel *keyboard = addPanelLabel(
        QStringLiteral("If you are playing with keyboard press Escape before the kickoff to "
                       "select side"),
        QRect(32, 296, 241, 33), AppFonts::arial(9.75), Qt::AlignHCenter | Qt::AlignTop);
    keyboard->setWordWrap(true);
    QLabel *patches = addPanelLabel(
        QStringLiteral("Enhance your Euro 2004 gaming experience with our patches"),
        QRect(32, 352, 241, 41), AppFonts::arial(9.75, true), Qt::AlignHCenter | Qt::AlignTop);
    patches->setWordWrap(true);

    auto *link = new PictureButton(QString(), this);
    link->setObjectName(QStringLiteral("publisherLink"));
    link->setText(QStringLiteral("Click HERE to visit our website"));
    link->setFont(AppFonts::arial(9.75, true));
    WindowFrame::makeLink(link);
    link->setAlignment(Qt::AlignCenter);
    link->setGeometry(32, 400, 241, 17);
    link->setCursor(SharedArt::pointer());
    link->setAccessibleName(QStringLiteral("Visit our website for the game's patches"));
    link->setToolTip(AppSettings().get(Setting::Banner1));
    connect(link, &PictureButton::clicked, this, [] {
        QString address = AppSettings().get(Setting::Banner1);
        UrlOpener::open(address);
    });

    // The F12 watch lives exactly as long as the window.
    m_watch = new F12Watch({}, this);
    connect(m_watch, &F12Watch::pressed, this, &GameLauncherWindow::endGame);
    if (!m_watch->isActive())
        f12->setToolTip(QStringLiteral("F12 cannot be caught here: ") + m_watch->error() +
                        QStringLiteral("\nLeave the match from the game's own menu."));

    // Reading order: the sides, the kits, the start, the link.
    setTabOrder(m_homeSide, m_awaySide);
    setTabOrder(m_awaySide, m_homeKits);
    setTabOrder(m_homeKits, m_awayKits);
    setTabOrder(m_awayKits, m_start);
    setTabOrder(m_start, link);
}

GameLauncherWindow::~GameLauncherWindow() = default;

GameSession *GameLauncherWindow::session() const
{
    return m_session;
}

QLabel *GameLauncherWindow::addPanelLabel(const QString &text, const QRect &place,
                                          const QFont &font, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, this);
    label->setFont(font);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kDarkGrey);
    palette.setColor(QPalette::Window, kLightOrange);
    label->setPalette(palette);
    label->setGeometry(place);
    return label;
}

QComboBox *GameLauncherWindow::addKitList(const QRect &place, const QString &name, int &kit)
{
    auto *kits = new QComboBox(this);
    kits->setObjectName(name);
    SpokenComboName::give(kits, QStringLiteral("Kit of ") +
                                    (name == QLatin1String("homeKit")
                                         ? sideName(m_fixture.WCEQUIPO1, QStringLiteral("home"))
                                         : sideName(m_fixture.WCEQUIPO2, QStringLiteral("away"))));
    kits->setGeometry(place);
    kits->setFont(AppFonts::tahoma(8.25));
    kits->setEditable(true);
    kits->setInsertPolicy(QComboBox::NoInsert);
    kits->setCompleter(nullptr);
    kits->addItems({QStringLiteral("Home Kit"), QStringLiteral("Away Kit")});
    kits->setCurrentIndex(0);
    QPalette palette = kits->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        palette.setColor(role, Qt::white);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, Qt::black);
    // The focus ring inside the white box and the picked row of the open list.
    palette.setColor(QPalette::Highlight, WindowFrame::frameColour());
    palette.setColor(QPalette::HighlightedText, Qt::white);
    kits->setPalette(palette);
    // Typed text is no entry of the list: the game is told -1, as it expects.
    kits->lineEdit()->installEventFilter(this);
    connect(kits->lineEdit(), &QLineEdit::textEdited, this, [&kit] { kit = -1; });
    connect(kits, &QComboBox::activated, this, [&kit](int index) { kit = index; });
    return kits;
}

bool GameLauncherWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Return on a typed entry name would be taken as a pick of that entry.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GameLauncherWindow::showStartAllowed(bool allowed)
{
    m_start->setEnabled(allowed);
    const QString why =
        allowed ? QString()
                : QStringLiteral("A match is already running. End it with F12 or from the "
                                 "game's menu before starting another.");
    m_start->setToolTip(allowed ? QStringLiteral("Start the match") : why);
    m_start->setAccessibleDescription(why);
}

void GameLauncherWindow::startGame()
{
    if (RunningGame::instance().isRunning())
        return; // the picture is disabled; a queued press must not start a second game
    AppSettings settings;
    m_fixture.WCPath = settings.get(Setting::GamePath);
    const GameCommandLine commandLine(m_fixture,
                                      m_awaySide->isChecked() ? GameSide::Away : GameSide::Home,
                                      m_homeKit, m_awayKit, GameOptions::fromSettings(settings));
    const Result<GameStartPlan> plan = GameStart::fromSettings(settings).plan(commandLine);
    if (!plan) {
        MessageBox::warning(this, plan.error());
        return;
    }
    auto *session = new GameSession(this);
    const Status started = session->start(plan.value());
    if (!started) {
        delete session;
        MessageBox::warning(this, started.error());
        return;
    }
    m_started = session->origin();
    m_session = session;
    // The run outlives this launcher. The game's end by itself changes nothing else: the
    // launcher stays, not on top, and the music waits for the user.
    RunningGame::instance().adopt(session);
    Q_EMIT musicStopRequested();
    clsTransForm::setAlwaysOnTop(this, false);
}

void GameLauncherWindow::endGame()
{
    if (!m_started)
        return; // F12 before a start does nothing
    // The game this launcher started, never another prefix's or one begun before it.
    const std::optional<pid_t> game = GameProcessFinder().newestGame(m_started);
    if (!game)
        return; // F12 without that game running does nothing
    if (!GameProcessFinder::end(*game))
        return;
    if (AppSettings().get(Setting::Music) == QLatin1String("Enabled"))
        Q_EMIT musicResumeRequested();
    m_fixture.WCEQUIPO1.clear();
    close();
}

void GameLauncherWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kDarkGrey, 1));
    painter.setBrush(kLightOrange);
    for (const QRect &panel : std::as_const(m_panels))
        painter.drawRoundedRect(QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

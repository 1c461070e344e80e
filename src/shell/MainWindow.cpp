// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MainWindow.h"

#include "calendar/DaySearch.h"
#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/Clock.h"
#include "core/HandOver.h"
#include "game/WineRegistry.h"
#include "shell/AnimationSongPlayer.h"
#include "time/TimeShiftText.h"
#include "ui/AnimationPlayer.h"
#include "ui/AppFonts.h"
#include "ui/DesktopHints.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/ShellStyle.h"
#include "ui/WindowFrame.h"
#include "ui/clsTransForm.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextCharFormat>
#include <QTimer>

#include <functional>

static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace {

const QString kEnabled = QStringLiteral("Enabled");
const QString kDisabled = QStringLiteral("Disabled");
const QString kOriginalSkin = QStringLiteral("ORIGINAL");
const QString kRegionFile = QStringLiteral("FormShapefr.shp");

constexpr QSize kWindowSize(500, 301);
constexpr qreal kCaptionPoints = 8.25;
// The picture's panel behind the captions is dark; light text reads best on it.
const QColor kCaptionColour(0xf4, 0xf1, 0xe6);

// Widths are compared in twips (15 to a pixel), as the size rule is stated in them.
constexpr int kTwipsPerPixel = 15;
constexpr int kSizeRuleTwips = 5000;
constexpr int kMusicTimerMinWidth = 200;

QString art(const QString &name)
{
    return QStringLiteral(":/shell/art/") + name;
}

QLabel *captionLabel(QWidget *parent, const QString &text, const QRect &place, bool bold,
                     Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setFont(AppFonts::tahoma(kCaptionPoints, bold));
    label->setAlignment(alignment);
    label->setGeometry(place);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kCaptionColour);
    label->setPalette(palette);
    return label;
}

} // namespace

MainWindow::MainWindow(HandOver &handOver, std::unique_ptr<SongPlayer> songPlayer, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_handOver(handOver)
    , m_songPlayer(std::move(songPlayer))
    , m_director(handOver, *this, m_background)
{
    initShellResources();
    AppFonts::install();
    ShellStyle::install();
    setObjectName(QStringLiteral("MainWindow"));
    // It shapes itself from its skin; Escape here would end the program.
    WindowFrame::Setup frame(QStringLiteral("Calvento"), kWindowSize);
    frame.escapeCloses = false;
    frame.deleteOnClose = false;
    m_frame = WindowFrame::attach(this, frame);
    // Every text of the window is Tahoma. Given to the window before its controls exist, it is
    // the one font loaded at start-up: the calendar would otherwise measure its parts in the
    // desktop's font first, only to be given Tahoma a moment later.
    setFont(AppFonts::tahoma(kCaptionPoints));
    m_background = SharedArt::mainBackground();
    m_pointer = SharedArt::pointer();
    if (!m_songPlayer)
        m_songPlayer = std::make_unique<AnimationSongPlayer>(this);
    // The game has the sound while it runs; F12 gives it back.
    connect(&m_director, &WindowDirector::musicStopRequested, this,
            [this] { m_songPlayer->stop(); });
    connect(&m_director, &WindowDirector::musicResumeRequested, this,
            [this] { m_songPlayer->play(); });

    buildControls();
    startUp();
}

MainWindow::~MainWindow() = default;

PictureButton *MainWindow::addMenuImage(const QString &picture, int x, int y,
                                        const QString &tooltip, const QString &caption)
{
    auto *image = new PictureButton(art(picture), this);
    image->setGeometry(x, y, 48, 48);
    image->setToolTip(tooltip);
    image->setCursor(m_pointer);
    // The caption is centred under the picture, as wide as the gap to the next one allows.
    captionLabel(this, caption, QRect(x - 4, y + 48, 56, 14), false,
                 Qt::AlignHCenter | Qt::AlignTop);
    return image;
}

PictureButton *MainWindow::addSmallPicture(const QString &picture, int x, int y,
                                           const QString &tooltip, const QString &caption,
                                           QLabel **captionOut)
{
    auto *image = new PictureButton(art(picture), this);
    image->setGeometry(x, y, 16, 16);
    image->setToolTip(tooltip);
    image->setCursor(m_pointer);
    QLabel *label = captionLabel(this, caption, QRect(x + 20, y, 110, 16), true,
                                 Qt::AlignLeft | Qt::AlignVCenter);
    if (captionOut)
        *captionOut = label;
    return image;
}

void MainWindow::buildControls()
{
    using Window = WindowDirector::Window;
    const auto opens = [this](Window window) {
        return std::function<void()>([this, window] { m_director.open(window); });
    };
    // Each picture with what it opens.
    struct Menu
    {
        const char *picture;
        int x, y;
        const char *tooltip;
        const char *caption;
        std::function<void()> open;
    };
    const Menu menu[] = {
        {"menu-schedule.png", 88, 88, "Schedule", "Schedule", opens(Window::GroupStage)},
        {"menu-teams.png", 144, 88, "Teams", "Teams", opens(Window::Teams)},
        {"menu-stadiums.png", 200, 88, "Stadiums", "Stadiums", opens(Window::StadiumMap)},
        {"menu-players.png", 256, 88, "Players Database", "Players",
         opens(Window::PlayersDatabase)},
        {"menu-history.png", 88, 152, "Past Euro Cups", "History", opens(Window::History)},
        {"menu-referees.png", 144, 152, "Referees", "Referees", opens(Window::Referees)},
        {"menu-stuff.png", 200, 152, "Euro 2004 Stuff", "Euro Stuff", opens(Window::Memorabilia)},
        {"menu-today.png", 256, 152, "Today Matches", "Today",
         [this] { showMatchesOf(DaySearch().today()); }},
        {"menu-web.png", 88, 216, "Web Sites", "Web sites",
         [this] {
             m_handOver.web.greaturl = AppSettings().get(Setting::StartPage);
             m_director.open(Window::Web);
         }},
    };
    for (const Menu &m : menu) {
        PictureButton *image =
            addMenuImage(QString::fromLatin1(m.picture), m.x, m.y, QString::fromLatin1(m.tooltip),
                         QString::fromLatin1(m.caption));
        image->setObjectName(QStringLiteral("menu:") + QString::fromLatin1(m.tooltip));
        connect(image, &PictureButton::clicked, this, m.open);
    }

    PictureButton *credits = addSmallPicture(QStringLiteral("credits.png"), 128, 51,
                                             QStringLiteral("Credits"), QStringLiteral("Credits"));
    credits->setObjectName(QStringLiteral("credits"));
    credits->setGeometry(128, 51, 18, 18);
    credits->setBordered(true);
    connect(credits, &PictureButton::clicked, this, [this] {
        m_handOver.helpText.text = QStringLiteral("credits");
        m_handOver.helpText.title = QStringLiteral("Calvento Credits");
        m_director.open(WindowDirector::Window::HelpText);
    });

    PictureButton *localTime =
        addSmallPicture(QStringLiteral("localtime.png"), 184, 232, QStringLiteral("Set Local Time"),
                        QStringLiteral("Set Local Time"));
    localTime->setObjectName(QStringLiteral("localTime"));
    connect(localTime, &PictureButton::clicked, this,
            [this] { m_director.open(WindowDirector::Window::TimeZone); });

    m_musicBox = new QCheckBox(QStringLiteral("Music On"), this);
    m_musicBox->setObjectName(QStringLiteral("musicBox"));
    m_musicBox->setFont(AppFonts::tahoma(kCaptionPoints, true));
    m_musicBox->setGeometry(184, 248, 110, 16);
    m_musicBox->setCursor(m_pointer);
    m_musicBox->setChecked(true);
    QPalette boxPalette = m_musicBox->palette();
    boxPalette.setColor(QPalette::WindowText, kCaptionColour);
    m_musicBox->setPalette(boxPalette);
    connect(m_musicBox, &QCheckBox::clicked, this, &MainWindow::musicBoxClicked);

    m_gameOptions = addSmallPicture(QStringLiteral("gameoptions.png"), 171, 264,
                                    QStringLiteral("Euro 2004 Game Options"),
                                    QStringLiteral("Game Options"), &m_gameOptionsLabel);
    m_gameOptions->setObjectName(QStringLiteral("gameOptions"));
    m_gameOptionsLabel->setObjectName(QStringLiteral("gameOptionsLabel"));
    m_gameOptions->hide();
    m_gameOptionsLabel->hide();
    connect(m_gameOptions, &PictureButton::clicked, this,
            [this] { m_director.open(WindowDirector::Window::GameOptions); });

    // The program's close picture has no tooltip; a screen reader still names it.
    m_frame->addClosePicture(QRect(473, 8, 18, 18))->setToolTip(QString());

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setGeometry(312, 88, 173, 158);
    m_calendar->setFont(AppFonts::tahoma(kCaptionPoints));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_calendar->setGridVisible(false);
    m_calendar->setSelectedDate(Clock::today());
    QTextCharFormat weekend = m_calendar->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(QColor(0xa0, 0x1c, 0x1c));
    m_calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    m_calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    // Colours through the palette: a style sheet would cost the start-up several milliseconds.
    QPalette calendarPalette = m_calendar->palette();
    calendarPalette.setColor(QPalette::Highlight, WindowFrame::frameColour());
    calendarPalette.setColor(QPalette::HighlightedText, Qt::white);
    calendarPalette.setColor(QPalette::Base, QColor(0xfb, 0xf8, 0xef));
    calendarPalette.setColor(QPalette::AlternateBase, QColor(0xfb, 0xf8, 0xef));
    calendarPalette.setColor(QPalette::Text, QColor(0x1b, 0x1b, 0x1b));
    m_calendar->setPalette(calendarPalette);
    connect(m_calendar, &QCalendarWidget::clicked, this, &MainWindow::showMatchesOf);
    // The keyboard's click on a day: Return, Enter or Space on the day picked with the arrows.
    if (QWidget *days =
            m_calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview")))
        days->installEventFilter(this);
    m_calendar->setAccessibleName(QStringLiteral("Match calendar"));
    const std::pair<const char *, const char *> arrows[] = {
        {"qt_calendar_prevmonth", "Previous month"}, {"qt_calendar_nextmonth", "Next month"}};
    for (const auto &[name, spoken] : arrows) {
        if (QWidget *arrow = m_calendar->findChild<QWidget *>(QLatin1String(name)))
            arrow->setAccessibleName(QLatin1String(spoken));
    }

    captionLabel(this,
                 QStringLiteral("Click on the calendar in order to view the matches that will be "
                                "played that day."),
                 QRect(312, 248, 173, 42), false, Qt::AlignHCenter | Qt::AlignTop)
        ->setWordWrap(true);

    m_bannerPlayer = new AnimationPlayer(this);
    m_bannerPlayer->setObjectName(QStringLiteral("bannerPlayer"));
    m_bannerPlayer->setGeometry(201, 9, 267, 52);

    m_musicTimer = new QTimer(this);
    m_musicTimer->setObjectName(QStringLiteral("musicTimer"));
    m_musicTimer->setInterval(kMusicPeriodMs);
    connect(m_musicTimer, &QTimer::timeout, this, &MainWindow::musicTimerTick);
}

void MainWindow::startUp()
{
    // Only what the first paint shows runs before it; each step goes on whatever the one before
    // it managed. The game options picture and the music box show what was saved last; the
    // steps after the paint confirm or change them.
    shape();
    applySkin();
    readTimeShift();
    showGameOptions();
    readMusicState();
    m_firstResize = true;
}

void MainWindow::finishStartUp()
{
    if (m_startedUp)
        return;
    m_startedUp = true;
    // The Wine registry may be megabytes; the media framework and the banner's frames take
    // longer to load than the window takes to show.
    findGamePath();
    showGameOptions();
    startRandomSong();
    m_bannerPlayer->load(AppPaths::current().bannerAnimation());
    applyMusicState();
    musicTimerTick();
    m_musicTimer->start();

    QTimer::singleShot(5, this, [this] { m_director.open(WindowDirector::Window::LinkBanner); });
    // Told once the window is up, not before it appears.
    if (!m_startUpErrors.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            MessageBox::warning(this, QStringLiteral("Some settings could not be saved.\n") +
                                          m_startUpErrors.join(u'\n'));
        });
    }
}

void MainWindow::shape()
{
    // Without its picture there is nothing to cut, and no outline may be saved from it.
    if (m_background.isNull())
        return;
    const QString regionFile = AppPaths::current().regionFile(kRegionFile);
    clsTransForm shaper;
    // Unshaped, the window still works; an outline that cannot be saved is scanned again at the
    // next start. Neither is worth a message at every start.
    static_cast<void>(shaper.ShapeMe(this, qRgb(0, 0, 0), QFileInfo::exists(regionFile), regionFile,
                                     m_background));
}

void MainWindow::applySkin()
{
    const QString skin = AppSettings().get(Setting::Skin);
    // Compared exactly: "original" names a picture of its own.
    if (skin == kOriginalSkin)
        return;
    const QString path = AppPaths::current().skin(skin);
    if (path.isEmpty()) // a name that would leave the skins folder
        return;
    const QImage picture(path);
    if (!picture.isNull())
        m_background = picture;
}

void MainWindow::readTimeShift()
{
    m_handOver.timeZone.diferencia = TimeShiftText::toHours(AppSettings().get(Setting::TimeShift));
}

void MainWindow::findGamePath()
{
    AppSettings settings;
    // Every start saves both; most find them unchanged, and a read costs far less than a
    // locked write.
    const auto saveChanged = [&](Setting setting, const QString &value) {
        const QString absent = QStringLiteral("\n"); // no stored value holds a line break
        if (settings.get(setting, absent) != value)
            settings.save(setting, value).addErrorTo(m_startUpErrors);
    };
    saveChanged(Setting::GamePath, WineRegistry(WineRegistry::defaultPrefix()).gameInstallFolder());
    saveChanged(Setting::AppPath, AppPaths::current().root());
}

void MainWindow::showGameOptions()
{
    const bool known = !AppSettings().get(Setting::GamePath).isEmpty();
    m_gameOptions->setVisible(known);
    m_gameOptionsLabel->setVisible(known);
}

void MainWindow::startRandomSong()
{
    const qint64 now = Clock::now().toMSecsSinceEpoch();
    const quint32 seed[] = {quint32(now), quint32(quint64(now) >> 32)};
    QRandomGenerator random(seed, seed + 2);
    m_songNumber = int(random.generateDouble() * 3 + 1);
    m_songPlayer->load(AppPaths::current().song(m_songNumber));
    m_songPlayer->play();
    m_songPlayer->setLoop(false);
}

void MainWindow::readMusicState()
{
    m_music = AppSettings().get(Setting::Music);
    if (m_music == kEnabled)
        m_musicBox->setChecked(true);
    else if (m_music == kDisabled)
        m_musicBox->setChecked(false);
}

void MainWindow::applyMusicState()
{
    // A cleared box runs its click: the song stops and "Disabled" is saved again.
    if (m_music == kDisabled)
        musicBoxClicked(false);
}

void MainWindow::musicBoxClicked(bool ticked)
{
    if (ticked) {
        m_songPlayer->rewind();
        m_songPlayer->play();
        m_music = kEnabled;
    } else {
        m_songPlayer->stop();
        m_music = kDisabled;
    }
    saveMusicState();
}

void MainWindow::saveMusicState()
{
    const Status saved = AppSettings().save(Setting::Music, m_music);
    if (!saved)
        MessageBox::warning(this,
                            QStringLiteral("The music setting was not saved.\n") + saved.error());
}

void MainWindow::showMatchesOf(QDate day)
{
    TodayMatchesHandOver &members = m_handOver.todayMatches;
    const Result<QStringList> found = DaySearch().run(day, m_handOver.timeZone.diferencia, members);
    if (!found) {
        MessageBox::warning(this, QStringLiteral("The matches of %1 could not be looked up.\n%2")
                                      .arg(DaySearch::dayKey(day), found.error()));
        return;
    }
    if (!found.value().isEmpty()) {
        MessageBox::warning(this, QStringLiteral("Some results could not be read, so the knockout "
                                                 "sides they decide are shown as undecided.\n%1")
                                      .arg(found.value().join(u'\n')));
    }
    if (members.Partido1.isEmpty()) {
        MessageBox::information(this, QStringLiteral("No matches on ") + members.diadehoy);
        return;
    }
    m_director.open(WindowDirector::Window::TodayMatches);
}

void MainWindow::musicTimerTick()
{
    // Minimised, the window keeps its width; its state is what says it is away.
    if (m_music == kEnabled && !isMinimized() && width() > kMusicTimerMinWidth &&
        m_handOver.gameLauncher.WCEQUIPO1.isEmpty() && !m_songPlayer->isPlaying()) {
        startRandomSong();
    }
}

void MainWindow::sizeChanged(int width)
{
    if (m_firstResize) {
        m_firstResize = false;
        return;
    }
    if (m_music == kDisabled)
        return;
    const int twips = width * kTwipsPerPixel;
    if (twips > kSizeRuleTwips)
        m_songPlayer->play();
    else if (twips < kSizeRuleTwips)
        m_songPlayer->stop();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_calendar &&
        watched == m_calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview"))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            showMatchesOf(m_calendar->selectedDate());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    if (!m_painted) {
        m_painted = true;
        // Queued: the painted window reaches the screen first.
        QTimer::singleShot(0, this, &MainWindow::finishStartUp);
    }
    QPainter painter(this);
    if (m_background.isNull()) {
        painter.fillRect(rect(), WindowFrame::frameColour());
        return;
    }
    if (m_background.width() < width() || m_background.height() < height())
        painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, m_background);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizeChanged(event->size().width());
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A fixed-size window keeps its size when minimised; the size rule sees it as shrunk to
    // nothing, which is what stops the music while it is away.
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimised)
        sizeChanged(0);
    else if (!isMinimized() && wasMinimised)
        sizeChanged(width());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Ends the program at once: the other windows go with this one and write nothing more.
    event->accept();
    QCoreApplication::exit(0);
}

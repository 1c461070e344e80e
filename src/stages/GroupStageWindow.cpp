// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/GroupStageWindow.h"

#include "core/AppPaths.h"
#include "core/AppSettings.h"
#include "core/Catalogue.h"
#include "core/HandOver.h"
#include "stages/ExchangeArt.h"
#include "stages/GroupStageProgress.h"
#include "stages/ScoreBox.h"
#include "stages/StageArt.h"
#include "stages/StageControls.h"
#include "ui/AppFonts.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"
#include "ui/SpokenComboName.h"
#include "ui/WindowFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr QSize kWindowSize(600, 450);
constexpr qreal kControlPoints = StageControls::kControlPoints;
constexpr int kFirstRowY = 56;
constexpr int kRowPitch = 32;
constexpr int kFirstPlaceY = 312;
constexpr int kPlacePitch = 24;
const QString kFinalStage = QStringLiteral("Final Stage");

QLabel *textLabel(QWidget *parent, const QString &text, const QRect &place, const QFont &font,
                  Qt::Alignment alignment)
{
    return StageControls::textLabel(parent, text, place, font, alignment);
}

QString indexed(const char *name, int index)
{
    return StageControls::indexed(name, index);
}

} // namespace

GroupStageWindow::GroupStageWindow(HandOver &handOver, QWidget *parent)
    : StageWindow(handOver, {QStringLiteral("Schedule"), kWindowSize, SharedArt::stageBackground()},
                  QStringLiteral("GroupStageWindow"), parent)
{
    buildControls();

    // Decided once: setting the game path later does not add the pictures to this window.
    m_gameImagesShown = !AppSettings().get(Setting::GamePath).isEmpty();
    for (StageFixtureRow &row : m_rows)
        row.game->setVisible(m_gameImagesShown);

    // Every group once, so all four published placings are current.
    for (const QChar group : Catalogue::groupLetters())
        loadGroup(group, false);
    runCompletionCheck(true, true);
    loadFixtureFlags();

    m_stageList->addItems(Catalogue::groupStageListEntries());
    m_stageList->setCurrentIndex(0);
    stageChosen(0);
}

GroupStageWindow::~GroupStageWindow() = default;

void GroupStageWindow::buildControls()
{
    const QCursor pointer = SharedArt::pointer();

    m_heading = textLabel(this, QStringLiteral("Group"), QRect(24, 10, 176, 32),
                          AppFonts::tahoma(18, true), Qt::AlignLeft | Qt::AlignVCenter);
    m_heading->setObjectName(QStringLiteral("heading"));
    textLabel(this, QStringLiteral("Select Stage"), QRect(208, 14, 86, 17),
              AppFonts::tahoma(kControlPoints), Qt::AlignLeft | Qt::AlignVCenter);

    m_stageList = new QComboBox(this);
    m_stageList->setObjectName(QStringLiteral("stageList"));
    // Named for what it does, its entry read as its value; before its entries, which a screen
    // reader is told of.
    SpokenComboName::give(m_stageList, QStringLiteral("Stage shown: a group, or the final stage"));
    m_stageList->setFont(AppFonts::tahoma(kControlPoints));
    m_stageList->setGeometry(296, 11, 193, 21);
    m_stageList->setCursor(pointer);
    StageControls::setLightControlColours(m_stageList);
    // Picking the group already shown reloads it from its files, as any pick does.
    connect(m_stageList, &QComboBox::activated, this, &GroupStageWindow::stageChosen);

    frame()->addClosePicture(QRect(576, 8, 19, 19));

    for (int i = 0; i < kFixtures; ++i)
        buildFixtureRow(i);

    struct Command
    {
        const char *name;
        const char *caption;
        int x;
        const char *label;
        int labelWidth;
        const char *spoken;
    };
    const Command commands[] = {
        {"help", "?", 16, "Help", 44, "Help with the schedule"},
        {"reset", "X", 96, "Reset Results", 120, "Reset all results"},
        {"unlock", "<>", 248, "Unlock first round results", 200, "Unlock first round results"},
    };
    for (const Command &c : commands) {
        auto *button = new QPushButton(QString::fromLatin1(c.caption), this);
        button->setObjectName(QString::fromLatin1(c.name));
        button->setFont(AppFonts::tahoma(kControlPoints, true));
        button->setGeometry(c.x, 251, 25, 23);
        button->setCursor(pointer);
        button->setAccessibleName(QString::fromLatin1(c.spoken));
        // Return presses it as Space does, though the window is no dialog.
        button->setAutoDefault(true);
        StageControls::setLightControlColours(button);
        QLabel *label =
            textLabel(this, QString::fromLatin1(c.label), QRect(c.x + 29, 251, c.labelWidth, 23),
                      AppFonts::tahoma(kControlPoints), Qt::AlignLeft | Qt::AlignVCenter);
        label->setObjectName(QString::fromLatin1(c.name) + QStringLiteral("Label"));
        if (button->objectName() == u"unlock")
            setUnlock(button, label);
    }
    showUnlockButton(false);
    connect(findChild<QPushButton *>(QStringLiteral("help")), &QPushButton::clicked, this,
            &GroupStageWindow::helpClicked);
    connect(findChild<QPushButton *>(QStringLiteral("reset")), &QPushButton::clicked, this,
            &GroupStageWindow::resetClicked);
    connect(m_unlock, &QPushButton::clicked, this, &GroupStageWindow::unlockClicked);

    buildStandings();
    buildExchangePictures();
}

void GroupStageWindow::buildExchangePictures()
{
    struct Picture
    {
        const char *name;
        QPixmap (*art)();
        const char *caption;
        const char *accessibleName;
    };
    const Picture pictures[] = {
        {"export", &ExchangeArt::exportPicture, "Export",
         "Export the results, the calendar or the wall chart"},
        {"print", &ExchangeArt::printPicture, "Print chart", "Print the wall chart"},
        {"import", &ExchangeArt::importPicture, "Import results",
         "Import results from a Football.TXT file"},
    };
    int y = 304;
    for (const Picture &picture : pictures) {
        auto *button = new PictureButton(QString(), this);
        button->setObjectName(QString::fromLatin1(picture.name));
        button->setPicture(picture.art());
        button->setGeometry(478, y, ExchangeArt::kSize, ExchangeArt::kSize);
        button->setCursor(SharedArt::pointer());
        button->setToolTip(QString::fromLatin1(picture.accessibleName));
        button->setAccessibleName(QString::fromLatin1(picture.accessibleName));
        textLabel(this, QString::fromLatin1(picture.caption), QRect(506, y, 90, 24),
                  AppFonts::tahoma(kControlPoints), Qt::AlignLeft | Qt::AlignVCenter);
        y += 32;
    }
    connect(findChild<PictureButton *>(QStringLiteral("export")), &PictureButton::clicked, this,
            [this] {
                const auto *picture = findChild<PictureButton *>(QStringLiteral("export"));
                Q_EMIT exportRequested(picture->mapToGlobal(QPoint(0, picture->height())));
            });
    connect(findChild<PictureButton *>(QStringLiteral("print")), &PictureButton::clicked, this,
            &GroupStageWindow::printRequested);
    connect(findChild<PictureButton *>(QStringLiteral("import")), &PictureButton::clicked, this,
            &GroupStageWindow::importRequested);
}

void GroupStageWindow::buildFixtureRow(int index)
{
    const int y = kFirstRowY + index * kRowPitch;
    const QCursor pointer = SharedArt::pointer();
    const QFont bold = AppFonts::tahoma(kControlPoints, true);
    StageFixtureRow row;

    row.homeTeam =
        textLabel(this, {}, QRect(8, y, 89, 19), bold, Qt::AlignRight | Qt::AlignVCenter);
    row.homeTeam->setObjectName(indexed("homeTeam", index));
    row.homeFlag = new QLabel(this);
    row.homeFlag->setObjectName(indexed("homeFlag", index));
    row.homeFlag->setGeometry(104, y + 1, 33, 17);
    row.homeFlag->setScaledContents(true);

    row.homeScore =
        StageControls::scoreBox(this, indexed("homeScore", index), QRect(144, y, 25, 19));
    row.awayScore =
        StageControls::scoreBox(this, indexed("awayScore", index), QRect(176, y, 25, 19));

    row.awayFlag = new QLabel(this);
    row.awayFlag->setObjectName(indexed("awayFlag", index));
    row.awayFlag->setGeometry(208, y + 1, 33, 17);
    row.awayFlag->setScaledContents(true);
    row.awayTeam =
        textLabel(this, {}, QRect(248, y, 89, 19), bold, Qt::AlignLeft | Qt::AlignVCenter);
    row.awayTeam->setObjectName(indexed("awayTeam", index));

    row.kickoff = textLabel(this, StageControls::unreadKickoff(), QRect(344, y, 97, 19), bold,
                            Qt::AlignCenter);
    row.kickoff->setObjectName(indexed("kickoff", index));

    row.stadium =
        StageControls::stadiumLink(this, indexed("stadium", index), QRect(448, y, 65, 19), bold);

    row.report = StageControls::reportImage(this, indexed("report", index), QPoint(528, y - 1));

    row.game = StageControls::gameImage(this, indexed("game", index), QPoint(552, y - 1));
    addRow(row);
}

void GroupStageWindow::buildStandings()
{
    textLabel(this, QStringLiteral("Standings"), QRect(80, 283, 140, 26),
              AppFonts::tahoma(14.25, true), Qt::AlignLeft | Qt::AlignVCenter);

    const int columns[] = {224, 272, 320, 368, 416};
    const char *captions[] = {"PTS", "GF", "GA", "DIF", "PLY"};
    for (int c = 0; c < 5; ++c) {
        textLabel(this, QString::fromLatin1(captions[c]), QRect(columns[c], 291, 41, 17),
                  AppFonts::tahoma(kControlPoints, true), Qt::AlignCenter);
    }

    const QFont name = AppFonts::arial(11.25, true);
    const QFont points = AppFonts::arial(12, true);
    const QFont number = AppFonts::arial(9.75, true);
    for (int k = 0; k < kTeams; ++k) {
        const int y = kFirstPlaceY + k * kPlacePitch;
        StandingsRow &row = m_standings[k];
        row.flag = new QLabel(this);
        row.flag->setScaledContents(true);
        row.flag->setGeometry(48, y + 2, 28, 17);
        row.name =
            textLabel(this, {}, QRect(80, y, 129, 21), name, Qt::AlignLeft | Qt::AlignVCenter);
        row.points = textLabel(this, {}, QRect(224, y, 41, 21), points, Qt::AlignCenter);
        row.goalsFor = textLabel(this, {}, QRect(272, y, 41, 21), number, Qt::AlignCenter);
        row.goalsAgainst = textLabel(this, {}, QRect(320, y, 41, 21), number, Qt::AlignCenter);
        row.difference = textLabel(this, {}, QRect(368, y, 41, 21), number, Qt::AlignCenter);
        row.played = textLabel(this, {}, QRect(416, y, 41, 21), number, Qt::AlignCenter);
        row.flag->setObjectName(indexed("standingsFlag", k));
        row.name->setObjectName(indexed("standingsName", k));
        row.points->setObjectName(indexed("standingsPoints", k));
        row.goalsFor->setObjectName(indexed("standingsGoalsFor", k));
        row.goalsAgainst->setObjectName(indexed("standingsGoalsAgainst", k));
        row.difference->setObjectName(indexed("standingsDifference", k));
        row.played->setObjectName(indexed("standingsPlayed", k));
    }
}

void GroupStageWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), StageControls::pictureColour());
    else
        painter.drawImage(rect(), m_background);
}

void GroupStageWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The time shift may have changed while the window was hidden.
    showKickoffs();
}

void GroupStageWindow::showGroup(QChar group)
{
    loadGroup(group, true);
    loadFixtureFlags();
    const qsizetype entry = Catalogue::groupLetters().indexOf(group);
    if (entry >= 0)
        m_stageList->setCurrentIndex(int(entry));
}

void GroupStageWindow::stageChosen(int index)
{
    if (m_stageList->itemText(index) == kFinalStage) {
        // Shown again later, the list names the group on screen, not the entry last picked.
        const qsizetype shown = Catalogue::groupLetters().indexOf(m_group);
        m_stageList->setCurrentIndex(shown >= 0 ? int(shown) : 0);
        hide();
        Q_EMIT finalStageRequested();
        return;
    }
    if (index >= 0 && index < Catalogue::groupLetters().size())
        showGroup(Catalogue::groupLetters().at(index));
}

void GroupStageWindow::loadGroup(QChar group, bool tell)
{
    m_loaded = false;
    m_group = group;
    const TournamentStorage storage;

    Result<GroupFixture> fixture = storage.readGroupFixture(group);
    if (!fixture && tell)
        MessageBox::warning(this, fixture.error());
    const GroupFixture read = fixture ? fixture.takeValue() : GroupFixture{};
    m_teams = read.teams;
    while (m_teams.size() < kTeams)
        m_teams.append(QString());
    m_fixtures = read.fixtures;
    while (m_fixtures.size() < kFixtures)
        m_fixtures.append(Fixture{});

    // An empty title field names no letter: the group's own stands in.
    const QChar letter = fixture && !read.titleLetter.isNull() ? read.titleLetter : group.toUpper();
    m_heading->setText(QStringLiteral("Group ") + letter);
    for (int i = 0; i < kFixtures; ++i) {
        m_rows[i].homeTeam->setText(m_teams.at(GroupStandings::kSides[i].first));
        m_rows[i].awayTeam->setText(m_teams.at(GroupStandings::kSides[i].second));
        m_rows[i].stadium->setText(m_fixtures.at(i).stadium);
    }
    showKickoffs();

    Result<QList<ScorePair>> scores =
        storage.readResults(TournamentStorage::groupResultsName(group), kFixtures);
    if (!scores && tell)
        MessageBox::warning(this, scores.error());
    const QList<ScorePair> results =
        scores ? scores.takeValue() : QList<ScorePair>(kFixtures, ScorePair::unplayed());
    for (int i = 0; i < kFixtures; ++i) {
        m_rows[i].homeScore->setText(results.at(i).home);
        m_rows[i].awayScore->setText(results.at(i).away);
    }

    const GroupTable table = GroupStandings::compute(m_teams, scoresInBoxes());
    showStandings(table, true);
    m_loaded = true;
    publish(group, table);
}

void GroupStageWindow::showKickoffs()
{
    // An unreadable kick-off must not keep the previous group's time.
    for (int i = 0; i < kFixtures; ++i)
        showKickoff(i, m_fixtures.at(i).kickoff);
}

void GroupStageWindow::loadFixtureFlags()
{
    for (StageFixtureRow &row : m_rows) {
        StageControls::showFlag(row.homeFlag, row.homeTeam->text());
        StageControls::showFlag(row.awayFlag, row.awayTeam->text());
    }
}

QList<ScorePair> GroupStageWindow::scoresInBoxes() const
{
    QList<ScorePair> scores;
    for (const StageFixtureRow &row : m_rows)
        scores.append({row.homeScore->text(), row.awayScore->text()});
    return scores;
}

void GroupStageWindow::showStandings(const GroupTable &table, bool withFlags)
{
    for (int k = 0; k < kTeams; ++k) {
        const TeamStanding &team = table.teams.at(k);
        StandingsRow &row = m_standings[k];
        if (withFlags) {
            row.name->setText(team.team);
            StageControls::showFlag(row.flag, team.team);
        }
        row.points->setNum(team.points);
        row.goalsFor->setNum(team.goalsFor);
        row.goalsAgainst->setNum(team.goalsAgainst);
        row.difference->setNum(team.difference());
        row.played->setNum(team.played);

        const int y = kFirstPlaceY + (kTeams - 1 - team.rank) * kPlacePitch;
        row.flag->move(row.flag->x(), y + 2);
        for (QLabel *label :
             {row.name, row.points, row.goalsFor, row.goalsAgainst, row.difference, row.played})
            label->move(label->x(), y);
    }
}

void GroupStageWindow::publish(QChar group, const GroupTable &table)
{
    GroupStageHandOver &out = m_handOver.groupStage;
    struct Slot
    {
        QString *winner;
        QString *runnerUp;
        int *played;
    };
    const Slot slots[] = {{&out.A1, &out.A2, &out.GAMEA},
                          {&out.B1, &out.B2, &out.GAMEB},
                          {&out.C1, &out.C2, &out.GAMEC},
                          {&out.D1, &out.D2, &out.GAMED}};
    const qsizetype index = Catalogue::groupLetters().indexOf(group);
    if (index < 0)
        return;
    *slots[index].winner = table.winner;
    *slots[index].runnerUp = table.runnerUp;
    *slots[index].played = table.playedCount;
}

void GroupStageWindow::scoreTyped(int)
{
    if (!m_loaded)
        return;
    const GroupTable table = GroupStandings::compute(m_teams, scoresInBoxes());
    showStandings(table, false);
    // Published at once, not only when a group is loaded: "Final Stage" straight after typing
    // must pair the teams as the standings now show them.
    publish(m_group, table);

    const TournamentStorage storage;
    const Status saved =
        storage.writeResults(TournamentStorage::groupResultsName(m_group), scoresInBoxes());
    if (!saved)
        MessageBox::warning(this, QStringLiteral("The score was not saved.\n") + saved.error());
    // The check reads the files, so after a failed save it still sees the truth on disk; the
    // user has just been told about the file.
    runCompletionCheck(saved.ok());
}

void GroupStageWindow::runCompletionCheck(bool tellUnreadable, bool onOpening)
{
    const GroupStageProgress::Check check = GroupStageProgress().checkCompletion(onOpening);
    if (check.state == GroupStageProgress::State::Unreadable) {
        // Told once per fault, not on every key typed while the file stays damaged.
        const QString text = QStringLiteral("A group result file cannot be read, so nothing "
                                            "was locked or cleared.\n") +
                             check.errors.join(u'\n');
        if (tellUnreadable && text != m_unreadableTold) {
            // While the window is being built the box waits for it to be on screen, so it is
            // not left in a corner with nothing under it.
            if (isVisible())
                MessageBox::warning(this, text);
            else
                QTimer::singleShot(0, this, [this, text] { MessageBox::warning(this, text); });
        }
        m_unreadableTold = text;
        return;
    }
    m_unreadableTold.clear();
    // Other failures leave the state as the files show it; there is nothing the user can do.
    switch (check.state) {
    case GroupStageProgress::State::Complete:
        lockScores(true);
        showUnlockButton(true);
        break;
    case GroupStageProgress::State::Incomplete:
        lockScores(false);
        showUnlockButton(false);
        break;
    case GroupStageProgress::State::Unchanged:
    case GroupStageProgress::State::Unreadable:
        break;
    }
}

void GroupStageWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The knockout windows hang on this window's placings: they go with it.
    Q_EMIT closing();
}

void GroupStageWindow::lockScores(bool locked)
{
    m_scoresLocked = locked;
    setBoxesEnabled(!locked);
}

void GroupStageWindow::showUnlockButton(bool shown)
{
    showUnlock(shown);
}

void GroupStageWindow::unlockClicked()
{
    if (MessageBox::question(
            this, QStringLiteral("Are you sure you want to unlock Group Stage results?")) !=
        MessageBox::Answer::Yes)
        return;
    lockScores(false);
    showUnlockButton(false);
    const QStringList errors = GroupStageProgress().unlock();
    if (!errors.isEmpty())
        MessageBox::warning(this,
                            QStringLiteral("The stage was not unlocked.\n") + errors.join(u'\n'));
}

void GroupStageWindow::resetClicked()
{
    if (MessageBox::question(this, QStringLiteral("Are you sure you want to reset the results?")) !=
        MessageBox::Answer::Yes)
        return;
    lockScores(false);
    showUnlockButton(false);
    const QStringList errors = GroupStageProgress().resetAll();
    // A reset that left results behind must not be announced as done.
    if (errors.isEmpty()) {
        MessageBox::information(this, QStringLiteral("Results reseted"));
    } else {
        MessageBox::warning(this, QStringLiteral("Some results could not be reset.\n") +
                                      errors.join(u'\n'));
    }
    close();
}

void GroupStageWindow::helpClicked()
{
    // The program keeps one help window; whoever opens it brings an open one to the front.
    m_handOver.helpText.text = QStringLiteral("schedule");
    m_handOver.helpText.title = QStringLiteral("Schedule Help");
    Q_EMIT helpRequested();
}

Stage GroupStageWindow::stageOf(int) const
{
    return Stage::Group;
}

Result<Fixture> GroupStageWindow::storedFixture(int fixture) const
{
    const Result<GroupFixture> read = TournamentStorage().readGroupFixture(m_group);
    if (!read)
        return Result<Fixture>::failure(read.error());
    return Result<Fixture>::success(read.value().fixtures.at(fixture));
}

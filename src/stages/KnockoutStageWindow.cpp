// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/KnockoutStageWindow.h"

#include "stages/ScoreBox.h"
#include "stages/StageArt.h"
#include "stages/StageControls.h"
#include "ui/AppFonts.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"
#include "ui/SharedArt.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

WindowFrame::Setup setupOf(KnockoutRound round, const QString &title, const QSize &size,
                           const QImage &background)
{
    WindowFrame::Setup setup(title, size, background);
    // The director stands the three windows one under the other.
    setup.placement = WindowFrame::Placement::Own;
    // Shown with the quarter-finals, which take the focus; F6 brings the keys here.
    setup.takesFocus = round == KnockoutRound::QuarterFinals;
    return setup;
}

} // namespace

KnockoutStageWindow::KnockoutStageWindow(HandOver &handOver, KnockoutModel &model,
                                         KnockoutRound round, const QImage &background,
                                         const QSize &size, const QString &name,
                                         const QString &title, QWidget *parent)
    : StageWindow(handOver, setupOf(round, title, size, background), name, parent)
    , m_model(model)
    , m_round(round)
    , m_backgroundPixmap(QPixmap::fromImage(background))
{
    // Nor does the system give it to them when they appear.
    if (round != KnockoutRound::QuarterFinals)
        setAttribute(Qt::WA_ShowWithoutActivating);
    connect(&m_model, &KnockoutModel::changed, this, [this](KnockoutRound changed) {
        if (changed == m_round)
            showRound();
    });
    connect(&m_model, &KnockoutModel::opened, this, [this](KnockoutRound opened) {
        if (opened == m_round)
            tellReadFailures();
    });
    connect(&m_model, &KnockoutModel::saveFailed, this,
            [this](KnockoutRound failed, const QStringList &errors) {
                if (failed == m_round)
                    MessageBox::warning(this, QStringLiteral("The score was not saved.\n") +
                                                  errors.join(u'\n'));
            });
    connect(&m_model, &KnockoutModel::unlockFailed, this,
            [this](KnockoutRound failed, const QStringList &errors) {
                if (failed == m_round)
                    MessageBox::warning(this, QStringLiteral("The stage was not unlocked.\n") +
                                                  errors.join(u'\n'));
            });
}

void KnockoutStageWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_backgroundPixmap.isNull()) {
        painter.fillRect(rect(), StageControls::pictureColour());
        return;
    }
    // The schedule's picture at its own scale, with its bottom edge brought up to this shorter
    // window so the frame closes; stretching it would squash its lines.
    constexpr int kEdge = 12;
    const int body = qMax(0, height() - kEdge);
    painter.drawPixmap(QPoint(0, 0), m_backgroundPixmap, QRect(0, 0, width(), body));
    painter.drawPixmap(QPoint(0, body), m_backgroundPixmap,
                       QRect(0, m_backgroundPixmap.height() - kEdge, width(), kEdge));
}

Stage KnockoutStageWindow::stageOf(int) const
{
    return KnockoutModel::stageOf(m_round);
}

Result<Fixture> KnockoutStageWindow::storedFixture(int fixture) const
{
    const Stage stage = stageOf(fixture);
    const Result<QList<Fixture>> read = TournamentStorage().readKnockoutFixtures(
        TournamentStorage::stageFixtureName(stage), Catalogue::stage(stage).matches);
    if (!read)
        return Result<Fixture>::failure(read.error());
    if (fixture >= read.value().size())
        return Result<Fixture>::failure(QStringLiteral("The fixture file is incomplete."));
    return Result<Fixture>::success(read.value().at(fixture));
}

void KnockoutStageWindow::scoreTyped(int fixture)
{
    const StageFixtureRow &row = m_rows.at(fixture);
    m_model.setScore(m_round, fixture, {row.homeScore->text(), row.awayScore->text()});
    takeFocusBack();
}

void KnockoutStageWindow::takeFocusBack()
{
    // The later windows sit under this one, never over it: only the focus has to come back.
    if (m_round != KnockoutRound::Final && isVisible())
        activateWindow();
}

void KnockoutStageWindow::buildUnlock(const QRect &button, const QRect &label, const QString &text)
{
    auto *unlock = new QPushButton(QString(), this);
    unlock->setObjectName(QStringLiteral("unlock"));
    unlock->setGeometry(button);
    unlock->setCursor(SharedArt::pointer());
    unlock->setToolTip(text);
    unlock->setAccessibleName(text);
    unlock->setIcon(StageArt::unlockPicture());
    unlock->setAutoDefault(true);
    StageControls::setLightControlColours(unlock);
    QLabel *unlockLabel =
        StageControls::textLabel(this, text, label, AppFonts::tahoma(StageControls::kControlPoints),
                                 Qt::AlignLeft | Qt::AlignVCenter);
    unlockLabel->setObjectName(QStringLiteral("unlockLabel"));
    setUnlock(unlock, unlockLabel);
    showUnlock(false);
    connect(unlock, &QPushButton::clicked, this, &KnockoutStageWindow::unlockClicked);
}

void KnockoutStageWindow::buildDrawHint(const QRect &place)
{
    m_drawHint = StageControls::textLabel(this, KnockoutBracket::drawHint(), place,
                                          AppFonts::tahoma(StageControls::kControlPoints),
                                          Qt::AlignCenter, StageControls::noticeColour());
    m_drawHint->setObjectName(QStringLiteral("drawHint"));
    m_drawHint->setWordWrap(true);
    m_drawHint->hide();
}

void KnockoutStageWindow::showRound()
{
    const KnockoutModel::Round &shown = m_model.round(m_round);
    for (int k = 0; k < m_rows.size() && k < shown.sides.size(); ++k) {
        StageFixtureRow &row = m_rows[k];
        const KnockoutMatch &sides = shown.sides.at(k);
        // A flag is loaded again only when its side changed.
        const bool sidesChanged =
            row.homeTeam->text() != sides.home || row.awayTeam->text() != sides.away;
        row.homeTeam->setText(sides.home);
        row.awayTeam->setText(sides.away);
        if (sidesChanged || !m_flagsShown)
            showFlags(row, sides);
        row.homeScore->setText(shown.scores.at(k).home);
        row.awayScore->setText(shown.scores.at(k).away);
        row.stadium->setText(shown.fixtures.at(k).stadium);
        showKickoff(k, shown.fixtures.at(k).kickoff);
        row.game->setVisible(m_model.gameOffered(m_round, k));
    }
    m_flagsShown = true;
    setBoxesEnabled(shown.boxesEnabled);
    showUnlock(shown.unlockOffered);
    if (m_drawHint)
        m_drawHint->setVisible(m_model.hasDraw(m_round));
}

void KnockoutStageWindow::showFlags(StageFixtureRow &row, const KnockoutMatch &sides)
{
    if (row.homeFlag)
        StageControls::showFlag(row.homeFlag, sides.home);
    if (row.awayFlag)
        StageControls::showFlag(row.awayFlag, sides.away);
}

void KnockoutStageWindow::unlockClicked()
{
    m_model.unlock(m_round);
    takeFocusBack();
}

void KnockoutStageWindow::tellReadFailures()
{
    const QStringList &errors = m_model.round(m_round).readErrors;
    if (errors.isEmpty()) {
        m_readTold.clear();
        return;
    }
    // Every refresh re-reads the round: the same fault is told once, not on every key.
    const QString text = QStringLiteral("Some of this stage's files cannot be read; what they "
                                        "hold is shown as not played.\n") +
                         errors.join(u'\n');
    if (text == m_readTold)
        return;
    m_readTold = text;
    if (isVisible())
        MessageBox::warning(this, text);
    else
        QTimer::singleShot(0, this, [this, text] { MessageBox::warning(this, text); });
}

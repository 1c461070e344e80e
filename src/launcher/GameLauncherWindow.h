// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the football game straight into one fixture: the two teams and the stadium come from
// the hand-over, the side and kits from the user, the rest from the game options. While it is
// open, F12 ends the game, gives the music back and closes the launcher.
#pragma once

#include "launcher/GameProcessFinder.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <optional>

struct GameLauncherHandOver;
class F12Watch;
class GameSession;
class PictureButton;
class QComboBox;
class QLabel;
class QRadioButton;

class GameLauncherWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GameLauncherWindow(GameLauncherHandOver &fixture, QWidget *parent = nullptr);
    ~GameLauncherWindow() override;

    // The kit list's position, -1 once the user has typed into it.
    int homeKit() const { return m_homeKit; }
    int awayKit() const { return m_awayKit; }
    // The run started by the last click; null before one and after it has ended.
    GameSession *session() const;
    PictureButton *startButton() const { return m_start; }
    F12Watch *f12Watch() const { return m_watch; }

    // The start image: starts the game, or tells why it cannot.
    void startGame();
    // F12: ends the game this launcher started, gives the music back and closes; without one
    // it does nothing.
    void endGame();

Q_SIGNALS:
    void musicStopRequested();
    void musicResumeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *addPanelLabel(const QString &text, const QRect &place, const QFont &font,
                          Qt::Alignment alignment);
    QComboBox *addKitList(const QRect &place, const QString &name, int &kit);
    // The start picture, or why it cannot start a game now.
    void showStartAllowed(bool allowed);

    GameLauncherHandOver &m_fixture;
    QImage m_background;
    QList<QRect> m_panels;
    QLabel *m_homeFlag = nullptr;
    QLabel *m_awayFlag = nullptr;
    QRadioButton *m_homeSide = nullptr;
    QRadioButton *m_awaySide = nullptr;
    QComboBox *m_homeKits = nullptr;
    QComboBox *m_awayKits = nullptr;
    int m_homeKit = 0;
    int m_awayKit = 0;
    PictureButton *m_start = nullptr;
    F12Watch *m_watch = nullptr;
    QPointer<GameSession> m_session;
    std::optional<GameOrigin> m_started; // of the last game this launcher started
};

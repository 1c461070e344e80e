// SPDX-License-Identifier: GPL-3.0-or-later
// " EURO 2004 PLAYERS DATABASE": every player of the roster by name, filtered by team or
// searched as the user types, and a card for the chosen one whose photo fades in. Each
// operation asks the roster file again, so a changed file shows at the next one.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

struct Player;
class PhotoCrossFade;
class PlayerListModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QRandomGenerator;
class RosterFile;

class PlayersDatabaseWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kSize{559, 272};

    // random picks the player shown at the opening.
    PlayersDatabaseWindow(RosterFile &roster, QRandomGenerator &random, QWidget *parent = nullptr);

    // The warm picture behind everything, with the name band, the badge and the statistics
    // outline, drawn rather than shipped.
    static QPixmap backgroundPicture();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildList();
    void buildCard();
    void pickTeam(const QString &team);
    void searchFor(const QString &text);
    void showNamed(const QString &name);
    void showPlayer(const Player &player);

    RosterFile &m_roster;
    QPixmap m_background;
    PlayerListModel *m_model = nullptr;
    QComboBox *m_teams = nullptr;
    QListView *m_list = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_flag = nullptr;
    // Country, born, position, club, height, weight, caps.
    std::array<QLabel *, 7> m_values{};
    // Played, goals, bookings, sent off.
    std::array<QLineEdit *, 4> m_statistics{};
    PhotoCrossFade *m_photo = nullptr;
    bool m_shown = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// One of the sixteen teams at a time: its movie and flag movie, a short text, its road to the
// tournament, its squad and its coach. A click on a player (or Return, Enter or Space) hands the
// team and the entry to the player card and asks for it.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>

struct PlayerCardHandOver;
class AnimationPlayer;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTextEdit;
class RosterFile;
class SectionButton;
class WindowFrame;

class TeamsWindow : public QWidget
{
    Q_OBJECT

public:
    enum class View { Info, Rosters, Road, Coach };

    // Opens on the first team of the selector, Bulgaria. playerCard is written at each click
    // in the squad list.
    TeamsWindow(PlayerCardHandOver &playerCard, RosterFile &roster, const QImage &background,
                QWidget *parent = nullptr);

    View view() const { return m_view; }
    QString teamTitle() const;
    QComboBox *teamSelector() const { return m_selector; }
    SectionButton *viewButton(View view) const { return m_buttons.at(std::size_t(view)); }
    QListWidget *squadList() const { return m_squad; }
    AnimationPlayer *teamMovie() const { return m_teamMovie; }
    AnimationPlayer *flagMovie() const { return m_flagMovie; }
    QLabel *coachPhoto() const { return m_coachPhoto; }
    // The texts as shown, lines ending in "\n".
    QString infoText() const;
    QString roadText() const;
    QString coachText() const;

    // What a pick from the selector's list does; typing in its edit field does nothing.
    void pickTeam(const QString &team);
    void showInfo();
    void showRosters();
    void showRoad();
    void showCoach();

Q_SIGNALS:
    void playerCardRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildViewButtons();
    // Hands the team and the entry to the card and asks for it.
    void openCard(const QListWidgetItem *item);
    void showOnly(View view);
    // The code of the team on show: the first three letters of the title, upper-cased.
    QString titleCode() const;

    PlayerCardHandOver &m_playerCard;
    RosterFile &m_roster;
    WindowFrame *m_frame = nullptr;
    View m_view = View::Info;
    QComboBox *m_selector = nullptr;
    QLabel *m_title = nullptr;
    std::array<SectionButton *, 4> m_buttons{};
    QTextEdit *m_info = nullptr;
    QTextEdit *m_road = nullptr;
    QListWidget *m_squad = nullptr;
    QLabel *m_coachPhoto = nullptr;
    QTextEdit *m_coachText = nullptr;
    AnimationPlayer *m_teamMovie = nullptr;
    AnimationPlayer *m_flagMovie = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// The card of one player of the team on show in the teams window, with a selector to step
// through the same squad. It is filled when it opens, from what the teams window handed over,
// and then follows its own selector only.
#pragma once

#include <QImage>
#include <QWidget>

struct PlayerCardHandOver;
struct Player;
class PhotoCrossFade;
class QComboBox;
class QLabel;
class RosterFile;
class WindowFrame;

class PlayerCardWindow : public QWidget
{
    Q_OBJECT

public:
    PlayerCardWindow(const PlayerCardHandOver &from, RosterFile &roster, const QImage &background,
                     QWidget *parent = nullptr);

    QString cardTitle() const;
    QComboBox *playerSelector() const { return m_selector; }
    PhotoCrossFade *photo() const { return m_photo; }
    // The value shown beside a caption or under a statistics head, by its object name:
    // position, born, height, weight, caps, club, matches, goals, bookings, sentOff.
    QString value(const QString &name) const;

    // What a pick from the selector's list does, the entry already shown included.
    void pickPlayer(const QString &entry);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildValues();
    void fill(const Player &player);
    // The photo of the record, null when it has none.
    static QImage photoOf(const Player &player);

    RosterFile &m_roster;
    WindowFrame *m_frame = nullptr;
    QComboBox *m_selector = nullptr;
    QLabel *m_title = nullptr;
    PhotoCrossFade *m_photo = nullptr;
};

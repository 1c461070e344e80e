// SPDX-License-Identifier: GPL-3.0-or-later
// "Euro 2004 Time": the tournament's zone and the user's, picked from the zone catalogue; every
// pick recomputes the time shift of the match days (June 2004, whatever today's clocks say),
// publishes it in the hand-over and saves it at once, the user's zone with it, so that the next
// opening starts on that zone rather than the computer's.
#pragma once

#include "core/AppSettings.h"
#include "time/TimeZoneCatalogue.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

struct HandOver;
class QComboBox;
class QLabel;
class WindowFrame;

class TimeZoneWindow : public QWidget
{
    Q_OBJECT

public:
    // Where the zones come from, so that tests can hand the window a small catalogue of their
    // own.
    struct Source
    {
        // The catalogue of the given year, or why there is none.
        std::function<Result<QList<TimeZoneEntry>>(int year)> catalogue;
        // The standard name of the computer's own zone; empty when it cannot be told.
        std::function<QString()> currentStandardName;
    };

    // The machine's zone database, read through Qt's zone list.
    static Source systemSource();
    // The same with another zone list in place of Qt's, for tests.
    static Source systemSource(std::function<QList<QByteArray>()> zoneIds);

    static constexpr int kTournamentList = 0;
    static constexpr int kUserList = 1;

    // Nothing is read until the window is first shown. It paints a plain background of its own.
    explicit TimeZoneWindow(HandOver &handOver, Source source = systemSource(),
                            QWidget *parent = nullptr);

    // The time shift in hours, shared with every window through the hand-over.
    int diferencia() const;
    void setDiferencia(int hours);

    const QList<TimeZoneEntry> &catalogue() const { return m_catalogue; }
    // The entry last picked in list 0 (the tournament's zone) or 1 (the user's).
    const TimeZoneEntry &selected(int list) const { return m_selected.at(list); }
    QComboBox *list(int list) const { return m_lists.at(list); }
    // True once the opening found no catalogue and the window closed; the program goes on.
    bool failed() const { return m_failed; }

    // The decorative picture at the window's left, drawn by tools/artgen.
    static QPixmap decorativePicture();

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool open();
    // The selection handler: the opening's steps and the user's picks alike. Recomputes and
    // publishes the shift; false when there is no such entry.
    bool pick(int list, int index);
    void save(Setting setting, const QString &value);
    void showWholeNames();

    HandOver &m_handOver;
    Source m_source;
    WindowFrame *m_frame = nullptr;
    QList<TimeZoneEntry> m_catalogue;
    std::array<TimeZoneEntry, 2> m_selected;
    std::array<QComboBox *, 2> m_lists{};
    QLabel *m_picture = nullptr;
    bool m_opened = false;
    bool m_failed = false;
    bool m_saveFailureShown = false;
};

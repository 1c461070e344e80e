// SPDX-License-Identifier: GPL-3.0-or-later
// " Match Report": line-ups with their cards, the score counted from the goals, goals,
// substitutions, referee, stadium and comment of one played match. It reads the report and the
// roster once, when it is made, and shows that report until it is closed.
#pragma once

#include "reports/MatchReportSheet.h"

#include <QPixmap>
#include <QWidget>

#include <array>

struct MatchReportHandOver;
class AnimationPlayer;
class QLabel;
class QPlainTextEdit;
class RosterFile;

class MatchReportWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kSize{642, 552};

    MatchReportWindow(const MatchReportHandOver &fixture, RosterFile &roster,
                      QWidget *parent = nullptr);

    // What the window shows, as it was worked out at the opening.
    const MatchReportSheet &sheet() const { return m_sheet; }
    AnimationPlayer *stadium() const { return m_stadium; }

    // The dark green picture behind everything, drawn rather than shipped.
    static QPixmap backgroundPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildHeader();
    void buildLineup(const QRect &place, const char *side, const MatchReportSheet::Lineup &rows);
    void buildRightColumn();
    // spoken: what a screen reader calls the box, after what it holds.
    QPlainTextEdit *addTextBox(const QString &name, const QString &spoken, const QRect &place,
                               const QString &text, bool bold);

    MatchReportSheet m_sheet;
    QPixmap m_background;
    // The sides as the fixture names them, read to a screen reader: the sheet shouts them.
    QString m_homeTeam;
    QString m_awayTeam;
    AnimationPlayer *m_stadium = nullptr;
};

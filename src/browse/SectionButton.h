// SPDX-License-Identifier: GPL-3.0-or-later
// One of the teams window's section buttons ("Info", "Rosters"): a labelled button on the light
// panel that shows, filled dark, which section is open. Checkable; in an exclusive group the
// arrow keys move through the sections and Space, Return or Enter opens one.
#pragma once

#include <QAbstractButton>

class SectionButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SectionButton(const QString &label, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The colours it is drawn in: text on fill, open and closed.
    static QColor openText();
    static QColor openFill();
    static QColor closedText();
    static QColor closedFill();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

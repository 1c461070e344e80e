// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowChecks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCalendarWidget>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <cmath>

namespace {

bool actionable(const QWidget *widget)
{
    if (!widget->isVisibleTo(widget->window()))
        return false;
    // The calendar's inner table and the combo box's line edit speak for their owner.
    if (qobject_cast<const QCalendarWidget *>(widget->parentWidget()) ||
        qobject_cast<const QComboBox *>(widget->parentWidget()))
        return false;
    if (widget->parentWidget() &&
        widget->parentWidget()->objectName() == QLatin1String("qt_calendar_navigationbar"))
        return qobject_cast<const QAbstractButton *>(widget) != nullptr;
    return qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget) ||
           qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QCalendarWidget *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractSlider *>(widget) ||
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

QString nameOf(const QWidget *widget)
{
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

QString kindOf(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget))
        return QStringLiteral("button");
    if (qobject_cast<const QLineEdit *>(widget))
        return QStringLiteral("edit");
    return QString::fromLatin1(widget->metaObject()->className());
}

bool saysNothing(const QString &name)
{
    static const QRegularExpression codeName(QStringLiteral("^[a-z]+[A-Z][A-Za-z0-9]*$"));
    if (name.isEmpty())
        return true;
    int letters = 0;
    for (const QChar c : name)
        letters += c.isLetterOrNumber() ? 1 : 0;
    return letters < 2 || codeName.match(name).hasMatch();
}

double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

QStringList WindowChecks::unnamedControls(const QWidget *window)
{
    QStringList faults;
    QHash<QString, int> seen;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (control->window() != window || !actionable(control))
            continue;
        const QString name = nameOf(control);
        const QString who = QStringLiteral("%1 '%2' called '%3'")
                                .arg(QString::fromLatin1(control->metaObject()->className()),
                                     control->objectName(), name);
        const auto *list = qobject_cast<const QComboBox *>(control);
        if (saysNothing(name))
            faults.append(who);
        else if (list && name == list->currentText().trimmed())
            faults.append(who + QStringLiteral(" (by the entry it shows)"));
        else if (++seen[kindOf(control) + u'\n' + name] == 2)
            faults.append(who + QStringLiteral(" (twice)"));
    }
    return faults;
}

QString WindowChecks::windowRoleProblem(const QWidget *window)
{
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget *>(window));
    if (!face)
        return QStringLiteral("no accessibility interface");
    const QAccessible::Role role = face->role();
    if (role != QAccessible::Window && role != QAccessible::Dialog)
        return QStringLiteral("announced with role %1").arg(int(role));
    if (face->text(QAccessible::Name).trimmed().isEmpty())
        return QStringLiteral("a window without a name");
    return QString();
}

QString WindowChecks::focusRingProblem(QWidget *window, QWidget *control, QWidget *elsewhere)
{
    elsewhere->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([elsewhere] { return elsewhere->hasFocus(); }))
        return QStringLiteral("the focus does not leave it");
    const QImage plain = window->grab(control->geometry()).toImage();
    control->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([control] { return control->hasFocus(); }))
        return QStringLiteral("it does not take the focus");
    const QImage ringed = window->grab(control->geometry()).toImage();
    if (ringed.size() != plain.size())
        return QStringLiteral("its picture changed size");
    const auto standsOut = [&](QPoint at) {
        return contrast(ringed.pixelColor(at), plain.pixelColor(at)) >= 3.0;
    };
    int rows = 0;
    int columns = 0;
    for (int d = 0; d < 4; ++d) {
        rows += standsOut({ringed.width() / 3, d}) ? 1 : 0;
        columns += standsOut({d, ringed.height() / 2}) ? 1 : 0;
    }
    if (rows >= 2 && columns >= 2)
        return QString();
    return QStringLiteral("%1 rows, %2 columns").arg(rows).arg(columns);
}

double WindowChecks::contrast(const QColor &text, const QColor &background)
{
    const double a = luminance(text) + 0.05;
    const double b = luminance(background) + 0.05;
    return a > b ? a / b : b / a;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpokenComboName.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

const char kNamed[] = "calventoSpokenName";

class NamedComboBox : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *box = static_cast<const QComboBox *>(object());
        if (t == QAccessible::Name)
            return box->accessibleName();
        if (t == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            static_cast<QComboBox *>(object())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *namedComboBox(const QString &, QObject *object)
{
    auto *box = qobject_cast<QComboBox *>(object);
    if (!box || !box->property(kNamed).toBool())
        return nullptr;
    return new NamedComboBox(box);
}

} // namespace

void SpokenComboName::give(QComboBox *box, const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBox);
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(kNamed, true);
    box->setAccessibleName(name);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/EntrySelector.h"

#include "browse/PanelColours.h"
#include "ui/AppFonts.h"
#include "ui/SpokenComboName.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace EntrySelector {

QComboBox *create(QWidget *parent, const QString &name, const QRect &place,
                  const QStringList &entries, std::function<void(const QString &)> picked)
{
    auto *selector = new QComboBox(parent);
    selector->setObjectName(QStringLiteral("selector"));
    // Named for what it picks, not for the entry it shows.
    SpokenComboName::give(selector, name);
    selector->setGeometry(place);
    selector->setFont(AppFonts::tahoma(8.25));
    selector->setEditable(true);
    selector->setInsertPolicy(QComboBox::NoInsert);
    selector->setCompleter(nullptr);
    QObject::disconnect(selector->lineEdit(), &QLineEdit::returnPressed, selector, nullptr);
    QObject::disconnect(selector->lineEdit(), &QLineEdit::editingFinished, selector, nullptr);
    // The list drops below the field instead of covering it.
    selector->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    selector->setMaxVisibleItems(12);
    selector->addItems(entries);
    PanelColours::setPair(selector, text(), background());
    QObject::connect(
        selector, &QComboBox::activated, selector,
        [selector, picked = std::move(picked)](int index) { picked(selector->itemText(index)); });
    return selector;
}

QColor text()
{
    return QColor(0x20, 0x16, 0x0c);
}

QColor background()
{
    return QColor(Qt::white);
}

QLabel *addCaption(QComboBox *selector, const QString &text)
{
    auto *caption = new QLabel(text, selector->parentWidget());
    caption->setObjectName(QStringLiteral("selectCaption"));
    caption->setFont(AppFonts::tahoma(8.25, true));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanelColours::setOnPicture(caption);
    caption->setBuddy(selector);
    // Clear of the panel's corner, whose curve reaches 4 pixels in.
    const int left = kPanelLeft + 6;
    const int width = caption->sizeHint().width();
    const QRect field = selector->geometry();
    const int right = std::min(field.right(), kPanelRight - 4);
    const int start = std::max(field.left(), left + width + 4);
    selector->setGeometry(QRect(QPoint(start, field.top()), QPoint(right, field.bottom())));
    caption->setGeometry(left, field.top(), start - 4 - left, field.height());
    return caption;
}

} // namespace EntrySelector

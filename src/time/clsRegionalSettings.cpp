// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/clsRegionalSettings.h"

namespace {

// The character the locale puts between two fields of a format: "dd/MM/yyyy" gives "/".
// Quoted words ("HH 'h' mm"), spaces and invisible marks (the right-to-left mark of "d\u200f/M")
// sit between fields too, but are no separator a reader would recognise.
QString separatorIn(const QString &format, const QString &fallback)
{
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted || c.isLetter() || c.isSpace())
            continue;
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
        case QChar::Other_Control:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        default:
            return QString(c);
        }
    }
    return fallback;
}

} // namespace

clsRegionalSettings::clsRegionalSettings(const QLocale &locale)
    : m_locale(locale)
{
}

QLocale clsRegionalSettings::locale() const
{
    return m_locale ? *m_locale : QLocale::system();
}

QString clsRegionalSettings::DateSeparator() const
{
    // A format without one ("d MMM yyyy") still needs something between day and month.
    return separatorIn(ShortDate(), QStringLiteral("/"));
}

QString clsRegionalSettings::DecimalSymbol() const
{
    return locale().decimalPoint();
}

QString clsRegionalSettings::ShortDate() const
{
    return locale().dateFormat(QLocale::ShortFormat);
}

QString clsRegionalSettings::LongDate() const
{
    return locale().dateFormat(QLocale::LongFormat);
}

QString clsRegionalSettings::CurrencyCode() const
{
    return locale().currencySymbol();
}

QString clsRegionalSettings::Country() const
{
    return QLocale::territoryToString(locale().territory());
}

QString clsRegionalSettings::ThousandSeparator() const
{
    return locale().groupSeparator();
}

QString clsRegionalSettings::TimeSeparator() const
{
    return separatorIn(locale().timeFormat(QLocale::ShortFormat), QStringLiteral(":"));
}

QString clsRegionalSettings::ListSeparator() const
{
    // Locales that write decimals with a comma separate lists with a semicolon.
    return DecimalSymbol() == u"," ? QStringLiteral(";") : QStringLiteral(",");
}

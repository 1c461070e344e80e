// SPDX-License-Identifier: GPL-3.0-or-later
// The user's regional conventions, read anew from the system locale on every access.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

class clsRegionalSettings
{
public:
    clsRegionalSettings() = default;
    // Tests read another locale than the system's.
    explicit clsRegionalSettings(const QLocale &locale);

    // Never empty: "/" and ":" stand in when the locale's format shows none a reader would see.
    QString DateSeparator() const;
    QString DecimalSymbol() const;
    QString ShortDate() const;
    QString LongDate() const;
    QString CurrencyCode() const;
    QString Country() const;
    QString ThousandSeparator() const;
    QString TimeSeparator() const;
    QString ListSeparator() const;

private:
    QLocale locale() const;
    std::optional<QLocale> m_locale;
};

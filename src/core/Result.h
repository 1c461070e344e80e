// SPDX-License-Identifier: GPL-3.0-or-later
// A value or an error text naming what failed and why; the window decides how to show it.
// Dropping one unread is a compile warning: a failure nobody looks at is a failure lost.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

template<typename T>
class [[nodiscard]] Result
{
public:
    static Result success(T value) { return Result(std::move(value), {}); }
    static Result failure(QString error)
    {
        return Result(std::nullopt,
                      error.isEmpty() ? QStringLiteral("Unknown error") : std::move(error));
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    T takeValue() { return std::move(*m_value); }
    const QString &error() const { return m_error; }

private:
    Result(std::optional<T> value, QString error)
        : m_value(std::move(value))
        , m_error(std::move(error))
    {
    }

    std::optional<T> m_value;
    QString m_error;
};

template<>
class [[nodiscard]] Result<void>
{
public:
    static Result success() { return Result({}); }
    static Result failure(QString error)
    {
        return Result(error.isEmpty() ? QStringLiteral("Unknown error") : std::move(error));
    }

    bool ok() const { return m_error.isNull(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return m_error; }
    // For a run of steps that all go on after a failure and report what failed at the end.
    void addErrorTo(QStringList &errors) const
    {
        if (!ok())
            errors.append(m_error);
    }

private:
    explicit Result(QString error)
        : m_error(std::move(error))
    {
    }

    QString m_error;
};

using Status = Result<void>;

// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the comma-separated, quoted record text of the data, roster and report files. Only the
// sequence of fields matters: commas and line ends (CR LF, CR, LF) both end a field.
#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

class RecordReader
{
public:
    explicit RecordReader(QString text);

    // Reads the whole file and decodes it from Windows-1252.
    static Result<RecordReader> fromFile(const QString &path);

    // True when nothing but spaces and line ends is left.
    bool atEnd() const;
    // The next field, or nothing at the end. A quote left open runs to the end of the text and
    // marks the text malformed.
    std::optional<QString> next();
    // Exactly count fields; fails when the text ends early or is malformed.
    Result<QStringList> take(int count);

    bool isMalformed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    // The file read by fromFile(); empty for text given directly.
    const QString &path() const { return m_path; }

private:
    void skipSpaces();
    void skipSeparator();

    QString m_text;
    QString m_path;
    qsizetype m_pos = 0;
    // The last separator read was a comma: a field follows it, if only an empty one.
    bool m_fieldDue = false;
    QString m_error;
};

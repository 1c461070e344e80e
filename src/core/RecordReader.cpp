// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/RecordReader.h"

#include "core/DataFileLimit.h"
#include "core/Windows1252.h"

#include <QFile>

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isSeparator(QChar c)
{
    return c == u',' || isLineEnd(c);
}

} // namespace

RecordReader::RecordReader(QString text)
    : m_text(std::move(text))
{
}

Result<RecordReader> RecordReader::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Result<RecordReader>::failure(
            QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    }
    if (file.size() > DataFileLimit::kMaxBytes)
        return Result<RecordReader>::failure(QStringLiteral("Cannot read ") +
                                             DataFileLimit::tooLarge(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Result<RecordReader>::failure(
            QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    RecordReader reader(Windows1252::decode(bytes));
    reader.m_path = path;
    return Result<RecordReader>::success(std::move(reader));
}

bool RecordReader::atEnd() const
{
    if (m_fieldDue)
        return false;
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (c != u' ' && !isLineEnd(c))
            return false;
    }
    return true;
}

void RecordReader::skipSpaces()
{
    while (m_pos < m_text.size() && m_text.at(m_pos) == u' ')
        ++m_pos;
}

void RecordReader::skipSeparator()
{
    m_fieldDue = false;
    if (m_pos >= m_text.size())
        return;
    if (m_text.at(m_pos) == u',') {
        ++m_pos;
        m_fieldDue = true;
        return;
    }
    // A line end, and any blank lines after it, count as one separator.
    while (m_pos < m_text.size()) {
        const qsizetype lineStart = m_pos;
        skipSpaces();
        if (m_pos >= m_text.size() || !isLineEnd(m_text.at(m_pos))) {
            m_pos = lineStart;
            return;
        }
        if (m_text.at(m_pos) == u'\r' && m_pos + 1 < m_text.size() && m_text.at(m_pos + 1) == u'\n')
            ++m_pos;
        ++m_pos;
    }
}

std::optional<QString> RecordReader::next()
{
    const QChar *text = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype pos = m_pos;
    while (pos < size && text[pos] == u' ')
        ++pos;
    // After a comma a field is due even where the text ends: "a,<CR><LF>" is "a" and "".
    if (m_fieldDue && (pos >= size || isLineEnd(text[pos]))) {
        m_pos = pos;
        skipSeparator();
        return QString();
    }
    m_fieldDue = false;
    if (pos >= size || (isLineEnd(text[pos]) && atEnd()))
        return std::nullopt;

    QString field;
    if (text[pos] == u'"') {
        const qsizetype open = pos + 1;
        qsizetype close = open;
        while (close < size && text[close] != u'"')
            ++close;
        field = QString(text + open, close - open);
        if (close >= size) {
            m_pos = size;
            if (m_error.isEmpty())
                m_error = QStringLiteral("a quoted field is never closed");
            return field;
        }
        // Whatever follows the closing quote up to the separator is not part of the field.
        pos = close + 1;
        while (pos < size && !isSeparator(text[pos]))
            ++pos;
    } else {
        const qsizetype start = pos;
        while (pos < size && !isSeparator(text[pos]))
            ++pos;
        qsizetype end = pos;
        while (end > start && text[end - 1] == u' ')
            --end;
        field = QString(text + start, end - start);
    }
    m_pos = pos;
    skipSeparator();
    return field;
}

Result<QStringList> RecordReader::take(int count)
{
    QStringList fields;
    fields.reserve(count);
    while (fields.size() < count) {
        std::optional<QString> field = next();
        if (!field) {
            return Result<QStringList>::failure(
                QStringLiteral("it ends after %1 of %2 expected fields")
                    .arg(fields.size())
                    .arg(count));
        }
        fields.append(std::move(*field));
    }
    if (isMalformed())
        return Result<QStringList>::failure(m_error);
    return Result<QStringList>::success(std::move(fields));
}

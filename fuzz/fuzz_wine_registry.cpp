// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes a Wine prefix's system.reg may hold: the value search ends and, for all its
// shortcuts past keys it need not decode, answers as a plain line-by-line reading of the file.
#include "game/WineRegistry.h"

#include <QBuffer>
#include <QStringDecoder>

#include <cstdlib>
#include <optional>

namespace {

const QString kKey = QStringLiteral("Software\\EA SPORTS\\UEFA EURO 2004");
const QString kWowKey = QStringLiteral("Software\\Wow6432Node\\EA SPORTS\\UEFA EURO 2004");
const QString kValue = QStringLiteral("Install Dir");

qsizetype closingQuote(QStringView line, qsizetype from)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line.at(i) == u'\\')
            ++i;
        else if (line.at(i) == u'"')
            return i;
    }
    return -1;
}

// The value the line sets when it names kValue: its text, or nothing when it is no text.
std::optional<std::optional<QString>> valueOf(QStringView line)
{
    if (!line.startsWith(u'"'))
        return std::nullopt;
    const qsizetype nameEnd = closingQuote(line, 1);
    if (nameEnd < 0 ||
        WineRegistry::unescape(line.mid(1, nameEnd - 1)).compare(kValue, Qt::CaseInsensitive))
        return std::nullopt;
    QStringView data = line.mid(nameEnd + 1);
    if (!data.startsWith(u'='))
        return std::nullopt;
    data = data.mid(1);
    if (data.startsWith(QStringLiteral("str(2):")))
        data = data.mid(7);
    const qsizetype valueEnd = data.startsWith(u'"') ? closingQuote(data, 1) : -1;
    if (valueEnd < 0)
        return std::optional<QString>();
    return std::optional<QString>(WineRegistry::unescape(data.mid(1, valueEnd - 1)));
}

// Every line decoded and looked at; the first key holding the value wins over the second.
std::optional<QString> plainReading(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    std::optional<std::optional<QString>> values[2];
    int section = -1;
    for (QByteArrayView raw : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless |
                                   QStringConverter::Flag::ConvertInitialBom);
        const QString decoded = decoder.decode(raw);
        const QStringView line = QStringView(decoded).trimmed();
        if (line.startsWith(u'[')) {
            const qsizetype end = line.lastIndexOf(u']');
            const QString name = end < 1 ? QString() : WineRegistry::unescape(line.mid(1, end - 1));
            section = -1;
            if (!name.compare(kKey, Qt::CaseInsensitive) && !values[0])
                section = 0;
            else if (!name.compare(kWowKey, Qt::CaseInsensitive) && !values[1])
                section = 1;
        } else if (section >= 0) {
            if (std::optional<std::optional<QString>> value = valueOf(line)) {
                values[section] = *value;
                section = -1;
            }
        }
    }
    for (const auto &value : values) {
        if (value)
            return *value;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer file;
    file.setData(bytes);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        std::abort();
    const Result<QString> answer =
        WineRegistry::machineString(file, QStringLiteral("system.reg"), kKey, kValue);
    const std::optional<QString> plain = plainReading(bytes);
    // Found as text: the same text. Found as something else, or not found: a failure.
    if (plain ? (!answer || answer.value() != *plain) : answer.ok())
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WineRegistry.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

const QString kGameKey = QStringLiteral("Software\\EA SPORTS\\UEFA EURO 2004");
const QString kGameValue = QStringLiteral("Install Dir");

// Large enough that a read costs little beside the scan, small enough to stay in the cache.
constexpr qsizetype kReadBytes = 64 * 1024;

// The closing quote of a string that starts after an opening quote at from, or -1.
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

// "[Software\\Key] 123456" gives Software\Key; any other line gives a null text.
QString keyOfLine(QStringView line)
{
    if (!line.startsWith(u'['))
        return {};
    // Key names may hold "]" only escaped, so the last "]" ends the name.
    const qsizetype end = line.lastIndexOf(u']');
    if (end < 1)
        return {};
    return WineRegistry::unescape(line.mid(1, end - 1));
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r'); // the spaces QString::trimmed() takes off
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Whether the key line whose "[" is at open certainly names another key than the ASCII key,
// judged from the bytes before the line's first "]" only, as those belong to the name whatever
// follows. Nearly every line of the file differs within its first few characters. A line this
// cannot tell apart, the wanted key's among them, is decoded and compared in full.
bool certainlyOtherKey(QByteArrayView text, qsizetype open, QByteArrayView key)
{
    // A line without "]" names the empty key: any byte would differ from it too soon.
    if (key.isEmpty())
        return false;
    qsizetype at = 0;
    for (qsizetype i = open + 1; i < text.size(); ++i, ++at) {
        const char c = text.at(i);
        if (c == ']' || c == '\n' || uchar(c) >= 0x80)
            return false;
        if (c == '\\') {
            // Wine escapes nothing else in key names; other escapes are left to the decoder.
            if (i + 1 == text.size() || text.at(i + 1) != '\\')
                return false;
            ++i;
        }
        if (at == key.size() || asciiLower(c) != asciiLower(key.at(at)))
            return true;
    }
    return false;
}

// A byte-order mark inside the file is a character like any other; only the one that opens the
// file is dropped, before the first line is read.
QString decodeLine(QByteArrayView line)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(line);
}

qsizetype lineEnd(QByteArrayView text, qsizetype from)
{
    const void *end = std::memchr(text.data() + from, '\n', size_t(text.size() - from));
    return end ? static_cast<const char *>(end) - text.data() : text.size();
}

// Finds the first text value of a name under one of a few keys, in order of preference, from
// whole lines of system.reg fed as they are read. Away from the wanted keys it only looks for
// lines that start a key, and decodes none but the few it cannot tell from a wanted key. Stops
// as soon as the most wanted key's value is found.
class ValueFinder
{
public:
    ValueFinder(const QStringList &keys, QString valueName, QString path)
        : m_keys(keys)
        , m_valueName(std::move(valueName))
        , m_path(std::move(path))
        , m_found(keys.size())
    {
        const auto isAscii = [](const QString &key) {
            return std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() < 128; });
        };
        // Otherwise m_asciiKeys stays empty, and every key line is decoded.
        if (std::all_of(keys.begin(), keys.end(), isAscii)) {
            for (const QString &key : keys)
                m_asciiKeys.append(key.toLatin1());
        }
    }

    // lines ends with a line break unless the file ends there. False once nothing that follows
    // can change the answer.
    bool feed(QByteArrayView lines);

    Result<QString> result() const;

private:
    static constexpr int kNotAKey = -2;
    static constexpr int kOtherKey = -1;

    bool certainlyOtherKeys(QByteArrayView lines, qsizetype open) const;
    // kNotAKey, kOtherKey, or the index of the wanted key the trimmed line starts.
    int keyOf(QStringView line) const;
    // The outcome when the trimmed line sets the value wanted, else nothing.
    std::optional<Result<QString>> valueOf(QStringView line) const;
    // The section a key line opens: a wanted key whose value is still unknown, or none.
    int sectionOf(int key) const { return key >= 0 && !m_found.at(key) ? key : kOtherKey; }

    QStringList m_keys;
    QList<QByteArray> m_asciiKeys; // the keys again, when all are ASCII
    QString m_valueName;
    QString m_path;
    QList<std::optional<Result<QString>>> m_found; // one for each key, in order
    int m_section = kOtherKey;
};

bool ValueFinder::feed(QByteArrayView lines)
{
    qsizetype pos = 0;
    while (pos < lines.size()) {
        if (m_section >= 0) {
            // Inside a wanted key every line counts, up to the next key; pos starts a line.
            const qsizetype end = lineEnd(lines, pos);
            const QString decoded = decodeLine(lines.sliced(pos, end - pos));
            const QStringView line = QStringView(decoded).trimmed();
            pos = end + 1;
            if (const int key = keyOf(line); key != kNotAKey) {
                m_section = sectionOf(key);
            } else if (std::optional<Result<QString>> value = valueOf(line)) {
                m_found[m_section] = std::move(value);
                if (m_section == 0)
                    return false;
                m_section = kOtherKey;
            }
            continue;
        }
        // Elsewhere only a line that starts with "[" matters: jump from one "[" to the next.
        const void *bracket = std::memchr(lines.data() + pos, '[', size_t(lines.size() - pos));
        if (!bracket)
            return true;
        const qsizetype open = static_cast<const char *>(bracket) - lines.data();
        pos = open + 1;
        qsizetype start = open;
        while (start > 0 && lines.at(start - 1) != '\n' && isAsciiSpace(lines.at(start - 1)))
            --start;
        if (start > 0 && lines.at(start - 1) != '\n') {
            if (uchar(lines.at(start - 1)) < 0x80)
                continue; // inside a value or a key name
            // A space beyond ASCII before the "[" is rare; the line is then decoded to be sure.
            while (start > 0 && lines.at(start - 1) != '\n')
                --start;
        } else if (certainlyOtherKeys(lines, open)) {
            continue;
        }
        const qsizetype end = lineEnd(lines, open);
        const QString decoded = decodeLine(lines.sliced(start, end - start));
        if (const int key = keyOf(QStringView(decoded).trimmed()); key != kNotAKey)
            m_section = sectionOf(key);
        pos = end + 1; // no key starts later on the same line
    }
    return true;
}

bool ValueFinder::certainlyOtherKeys(QByteArrayView lines, qsizetype open) const
{
    return !m_asciiKeys.isEmpty() &&
           std::all_of(m_asciiKeys.begin(), m_asciiKeys.end(),
                       [&](const QByteArray &key) { return certainlyOtherKey(lines, open, key); });
}

int ValueFinder::keyOf(QStringView line) const
{
    if (!line.startsWith(u'['))
        return kNotAKey;
    const QString name = keyOfLine(line);
    for (int key = 0; key < m_keys.size(); ++key) {
        if (name.compare(m_keys.at(key), Qt::CaseInsensitive) == 0)
            return key;
    }
    return kOtherKey;
}

std::optional<Result<QString>> ValueFinder::valueOf(QStringView line) const
{
    if (!line.startsWith(u'"'))
        return std::nullopt;
    const qsizetype nameEnd = closingQuote(line, 1);
    if (nameEnd < 0)
        return std::nullopt;
    if (WineRegistry::unescape(line.mid(1, nameEnd - 1)).compare(m_valueName, Qt::CaseInsensitive))
        return std::nullopt;
    QStringView data = line.mid(nameEnd + 1);
    if (!data.startsWith(u'='))
        return std::nullopt;
    data = data.mid(1);
    // REG_EXPAND_SZ is written str(2):"..."; both are text.
    if (data.startsWith(QStringLiteral("str(2):")))
        data = data.mid(7);
    if (!data.startsWith(u'"'))
        return Result<QString>::failure(m_path + QStringLiteral(": ") + m_valueName +
                                        QStringLiteral(" is not a text value"));
    const qsizetype valueEnd = closingQuote(data, 1);
    if (valueEnd < 0)
        return Result<QString>::failure(m_path + QStringLiteral(": ") + m_valueName +
                                        QStringLiteral(" is not terminated"));
    return Result<QString>::success(WineRegistry::unescape(data.mid(1, valueEnd - 1)));
}

Result<QString> ValueFinder::result() const
{
    for (const std::optional<Result<QString>> &found : m_found) {
        if (found)
            return *found;
    }
    return Result<QString>::failure(m_path + QStringLiteral(": no value ") + m_valueName +
                                    QStringLiteral(" under ") + m_keys.constFirst());
}

QString wowKey(const QString &key)
{
    QString result = key;
    result.insert(int(QStringLiteral("Software\\").size()), QStringLiteral("Wow6432Node\\"));
    return result;
}

} // namespace

QString WineRegistry::defaultPrefix()
{
    const QString fromEnv = qEnvironmentVariable("WINEPREFIX");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir::homePath() + QStringLiteral("/.wine");
}

WineRegistry::WineRegistry(QString prefix)
    : m_prefix(std::move(prefix))
{
}

QString WineRegistry::unescape(QStringView escaped)
{
    QString out;
    out.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        if (c != u'\\' || i + 1 == escaped.size()) {
            out += c;
            continue;
        }
        const QChar e = escaped.at(++i);
        static const QString kLetters = QStringLiteral("abefnrtv");
        static const char16_t kControls[] = {0x07, 0x08, 0x1b, 0x0c, 0x0a, 0x0d, 0x09, 0x0b};
        if (const qsizetype control = kLetters.indexOf(e); control >= 0) {
            out += QChar(kControls[control]);
            continue;
        }
        switch (e.unicode()) {
        case 'x': {
            // Up to four hex digits make one UTF-16 unit.
            qsizetype digits = 0;
            while (digits < 4 && i + 1 + digits < escaped.size() &&
                   isHexDigit(escaped.at(i + 1 + digits)))
                ++digits;
            const uint value = escaped.mid(i + 1, digits).toString().toUInt(nullptr, 16);
            i += digits;
            out += digits ? QChar(char16_t(value)) : QChar(u'x');
            break;
        }
        default:
            if (e >= u'0' && e <= u'7') {
                uint value = e.unicode() - u'0';
                for (int digits = 1; digits < 3 && i + 1 < escaped.size(); ++digits) {
                    const QChar next = escaped.at(i + 1);
                    if (next < u'0' || next > u'7')
                        break;
                    value = value * 8 + (next.unicode() - u'0');
                    ++i;
                }
                out += QChar(char16_t(value));
            } else {
                out += e; // \\ and \" and anything unknown stand for themselves
            }
        }
    }
    return out;
}

Result<QString> WineRegistry::machineString(const QString &key, const QString &valueName) const
{
    const QString path = m_prefix + QStringLiteral("/system.reg");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Result<QString>::failure(path + QStringLiteral(": ") + file.errorString());
    return machineString(file, path, key, valueName);
}

Result<QString> WineRegistry::machineString(QIODevice &file, const QString &path,
                                            const QString &key, const QString &valueName)
{
    QStringList wanted = {key};
    if (key.startsWith(QStringLiteral("Software\\"), Qt::CaseInsensitive) &&
        !key.startsWith(QStringLiteral("Software\\Wow6432Node\\"), Qt::CaseInsensitive)) {
        wanted.append(wowKey(key));
    }
    ValueFinder finder(wanted, valueName, path);
    if (file.peek(3) == QByteArrayView("\xEF\xBB\xBF"))
        file.skip(3); // the one byte-order mark that is no character

    // Whole lines go to the finder as they are read.
    QByteArray buffer(kReadBytes, Qt::Uninitialized);
    qsizetype kept = 0; // the start of a line the last read cut off
    for (;;) {
        if (kept == buffer.size())
            buffer.resize(buffer.size() * 2); // one line longer than the buffer
        const qint64 got = file.read(buffer.data() + kept, buffer.size() - kept);
        if (got < 0)
            return Result<QString>::failure(path + QStringLiteral(": ") + file.errorString());
        const QByteArrayView filled(buffer.constData(), kept + got);
        if (got == 0) {
            finder.feed(filled); // the last line, which may lack its line break
            break;
        }
        const qsizetype lastBreak = filled.lastIndexOf('\n');
        if (lastBreak < 0) {
            kept = filled.size();
            continue;
        }
        if (!finder.feed(filled.first(lastBreak + 1)))
            break;
        kept = filled.size() - (lastBreak + 1);
        std::memmove(buffer.data(), buffer.constData() + lastBreak + 1, size_t(kept));
    }
    return finder.result();
}

QString WineRegistry::toLinuxPath(const QString &windowsPath) const
{
    // Only "X:\..." (or "X:" alone) names a folder of the prefix.
    if (windowsPath.size() < 2 || !windowsPath.at(0).isLetter() ||
        windowsPath.at(0).unicode() > 127 || windowsPath.at(1) != u':')
        return {};
    const QString rest = windowsPath.mid(2);
    if (!rest.isEmpty() && rest.at(0) != u'\\' && rest.at(0) != u'/')
        return {};
    const QChar drive = windowsPath.at(0).toLower();

    QString base;
    const QFileInfo link(m_prefix + QStringLiteral("/dosdevices/") + drive + u':');
    if (link.exists())
        base = link.canonicalFilePath();
    else if (drive == u'c' && QFileInfo(m_prefix + QStringLiteral("/drive_c")).isDir())
        base = QFileInfo(m_prefix + QStringLiteral("/drive_c")).canonicalFilePath();
    if (base.isEmpty())
        return {};

    QStringList components;
    for (const QString &part :
         rest.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
        if (part == u'.')
            continue;
        components.append(part);
    }
    if (components.isEmpty())
        return base;
    // A ".." or other unsafe part gives an empty path: no folder outside the drive is offered.
    return AppPaths(base).resolve(components);
}

QString WineRegistry::gameInstallFolder() const
{
    const Result<QString> value = machineString(kGameKey, kGameValue);
    if (!value || value.value().trimmed().isEmpty())
        return {};
    return toLinuxPath(value.value().trimmed());
}

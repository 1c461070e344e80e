// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SettingsStore.h"

#include "core/AtomicFile.h"
#include "core/DataFileLimit.h"
#include "core/FileLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

constexpr int kLockTimeoutMs = 10000;
const char kHeader[] = "# Calvento 2004 settings: application, section, key, value; tab-separated, "
                       "one per line\n";

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool unescape(QStringView text, QString *out)
{
    out->clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\') {
            *out += c;
            continue;
        }
        if (++i >= text.size())
            return false;
        switch (text.at(i).unicode()) {
        case u'\\':
            *out += u'\\';
            break;
        case u't':
            *out += u'\t';
            break;
        case u'r':
            *out += u'\r';
            break;
        case u'n':
            *out += u'\n';
            break;
        default:
            return false;
        }
    }
    return true;
}

// One text for the three names, equal when Entry::matches() holds; each is counted so no two
// triples run together.
QString foldedName(const QString &application, const QString &section, const QString &key)
{
    QString name;
    for (const QString *part : {&application, &section, &key}) {
        const QString folded = part->toCaseFolded();
        name += QString::number(folded.size()) + u':' + folded;
    }
    return name;
}

std::unique_ptr<SettingsStore> &sharedStore()
{
    static std::unique_ptr<SettingsStore> store;
    return store;
}

} // namespace

bool SettingsStore::Entry::matches(const QString &a, const QString &s, const QString &k) const
{
    return key.compare(k, Qt::CaseInsensitive) == 0 &&
           section.compare(s, Qt::CaseInsensitive) == 0 &&
           application.compare(a, Qt::CaseInsensitive) == 0;
}

SettingsStore::SettingsStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString SettingsStore::defaultFilePath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/calvento2004/settings.conf");
}

SettingsStore &SettingsStore::shared()
{
    std::unique_ptr<SettingsStore> &store = sharedStore();
    if (!store)
        store = std::make_unique<SettingsStore>(defaultFilePath());
    return *store;
}

void SettingsStore::setSharedFile(const QString &filePath)
{
    sharedStore() = std::make_unique<SettingsStore>(filePath);
}

SettingsStore::Contents SettingsStore::load() const
{
    Contents contents;
    QFile file(m_filePath);
    if (!file.exists())
        return contents;
    // Too large to be ours: read as damaged, so the next write sets it aside whole.
    if (!file.open(QIODevice::ReadOnly) || file.size() > DataFileLimit::kMaxBytes) {
        contents.damaged = true;
        return contents;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.damaged = true;
        return contents;
    }

    return parse(bytes);
}

SettingsStore::Contents SettingsStore::parse(const QByteArray &bytes)
{
    Contents contents;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError() || bytes.contains('\0'))
        contents.damaged = true;

    // Keep every line that parses; the damaged original is set aside before the next write.
    QHash<QString, qsizetype> seen;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QList<QStringView> fields = line.split(u'\t');
        Entry entry;
        // A NUL has no escape: kept, it would be written back and the new file set aside again.
        if (line.contains(u'\0') || fields.size() != 4 ||
            !unescape(fields.at(0), &entry.application) ||
            !unescape(fields.at(1), &entry.section) || !unescape(fields.at(2), &entry.key) ||
            !unescape(fields.at(3), &entry.value) || entry.application.isEmpty() ||
            entry.section.isEmpty() || entry.key.isEmpty()) {
            contents.damaged = true;
            continue;
        }
        // Found by hash: a long damaged file must not take a scan of all entries per line.
        const QString name = foldedName(entry.application, entry.section, entry.key);
        if (const auto same = seen.constFind(name); same != seen.cend()) {
            contents.entries[*same].value = entry.value;
        } else {
            seen.insert(name, contents.entries.size());
            contents.entries.append(entry);
        }
    }
    return contents;
}

QString SettingsStore::get(const QString &application, const QString &section, const QString &key,
                           const QString &defaultValue) const
{
    const Contents contents = load();
    for (const Entry &entry : contents.entries) {
        if (entry.matches(application, section, key))
            return entry.value;
    }
    return defaultValue;
}

QString SettingsStore::get(const QString &application, const QString &section, const QString &key,
                           qint64 defaultValue) const
{
    return get(application, section, key, QString::number(defaultValue));
}

Status SettingsStore::setAsideDamaged()
{
    const QString aside =
        m_filePath + QStringLiteral(".damaged-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (!QFile::rename(m_filePath, aside)) {
        return Status::failure(
            QStringLiteral("Cannot set aside the damaged settings file %1").arg(m_filePath));
    }
    m_setAsidePath = aside;
    return Status::success();
}

Status SettingsStore::writeLocked(const QList<Entry> &entries)
{
    // Private before the first byte: the new file replaces the old one already made private,
    // so no other user ever gets a moment to read it.
    const Status written = AtomicFile::write(m_filePath, serialize(entries),
                                             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!written)
        return Status::failure(
            QStringLiteral("Cannot write %1: %2").arg(m_filePath, written.error()));
    return Status::success();
}

QByteArray SettingsStore::serialize(const QList<Entry> &entries)
{
    QList<Entry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry &a, const Entry &b) {
        if (int c = a.application.compare(b.application, Qt::CaseInsensitive))
            return c < 0;
        if (int c = a.section.compare(b.section, Qt::CaseInsensitive))
            return c < 0;
        return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });

    QString text = QString::fromLatin1(kHeader);
    for (const Entry &e : sorted) {
        text += escaped(e.application) + u'\t' + escaped(e.section) + u'\t' + escaped(e.key) +
                u'\t' + escaped(e.value) + u'\n';
    }

    return text.toUtf8();
}

template<typename Change>
Status SettingsStore::update(Change change)
{
    // The folder is made on the first save; std::filesystem tells why when it cannot be.
    const QString folder = QFileInfo(m_filePath).absolutePath();
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), made);
    if (made) {
        return Status::failure(QStringLiteral("Cannot write %1: %2")
                                   .arg(m_filePath, QString::fromStdString(made.message())));
    }

    const FileLock lock(m_filePath + QStringLiteral(".lock"), kLockTimeoutMs);
    if (!lock.isLocked()) {
        return Status::failure(
            QStringLiteral("Cannot write %1: %2").arg(m_filePath, lock.errorString()));
    }
    Contents contents = load();
    if (!change(contents.entries))
        return Status::success();
    if (contents.damaged) {
        if (const Status aside = setAsideDamaged(); !aside)
            return aside;
    }
    return writeLocked(contents.entries);
}

Status SettingsStore::save(const QString &application, const QString &section, const QString &key,
                           const QString &value)
{
    if (application.isEmpty() || section.isEmpty() || key.isEmpty())
        return Status::failure(
            QStringLiteral("A setting needs an application, a section and a key"));
    // Windows save the same value again and again (the group stage's check on every score); a
    // value already stored needs no lock and no write.
    const Contents current = load();
    if (!current.damaged) {
        for (const Entry &entry : current.entries) {
            if (entry.matches(application, section, key) && entry.value == value)
                return Status::success();
        }
    }
    return update([&](QList<Entry> &entries) {
        for (Entry &entry : entries) {
            if (entry.matches(application, section, key)) {
                if (entry.value == value)
                    return false;
                entry.value = value;
                return true;
            }
        }
        entries.append({application, section, key, value});
        return true;
    });
}

Status SettingsStore::save(const QString &application, const QString &section, const QString &key,
                           qint64 value)
{
    return save(application, section, key, QString::number(value));
}

Status SettingsStore::deleteKey(const QString &application, const QString &section,
                                const QString &key)
{
    // Nothing to remove: touch nothing on disk, not even the folder or the lock.
    const Contents contents = load();
    if (std::none_of(contents.entries.begin(), contents.entries.end(),
                     [&](const Entry &e) { return e.matches(application, section, key); }))
        return Status::success();
    return update([&](QList<Entry> &entries) {
        return entries.removeIf(
                   [&](const Entry &e) { return e.matches(application, section, key); }) > 0;
    });
}

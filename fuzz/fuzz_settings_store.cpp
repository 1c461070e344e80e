// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes the settings file may hold: reading ends, and what the store would write for the
// entries it kept reads back clean, as the same entries, and writes again as the same bytes.
#include "core/SettingsStore.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SettingsStore::Contents read = SettingsStore::parse(bytes);
    const QByteArray written = SettingsStore::serialize(read.entries);
    const SettingsStore::Contents reread = SettingsStore::parse(written);
    if (reread.damaged || reread.entries.size() != read.entries.size())
        std::abort();
    for (const SettingsStore::Entry &entry : read.entries) {
        const auto same = std::find_if(
            reread.entries.begin(), reread.entries.end(), [&](const SettingsStore::Entry &e) {
                return e.matches(entry.application, entry.section, entry.key);
            });
        if (same == reread.entries.end() || same->value != entry.value ||
            same->application != entry.application || same->key != entry.key)
            std::abort();
    }
    if (SettingsStore::serialize(reread.entries) != written)
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes the roster file may hold: the reader must end, and every player it keeps must be
// the one its lookup answers for that code and number.
#include "browse/Roster.h"
#include "core/Windows1252.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        Windows1252::decode(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const Roster roster = Roster::parse(text);
    if (roster.players().size() * Roster::kFields > text.size() + Roster::kFields)
        std::abort(); // every field but the last consumes at least one character
    for (const Player &player : roster.players()) {
        if (!player.number)
            continue;
        const Player *found = roster.find(player.teamCode, *player.number);
        if (!found || found->teamCode != player.teamCode || found->number != player.number)
            std::abort();
    }
    return 0;
}

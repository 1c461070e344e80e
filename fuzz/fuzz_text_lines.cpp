// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes a team, stadium or help text may hold: every byte decodes and encodes back, and the
// team text's and the help text's line rules agree with a plain splitting of the same text.
#include "browse/TeamText.h"
#include "core/Windows1252.h"
#include "game/HelpTextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = Windows1252::decode(bytes);
    if (text.size() != bytes.size())
        std::abort();
    const Result<QByteArray> encoded = Windows1252::encode(text);
    if (!encoded || encoded.value() != bytes)
        std::abort();

    // Team texts: lines end with CR LF only, and a last CR LF opens no further line.
    const QStringList lines = TeamText::splitLines(bytes);
    const qsizetype breaks = text.count(QStringLiteral("\r\n"));
    const bool openLast = !text.isEmpty() && !text.endsWith(QStringLiteral("\r\n"));
    if (lines.size() != breaks + (openLast ? 1 : 0))
        std::abort();
    if (TeamText::joined(lines) != QString(text).remove(QStringLiteral("\r\n")))
        std::abort();
    for (const QString &line : lines) {
        if (line.contains(QStringLiteral("\r\n")))
            std::abort();
    }

    // Help texts: CR LF, CR or LF end a line; leading empty lines are dropped.
    QStringList pieces(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r' || text.at(i) == u'\n') {
            if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            pieces.append(QString());
        } else {
            pieces.last() += text.at(i);
        }
    }
    if (text.endsWith(u'\r') || text.endsWith(u'\n') || text.isEmpty())
        pieces.removeLast();
    while (!pieces.isEmpty() && pieces.constFirst().isEmpty())
        pieces.removeFirst();
    if (HelpTextFile::join(bytes) != pieces.join(QStringLiteral("\r\n")))
        std::abort();
    return 0;
}

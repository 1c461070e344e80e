// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes a stadium's "matches.txt" and "texto.txt" may hold: the sheet ends, and each of its
// eight places holds the last value read for it, as the record reader gives them.
#include "browse/StadiumSheet.h"
#include "browse/TeamText.h"
#include "core/RecordReader.h"
#include "core/Windows1252.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first NUL, when there is one, parts the matches from the text.
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\0');
    const QByteArrayView matches = cut < 0 ? bytes : bytes.first(cut);
    const QByteArrayView texto = cut < 0 ? bytes : bytes.sliced(cut + 1);

    StadiumSheet sheet;
    RecordReader reader(Windows1252::decode(matches));
    sheet.takeMatchValues(reader);

    QStringList values;
    RecordReader again(Windows1252::decode(matches));
    while (const std::optional<QString> value = again.next())
        values.append(*value);
    QStringList expected(8);
    for (qsizetype i = 0; i < values.size(); ++i)
        expected[i % 8] = values.at(i);
    if (sheet.matches.size() != 5 || sheet.matches != expected.first(5) ||
        sheet.title != expected.at(5) || sheet.seats != expected.at(6) ||
        sheet.owners != expected.at(7))
        std::abort();

    // A file of fewer than eight values leaves the places after them empty.
    for (qsizetype i = values.size(); i < 8; ++i) {
        if (!expected.at(i).isEmpty())
            std::abort();
    }
    // The text's lines run together: every CR LF taken out, left to right.
    if (TeamText::joined(TeamText::splitLines(texto)) !=
        Windows1252::decode(texto).remove(QStringLiteral("\r\n")))
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes a Football.TXT file may hold: the reader ends with a document or a line it names,
// the matcher gives score texts the result files can hold, and what the writer makes of a
// matched tournament reads back as the same tournament.
#include "exchange/FootballTxtMatcher.h"
#include "exchange/FootballTxtReader.h"
#include "exchange/FootballTxtWriter.h"
#include "exchange/TournamentSnapshot.h"

#include <cstdlib>

namespace {

const TournamentFixtures &fixtures()
{
    static const TournamentFixtures shipped = [] {
        const Result<TournamentFixtures> read = TournamentFixtures::read(
            TournamentStorage(AppPaths(QStringLiteral(CALVENTO_SOURCE_DIR "/content"))));
        if (!read)
            std::abort();
        return read.value();
    }();
    return shipped;
}

bool isStorable(const ScorePair &score)
{
    // "-", or a whole number no larger than two scores of 99.
    for (const QString &text : {score.home, score.away}) {
        if (text == u"-")
            continue;
        bool number = false;
        const int value = text.toInt(&number);
        if (!number || value < 0 || value > 2 * FootballTxtReader::kMaxScore ||
            text != QString::number(value))
            return false;
    }
    return (score.home == u"-") == (score.away == u"-");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FootballTxtReader::decode(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const FootballTxtReader::Parsed parsed = FootballTxtReader::parse(text);
    if (!parsed.ok()) {
        if (parsed.errorLine < 0 || parsed.errorLine > text.count(u'\n') + 1)
            std::abort();
        return 0;
    }
    const FootballTxtMatcher::Matched matched =
        FootballTxtMatcher::match(parsed.document, fixtures());
    if (!matched.ok())
        return 0;
    const TournamentScores &scores = matched.scores;
    for (const QList<ScorePair> &group : scores.groups) {
        if (group.size() != TournamentStorage::kGroupFixtures ||
            !std::all_of(group.begin(), group.end(), isStorable))
            std::abort();
    }
    for (const QList<ScorePair> *round : {&scores.quarterFinals, &scores.semiFinals}) {
        if (!std::all_of(round->begin(), round->end(), isStorable))
            std::abort();
    }
    if (!isStorable(scores.final))
        std::abort();

    const QString written =
        FootballTxtWriter::write(TournamentSnapshot::decide(fixtures(), scores));
    const FootballTxtReader::Parsed reread = FootballTxtReader::parse(written);
    if (!reread.ok())
        std::abort();
    const FootballTxtMatcher::Matched again =
        FootballTxtMatcher::match(reread.document, fixtures());
    if (!again.ok() || again.scores != scores)
        std::abort();
    return 0;
}

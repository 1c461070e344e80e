// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FootballTxtReader.h"

#include "core/Windows1252.h"

#include <QDate>
#include <QStringDecoder>

#include <array>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0xa0) || c == u'\f' || c == u'\v';
}

bool isDigits(QStringView text, qsizetype least, qsizetype most)
{
    if (text.size() < least || text.size() > most)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

int number(QStringView digits)
{
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

bool hasLetter(QStringView text)
{
    for (const QChar c : text) {
        if (c.isLetter())
            return true;
    }
    return false;
}

bool hasDigit(QStringView text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

QStringView trimEnd(QStringView text, QStringView characters)
{
    while (!text.isEmpty() && characters.contains(text.back()))
        text.chop(1);
    return text;
}

bool isScoreDash(QChar c)
{
    // A hyphen, the en and em dashes typeset files use, or the colon of German scores.
    return c == u'-' || c == QChar(0x2013) || c == QChar(0x2014) || c == u':';
}

std::optional<FootballTxtScore> scoreOf(QStringView word)
{
    word = trimEnd(word, u",;");
    qsizetype dash = -1;
    for (qsizetype i = 1; i + 1 < word.size(); ++i) {
        if (isScoreDash(word.at(i))) {
            dash = i;
            break;
        }
    }
    if (dash < 0)
        return std::nullopt;
    const QStringView home = word.left(dash);
    const QStringView away = word.mid(dash + 1);
    if (!isDigits(home, 1, 3) || !isDigits(away, 1, 3))
        return std::nullopt;
    return FootballTxtScore{number(home), number(away)};
}

// "x-2", "?-?": where a score stands, but not in numbers.
bool looksLikeBadScore(QStringView word)
{
    for (qsizetype i = 1; i + 1 < word.size(); ++i) {
        if (!isScoreDash(word.at(i)))
            continue;
        const QStringView home = word.left(i);
        const QStringView away = word.mid(i + 1);
        const auto loose = [](QStringView side) {
            return side.size() <= 3 && !side.contains(u'(') && !side.contains(u')');
        };
        return loose(home) && loose(away) && (hasDigit(word) || word.contains(u'?'));
    }
    return false;
}

bool isSeparator(QStringView word)
{
    return word == u"v" || word == u"vs" || word == u"vs." || word == u"V" || word == u"-" ||
           word == QStringView(u"\u2013") || word == QStringView(u"\u2014");
}

QString lower(QStringView word)
{
    return trimEnd(word, u",;").toString().toLower();
}

bool isExtraTimeWord(const QString &word)
{
    static const QStringList words = {
        QStringLiteral("aet"),    QStringLiteral("a.e.t."), QStringLiteral("a.e.t"),
        QStringLiteral("aet."),   QStringLiteral("et"),     QStringLiteral("sg"),
        QStringLiteral("gg"),     QStringLiteral("asg"),    QStringLiteral("agg"),
        QStringLiteral("golden"), QStringLiteral("silver"), QStringLiteral("goal")};
    return words.contains(word);
}

bool isPenaltyWord(const QString &word)
{
    static const QStringList words = {QStringLiteral("pen"),       QStringLiteral("pen."),
                                      QStringLiteral("pens"),      QStringLiteral("pens."),
                                      QStringLiteral("p"),         QStringLiteral("pso"),
                                      QStringLiteral("penalties"), QStringLiteral("penalty")};
    return words.contains(word);
}

// Words that may stand among the details without meaning anything by themselves.
bool isFillerWord(const QString &word)
{
    static const QStringList words = {QStringLiteral("on"),    QStringLiteral("ft"),
                                      QStringLiteral("ht"),    QStringLiteral("after"),
                                      QStringLiteral("extra"), QStringLiteral("time")};
    return words.contains(word);
}

bool isDetailWord(const QString &word)
{
    return isExtraTimeWord(word) || isPenaltyWord(word) || isFillerWord(word);
}

// The words that end the away team's name. Only those no team is named after: "Golden" or
// "Time" may be part of a name, and count as details only after these or in parentheses.
bool endsTeamName(const QString &word)
{
    static const QStringList words = {
        QStringLiteral("aet"),       QStringLiteral("a.e.t."), QStringLiteral("a.e.t"),
        QStringLiteral("aet."),      QStringLiteral("pen"),    QStringLiteral("pen."),
        QStringLiteral("pens"),      QStringLiteral("pens."),  QStringLiteral("pso"),
        QStringLiteral("penalties"), QStringLiteral("sg"),     QStringLiteral("gg"),
        QStringLiteral("asg"),       QStringLiteral("agg"),    QStringLiteral("aet/sg"),
        QStringLiteral("aet/gg")};
    return words.contains(word);
}

// A match that did not take place: no score counts, whatever the line says.
bool isCallOffWord(const QString &word)
{
    static const QStringList words = {QStringLiteral("postponed"), QStringLiteral("cancelled"),
                                      QStringLiteral("canceled"),  QStringLiteral("abandoned"),
                                      QStringLiteral("suspended"), QStringLiteral("void"),
                                      QStringLiteral("annulled")};
    return words.contains(word);
}

std::optional<int> monthNumber(QStringView word)
{
    const QString name = trimEnd(word, u".,").toString().toLower();
    static const std::array<QStringList, 12> months = {{
        {QStringLiteral("january"), QStringLiteral("jan")},
        {QStringLiteral("february"), QStringLiteral("feb")},
        {QStringLiteral("march"), QStringLiteral("mar")},
        {QStringLiteral("april"), QStringLiteral("apr")},
        {QStringLiteral("may")},
        {QStringLiteral("june"), QStringLiteral("jun")},
        {QStringLiteral("july"), QStringLiteral("jul")},
        {QStringLiteral("august"), QStringLiteral("aug")},
        {QStringLiteral("september"), QStringLiteral("sep"), QStringLiteral("sept")},
        {QStringLiteral("october"), QStringLiteral("oct")},
        {QStringLiteral("november"), QStringLiteral("nov")},
        {QStringLiteral("december"), QStringLiteral("dec")},
    }};
    for (int m = 0; m < 12; ++m) {
        if (months[std::size_t(m)].contains(name))
            return m + 1;
    }
    return std::nullopt;
}

bool isWeekday(QStringView word)
{
    const QString name = trimEnd(word, u".,").toString().toLower();
    static const QStringList days = {
        QStringLiteral("mon"),       QStringLiteral("tue"),      QStringLiteral("tues"),
        QStringLiteral("wed"),       QStringLiteral("thu"),      QStringLiteral("thur"),
        QStringLiteral("thurs"),     QStringLiteral("fri"),      QStringLiteral("sat"),
        QStringLiteral("sun"),       QStringLiteral("monday"),   QStringLiteral("tuesday"),
        QStringLiteral("wednesday"), QStringLiteral("thursday"), QStringLiteral("friday"),
        QStringLiteral("saturday"),  QStringLiteral("sunday")};
    return days.contains(name);
}

int fullYear(QStringView digits)
{
    const int year = number(digits);
    if (digits.size() == 4)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

struct Word
{
    QStringView text;
    qsizetype begin = 0;
};

QList<Word> wordsOf(QStringView text)
{
    QList<Word> words;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
        const qsizetype begin = i;
        while (i < text.size() && !isBlank(text.at(i)))
            ++i;
        if (i > begin)
            words.append({text.mid(begin, i - begin), begin});
    }
    return words;
}

// A date written as one word: 2004-06-12, 12.06.2004, 12.6., 14-6-24, 12/06/2004, Jun/12.
bool oneWordDate(QStringView word, FootballTxtDate &date)
{
    word = trimEnd(word, u",");
    if (const qsizetype slash = word.indexOf(u'/'); slash > 0) {
        const std::optional<int> month = monthNumber(word.left(slash));
        const QStringView day = word.mid(slash + 1);
        if (month && isDigits(day, 1, 2)) {
            date = {0, *month, number(day)};
            return true;
        }
    }
    const auto dayMonthYear = [&](const QList<QStringView> &parts, bool yearMayBeEmpty) {
        if (parts.size() != 3 || !isDigits(parts.at(0), 1, 2) || !isDigits(parts.at(1), 1, 2))
            return false;
        const QStringView year = parts.at(2);
        if (year.isEmpty() && yearMayBeEmpty) {
            date = {0, number(parts.at(1)), number(parts.at(0))};
            return true;
        }
        if (!isDigits(year, 2, 2) && !isDigits(year, 4, 4))
            return false;
        date = {fullYear(year), number(parts.at(1)), number(parts.at(0))};
        return true;
    };
    const QList<QStringView> dashed = word.split(u'-');
    if (dashed.size() == 3 && isDigits(dashed.at(0), 4, 4) && isDigits(dashed.at(1), 1, 2) &&
        isDigits(dashed.at(2), 1, 2)) {
        date = {number(dashed.at(0)), number(dashed.at(1)), number(dashed.at(2))};
        return true;
    }
    // Day first. Two numbers need the closing dot ("12.6."): "19.45" is a time.
    return dayMonthYear(dashed, false) || dayMonthYear(word.split(u'/'), false) ||
           dayMonthYear(word.split(u'.'), true);
}

bool isValid(const FootballTxtDate &date)
{
    // Without a year, 29 February must pass: 2000 is a leap year.
    return QDate(date.year ? date.year : 2000, date.month, date.day).isValid();
}

std::optional<QString> timeOf(QStringView word)
{
    word = trimEnd(word, u",");
    for (const QChar separator : {u':', u'.', u'h'}) {
        const qsizetype at = word.indexOf(separator);
        if (at < 1)
            continue;
        const QStringView hour = word.left(at);
        const QStringView minute = word.mid(at + 1);
        if (isDigits(hour, 1, 2) && isDigits(minute, 2, 2) && number(hour) <= 23 &&
            number(minute) <= 59) {
            return QStringLiteral("%1:%2").arg(number(hour), 2, 10, QLatin1Char('0')).arg(minute);
        }
    }
    return std::nullopt;
}

// "(12) Thu Jun 12 ...": the match number some files give.
bool startsWithMatchNumber(QStringView text)
{
    const qsizetype close = text.indexOf(u')');
    return text.startsWith(u'(') && close > 1 && isDigits(text.mid(1, close - 1), 1, 4);
}

// The start of a line: its match number, date and kick-off, each optional.
struct Prefix
{
    std::optional<FootballTxtDate> date;
    QString time;
    qsizetype rest = 0;  // where the text after them starts
    QString invalidDate; // a date that does not exist, as written
};

Prefix prefixOf(QStringView text)
{
    Prefix prefix;
    const QList<Word> words = wordsOf(text);
    qsizetype i = 0;
    const auto at = [&](qsizetype k) {
        return k < words.size() ? words.at(k).text : QStringView();
    };

    if (startsWithMatchNumber(at(0)) && at(0).back() == u')')
        i = 1;

    qsizetype k = i;
    if (isWeekday(at(k)))
        ++k;
    FootballTxtDate date;
    qsizetype consumed = 0;
    if (const std::optional<int> month = monthNumber(at(k));
        month && isDigits(trimEnd(at(k + 1), u".,"), 1, 2)) {
        date = {0, *month, number(trimEnd(at(k + 1), u".,"))};
        consumed = 2;
        if (isDigits(trimEnd(at(k + 2), u","), 4, 4)) {
            date.year = number(trimEnd(at(k + 2), u","));
            consumed = 3;
        }
    } else if (const std::optional<int> month2 = monthNumber(at(k + 1));
               month2 && isDigits(trimEnd(at(k), u"."), 1, 2)) {
        date = {0, *month2, number(trimEnd(at(k), u"."))};
        consumed = 2;
        if (isDigits(trimEnd(at(k + 2), u","), 4, 4)) {
            date.year = number(trimEnd(at(k + 2), u","));
            consumed = 3;
        }
    } else if (!at(k).isEmpty() && oneWordDate(at(k), date)) {
        consumed = 1;
    }
    if (consumed > 0) {
        QStringList written;
        for (qsizetype w = k; w < k + consumed; ++w)
            written.append(at(w).toString());
        if (!isValid(date))
            prefix.invalidDate = written.join(u' ');
        prefix.date = date;
        i = k + consumed;
    }
    if (const std::optional<QString> time = timeOf(at(i))) {
        prefix.time = *time;
        ++i;
    }
    prefix.rest = i < words.size() ? words.at(i).begin : text.size();
    return prefix;
}

struct Token
{
    enum Kind { Plain, Paren, Bracket };
    Kind kind = Plain;
    QStringView text; // for Paren and Bracket, what is inside
};

struct Tokens
{
    QList<Token> list;
    int openParens = 0; // parentheses still open at the end: a goal list going on below
    bool openBracket = false;
};

Tokens tokensOf(QStringView text)
{
    Tokens tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (c == u'(') {
            int depth = 0;
            const qsizetype begin = i + 1;
            qsizetype end = text.size();
            for (; i < text.size(); ++i) {
                if (text.at(i) == u'(') {
                    ++depth;
                } else if (text.at(i) == u')' && --depth == 0) {
                    end = i;
                    ++i;
                    break;
                }
            }
            tokens.list.append({Token::Paren, text.mid(begin, end - begin)});
            if (depth > 0)
                tokens.openParens = depth;
            continue;
        }
        if (c == u'[') {
            const qsizetype close = text.indexOf(u']', i);
            if (close < 0) {
                tokens.openBracket = true;
                return tokens;
            }
            tokens.list.append({Token::Bracket, text.mid(i + 1, close - i - 1)});
            i = close + 1;
            continue;
        }
        const qsizetype begin = i;
        while (i < text.size() && !isBlank(text.at(i)) && text.at(i) != u'(' && text.at(i) != u'[')
            ++i;
        tokens.list.append({Token::Plain, text.mid(begin, i - begin)});
    }
    return tokens;
}

QList<QStringView> piecesOf(QStringView text)
{
    QList<QStringView> pieces;
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isBlank(text.at(i)) || text.at(i) == u',' || text.at(i) == u';' ||
            text.at(i) == u'/') {
            if (i > begin)
                pieces.append(text.mid(begin, i - begin));
            begin = i + 1;
        }
    }
    return pieces;
}

struct Detail
{
    QString word; // lower case; empty for a score
    std::optional<FootballTxtScore> score;
    bool inParens = false;
};

struct Body
{
    enum Kind { NotAMatch, Match, Fault };
    Kind kind = NotAMatch;
    FootballTxtMatch match;
    QString fault;
    int openParens = 0;
};

Body fault(QString reason)
{
    Body body;
    body.kind = Body::Fault;
    body.fault = std::move(reason);
    return body;
}

QString joined(const QList<Token> &tokens, qsizetype from, qsizetype to)
{
    QStringList words;
    for (qsizetype i = from; i < to; ++i)
        words.append(tokens.at(i).text.toString());
    return words.join(u' ');
}

QString scoreText(const FootballTxtScore &score)
{
    return QStringLiteral("%1-%2").arg(score.home).arg(score.away);
}

Body bodyOf(QStringView text)
{
    Body body;
    FootballTxtMatch &match = body.match;
    if (const qsizetype at = text.indexOf(u'@'); at >= 0) {
        match.venue = text.mid(at + 1).trimmed().toString();
        text = text.left(at);
    }
    const Tokens tokens = tokensOf(text);
    if (tokens.openBracket)
        return fault(QStringLiteral("a \"[\" that is never closed"));
    body.openParens = tokens.openParens;
    const QList<Token> &list = tokens.list;

    qsizetype firstScore = -1;
    qsizetype firstSeparator = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).kind != Token::Plain)
            break;
        if (firstScore < 0 && i > 0 && scoreOf(list.at(i).text))
            firstScore = i;
        if (firstSeparator < 0 && i > 0 && isSeparator(list.at(i).text))
            firstSeparator = i;
    }
    qsizetype split = -1;
    if (firstSeparator > 0 && (firstScore < 0 || firstSeparator < firstScore))
        split = firstSeparator;
    else if (firstScore > 0)
        split = firstScore;
    if (split < 0) {
        for (qsizetype i = 1; i + 1 < list.size(); ++i) {
            if (list.at(i).kind == Token::Plain && looksLikeBadScore(list.at(i).text)) {
                return fault(QStringLiteral("the score \"%1\" is not a number")
                                 .arg(list.at(i).text.toString()));
            }
        }
        return body;
    }

    match.home = joined(list, 0, split);
    qsizetype i = split + 1;
    const qsizetype awayBegin = i;
    while (i < list.size() && list.at(i).kind == Token::Plain && !scoreOf(list.at(i).text) &&
           !endsTeamName(lower(list.at(i).text)))
        ++i;
    match.away = joined(list, awayBegin, i);
    if (!hasLetter(match.home) || !hasLetter(match.away))
        return body;
    if (split == firstScore)
        match.score = scoreOf(list.at(split).text);

    QList<Detail> details;
    bool calledOff = false;
    for (; i < list.size(); ++i) {
        const Token &token = list.at(i);
        if (token.kind == Token::Plain) {
            if (const std::optional<FootballTxtScore> score = scoreOf(token.text)) {
                details.append({QString(), score, false});
                continue;
            }
            bool known = true;
            for (const QStringView piece : piecesOf(token.text)) {
                const QString word = lower(piece);
                if (isDetailWord(word))
                    details.append({word, std::nullopt, false});
                else
                    known = false;
            }
            if (!known) {
                return fault(QStringLiteral("\"%1\" after the teams is neither a score nor a "
                                            "remark on it")
                                 .arg(token.text.toString()));
            }
            continue;
        }
        const QList<QStringView> pieces = piecesOf(token.text);
        if (token.kind == Token::Bracket) {
            // A note: what it says of the result counts, anything else is the writer's own.
            for (const QStringView piece : pieces) {
                const QString word = lower(piece);
                if (const std::optional<FootballTxtScore> score = scoreOf(piece))
                    details.append({QString(), score, true});
                else if (isDetailWord(word))
                    details.append({word, std::nullopt, true});
                else if (isCallOffWord(word))
                    calledOff = true;
            }
            continue;
        }
        // Parentheses hold either details ("aet, 6-5 pen", a half-time score) or the goals.
        bool isDetails = !pieces.isEmpty();
        for (const QStringView piece : pieces) {
            if (!scoreOf(piece) && !isDetailWord(lower(piece)))
                isDetails = false;
        }
        if (!isDetails)
            continue;
        for (const QStringView piece : pieces) {
            if (const std::optional<FootballTxtScore> score = scoreOf(piece))
                details.append({QString(), score, true});
            else
                details.append({lower(piece), std::nullopt, true});
        }
    }

    for (qsizetype d = 0; d < details.size(); ++d) {
        const Detail &detail = details.at(d);
        if (!detail.score) {
            if (isExtraTimeWord(detail.word))
                match.extraTime = true;
            continue;
        }
        const bool penaltyAfter = d + 1 < details.size() && isPenaltyWord(details.at(d + 1).word);
        const bool penaltyBefore = d > 0 && isPenaltyWord(details.at(d - 1).word);
        if (penaltyAfter || penaltyBefore) {
            if (match.penalties)
                return fault(QStringLiteral("two penalty shoot-outs for one match"));
            match.penalties = detail.score;
        } else if (!match.score && !detail.inParens) {
            match.score = detail.score;
        }
        // Any other score is the one at half time or after ninety minutes.
    }

    if (calledOff) {
        match.score.reset();
        match.penalties.reset();
        match.extraTime = false;
    }
    for (const std::optional<FootballTxtScore> &score : {match.score, match.penalties}) {
        if (score && (score->home > FootballTxtReader::kMaxScore ||
                      score->away > FootballTxtReader::kMaxScore)) {
            return fault(QStringLiteral("the score %1 is out of range").arg(scoreText(*score)));
        }
    }
    if (match.penalties) {
        if (!match.score)
            return fault(QStringLiteral("a penalty shoot-out needs the score before it"));
        if (match.score->home != match.score->away) {
            return fault(QStringLiteral("a penalty shoot-out follows a draw, not %1")
                             .arg(scoreText(*match.score)));
        }
        if (match.penalties->home == match.penalties->away) {
            return fault(QStringLiteral("the penalty shoot-out %1 has no winner")
                             .arg(scoreText(*match.penalties)));
        }
    }
    body.kind = Body::Match;
    return body;
}

bool isRoundName(QStringView text)
{
    const QString name = text.toString().toLower();
    static const QStringList starts = {
        QStringLiteral("group"),    QStringLiteral("matchday"), QStringLiteral("round"),
        QStringLiteral("quarter"),  QStringLiteral("semi"),     QStringLiteral("final"),
        QStringLiteral("third"),    QStringLiteral("3rd"),      QStringLiteral("match for"),
        QStringLiteral("play-off"), QStringLiteral("playoff"),  QStringLiteral("1/8"),
        QStringLiteral("1/4"),      QStringLiteral("1/2"),      QStringLiteral("last 16"),
        QStringLiteral("knockout"), QStringLiteral("eighth")};
    if (wordsOf(text).size() > 6)
        return false;
    for (const QString &start : starts) {
        if (name.startsWith(start))
            return true;
    }
    return false;
}

bool isRoundMarker(QChar c)
{
    // ▪ (the format's own), » and ■, which some files use instead.
    return c == QChar(0x25aa) || c == QChar(0x00bb) || c == QChar(0x25a0);
}

bool isPropertyLine(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 1 || colon > 40)
        return false;
    if (colon + 1 < text.size() && !isBlank(text.at(colon + 1)))
        return false;
    const QStringView name = text.left(colon);
    return hasLetter(name) && !hasDigit(name);
}

// The runs of a group definition: two spaces, a tab or a comma part team names.
QStringList runsOf(QStringView text)
{
    QStringList runs;
    QString current;
    qsizetype blanks = 0;
    const auto flush = [&] {
        const QString run = current.trimmed();
        if (!run.isEmpty())
            runs.append(run);
        current.clear();
    };
    for (const QChar c : text) {
        if (c == u'\t' || c == u',') {
            flush();
            blanks = 0;
            continue;
        }
        if (isBlank(c)) {
            if (++blanks == 2)
                flush();
            else
                current += u' ';
            continue;
        }
        blanks = 0;
        current += c;
    }
    flush();
    return runs;
}

qsizetype parenBalance(QStringView text)
{
    qsizetype balance = 0;
    for (const QChar c : text) {
        if (c == u'(')
            ++balance;
        else if (c == u')')
            --balance;
    }
    return balance;
}

} // namespace

QString FootballTxtReader::decode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return Windows1252::decode(bytes);
    return text;
}

FootballTxtReader::Parsed FootballTxtReader::parse(QStringView text)
{
    Parsed parsed;
    FootballTxtDocument &document = parsed.document;
    const auto refuse = [&parsed](int line, QString reason) {
        parsed.errorLine = line;
        parsed.error = std::move(reason);
        return parsed;
    };

    QString round;
    std::optional<FootballTxtDate> lastDate;
    qsizetype goalDepth = 0; // parentheses of a goal list still open
    int goalListLine = 0;
    bool inProperty = false; // a line-up or another "Name:" line, which may go on below

    int lineNumber = 0;
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype to = text.indexOf(u'\n', from);
        if (to < 0)
            to = text.size();
        QStringView line = text.mid(from, to - from);
        from = to + 1;
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line = line.left(hash);
        const bool indented = !line.isEmpty() && isBlank(line.front());
        const QStringView trimmed = line.trimmed();

        if (goalDepth > 0) {
            goalDepth += parenBalance(trimmed);
            if (goalDepth < 0)
                goalDepth = 0;
            continue;
        }
        if (trimmed.isEmpty()) {
            inProperty = false;
            continue;
        }
        if (trimmed.front() == u'=') {
            inProperty = false;
            qsizetype level = 0;
            while (level < trimmed.size() && trimmed.at(level) == u'=')
                ++level;
            const QString heading = trimmed.mid(level).trimmed().toString();
            if (level == 1 && document.title.isEmpty())
                document.title = heading;
            else if (level > 1 && isRoundName(heading))
                round = heading;
            continue;
        }
        if (isRoundMarker(trimmed.front())) {
            inProperty = false;
            round = trimmed.mid(1).trimmed().toString();
            continue;
        }
        if (const qsizetype bar = trimmed.indexOf(u'|'); bar >= 0) {
            inProperty = false;
            const QStringView name = trimmed.left(bar).trimmed();
            const QList<Word> nameWords = wordsOf(name);
            if (nameWords.size() == 2 &&
                nameWords.at(0).text.compare(u"group", Qt::CaseInsensitive) == 0)
                document.groups.append({lineNumber, name.toString(), runsOf(trimmed.mid(bar + 1))});
            // Any other definition (matchdays, the dates of a round) says nothing of results.
            continue;
        }
        if (isPropertyLine(trimmed)) {
            inProperty = true;
            continue;
        }
        if (trimmed.front() == u'(' && !startsWithMatchNumber(trimmed)) {
            // A goal list under its match.
            goalDepth = parenBalance(trimmed);
            goalListLine = lineNumber;
            if (goalDepth < 0)
                goalDepth = 0;
            continue;
        }
        QStringView content = trimmed;
        if (content.front() == u'[' && content.back() == u']') {
            // "[Sat Jun/12]": a date heading of older files; any other bracketed line is a note.
            const QStringView inner = content.mid(1, content.size() - 2).trimmed();
            const Prefix prefix = prefixOf(inner);
            if (prefix.date && prefix.rest == inner.size()) {
                if (!prefix.invalidDate.isEmpty()) {
                    return refuse(
                        lineNumber,
                        QStringLiteral("there is no date \"%1\"").arg(prefix.invalidDate));
                }
                lastDate = prefix.date;
            }
            continue;
        }

        const Prefix prefix = prefixOf(content);
        if (!prefix.invalidDate.isEmpty())
            return refuse(lineNumber,
                          QStringLiteral("there is no date \"%1\"").arg(prefix.invalidDate));
        QStringView rest = content.mid(prefix.rest);
        QString leadingVenue;
        if (rest.startsWith(u'@')) {
            // "14-6-24 @ München      Germany 5-1 Scotland": the venue first, two spaces after it.
            qsizetype end = 1;
            qsizetype blanks = 0;
            for (; end < rest.size(); ++end) {
                if (rest.at(end) == u'\t')
                    break;
                blanks = isBlank(rest.at(end)) ? blanks + 1 : 0;
                if (blanks == 2)
                    break;
            }
            leadingVenue = rest.mid(1, end - 1).trimmed().toString();
            rest = rest.mid(end).trimmed();
        }
        if (prefix.date)
            lastDate = prefix.date;
        if (rest.isEmpty()) {
            if (prefix.date)
                continue; // a date heading for the lines below
            return refuse(lineNumber, QStringLiteral("a kick-off time with no match"));
        }

        Body body = bodyOf(rest);
        if (body.kind == Body::Fault)
            return refuse(lineNumber, body.fault);
        if (body.kind == Body::NotAMatch) {
            if (inProperty && indented)
                continue; // a line-up running on
            if (!prefix.date && prefix.time.isEmpty() && isRoundName(content)) {
                round = content.toString();
                continue;
            }
            return refuse(lineNumber,
                          QStringLiteral("\"%1\" is not a match: two teams and a score, or two "
                                         "teams with \"v\" between them, were expected")
                              .arg(content.toString()));
        }
        // Line-ups part their lines with " - ": under a "Name:" line only a score makes a match.
        if (inProperty && indented && !body.match.score)
            continue;
        inProperty = false;
        FootballTxtMatch &match = body.match;
        match.line = lineNumber;
        match.round = round;
        match.date = lastDate;
        match.time = prefix.time;
        if (match.venue.isEmpty())
            match.venue = leadingVenue;
        document.matches.append(match);
        if (body.openParens > 0) {
            goalDepth = body.openParens;
            goalListLine = lineNumber;
        }
    }
    if (goalDepth > 0) {
        return refuse(goalListLine, QStringLiteral("a parenthesis opened here is never closed"));
    }
    return parsed;
}

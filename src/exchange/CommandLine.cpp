// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CommandLine.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace {

struct Option
{
    const char *name;
    CommandLine::Mode mode;
};

constexpr Option kModes[] = {
    {"--import-results", CommandLine::Mode::ImportResults},
    {"--export-results", CommandLine::Mode::ExportResults},
    {"--export-calendar", CommandLine::Mode::ExportCalendar},
    {"--export-wallchart", CommandLine::Mode::ExportWallChart},
};

const QString kPaper = QStringLiteral("--paper");

bool isOurs(const QString &argument)
{
    if (argument == u"--help" || argument == u"-h")
        return true;
    const QString name = argument.section(u'=', 0, 0);
    return name == kPaper ||
           std::any_of(std::begin(kModes), std::end(kModes),
                       [&](const Option &o) { return name == QLatin1StringView(o.name); });
}

} // namespace

CommandLine CommandLine::parse(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    return parse(arguments);
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    if (std::none_of(arguments.begin(), arguments.end(), isOurs))
        return line;

    const auto invalid = [](const QString &error) {
        CommandLine bad;
        bad.m_mode = Mode::Invalid;
        bad.m_error = error;
        return bad;
    };
    bool help = false;
    QString paper;
    QString chosen; // the mode's option as written
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--help" || argument == u"-h") {
            help = true;
            continue;
        }
        // "--name value" or "--name=value".
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals > 0 ? argument.left(equals) : argument;
        const auto value = [&]() -> std::optional<QString> {
            if (equals > 0)
                return argument.mid(equals + 1);
            if (i + 1 < arguments.size() && !isOurs(arguments.at(i + 1)))
                return arguments.at(++i);
            return std::nullopt;
        };
        if (name == kPaper) {
            const std::optional<QString> given = value();
            if (!given)
                return invalid(QStringLiteral("--paper needs A3 or A4"));
            paper = given->toUpper();
            continue;
        }
        const Option *option = nullptr;
        for (const Option &candidate : kModes) {
            if (name == QLatin1StringView(candidate.name))
                option = &candidate;
        }
        if (!option)
            return invalid(QStringLiteral("unknown argument \"%1\"").arg(argument));
        if (!chosen.isEmpty())
            return invalid(QStringLiteral("one thing at a time: %1 and %2").arg(chosen, name));
        chosen = name;
        const std::optional<QString> file = value();
        if (!file || file->isEmpty())
            return invalid(QStringLiteral("%1 needs a file name").arg(name));
        line.m_mode = option->mode;
        line.m_file = *file;
    }
    if (!paper.isEmpty()) {
        if (line.m_mode != Mode::ExportWallChart)
            return invalid(QStringLiteral("--paper goes with --export-wallchart"));
        if (paper == u"A4")
            line.m_paper = WallChart::Paper::A4;
        else if (paper != u"A3")
            return invalid(QStringLiteral("--paper takes A3 or A4, not \"%1\"").arg(paper));
    }
    if (help)
        line.m_mode = Mode::Help;
    else if (line.m_mode == Mode::Program)
        return invalid(QStringLiteral("--paper goes with --export-wallchart"));
    return line;
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage: calvento [--import-results FILE | --export-results FILE |\n"
        "                 --export-calendar FILE.ics | --export-wallchart FILE.pdf [--paper A4]]\n"
        "\n"
        "With no option the program starts. Each option does its work and ends, with no window:\n"
        "  --import-results FILE     replace every result with those of a Football.TXT file\n"
        "                            (the results before are kept as a backup, named on output)\n"
        "  --export-results FILE     write the results as Football.TXT\n"
        "  --export-calendar FILE    write the 31 matches as an iCalendar file\n"
        "  --export-wallchart FILE   write the wall chart as a PDF, A3 landscape (--paper A4)\n"
        "  --help                    show this text\n");
}

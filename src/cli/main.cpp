// SPDX-License-Identifier: MIT
// vantorel-calc: the calculator for scripts (JSON Lines) and for one calculation from options.

#include <unistd.h>

// GCC 12 sees a null dereference in CLI11's inlined vector<string> growth that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/against.h"
#include "cli/attackers.h"
#include "cli/matchup_answer.h"
#include "cli/calc_options.h"
#include "vantorel/setup/calc_request.h"
#include "cli/jsonl_parallel.h"
#include "cli/jsonl_stream.h"
#include "vantorel/setup/setup_reader.h"
#include "vantorel/version.h"

namespace {

using vantorel::cli::kInputKeyCount;

// Exit status for a refused command line, an unreadable file or a request that fails its checks;
// the JSON Lines loops return 1 when some line had an error.
constexpr int kBadOptions = 2;

// The keys come from the field table, so that every key a request takes is listed.
std::string Description() {
    return "Damage for the first two generations' games.\n\n"
           "  vantorel-calc --jsonl < requests.jsonl\n"
           "    reads one JSON object per line and writes one JSON answer per line. The keys,\n"
           "    each with its option in the options form (a saved setup holds the same keys):\n" +
           vantorel::cli::KeysHelp("      ", 90) +
           "  vantorel-calc --attacker Pikachu --defender Onix --move Thunderbolt --max-stats both\n"
           "    runs one calculation and prints the results table.\n"
           "  vantorel-calc --setup saved.json --level 50\n"
           "    runs a saved setup (one request object, as the window saves it); options replace\n"
           "    its keys.\n";
}

using vantorel::cli::FileProblem;

// The whole file, or standard input for "-"; nullopt, or why it could not be read.
std::optional<FileProblem> ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream file;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) return FileProblem::CannotOpen;
    }
    std::istream& in = path == "-" ? std::cin : file;
    text.clear();
    char buffer[65536];
    // A short last block sets failbit though it delivered bytes, so gcount is asked as well. With
    // 70000 bytes inside the limit, the first read gives 65536, the second fails but leaves 4464
    // to append, and the third delivers 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested after each block, so an endless input is dropped once it passes the limit and
        // text never grows more than one buffer beyond it. A text of exactly kMaxSetupSize bytes
        // is accepted.
        if (text.size() > vantorel::cli::kMaxSetupSize) return FileProblem::TooLong;
    }
    // The loop ends with failbit set at a normal end of file too; badbit alone tells a real read
    // error.
    if (in.bad()) return FileProblem::CannotRead;
    return std::nullopt;
}

using vantorel::cli::RequestError;

// Each option's value given to the request: false, with why, when the request refuses it or the
// file it names could not be read.
bool SetTeamsFromFiles(vantorel::cli::CalcRequest& request, const std::vector<std::string>& files,
                       RequestError& refused) {
    std::vector<std::string> texts(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const std::optional<FileProblem> problem = ReadWholeFile(files[i], texts[i])) {
            refused = {vantorel::cli::RequestErrorKind::File,
                       vantorel::cli::kMatchup,
                       files[i],
                       {},
                       {},
                       *problem};
            return false;
        }
    }
    std::string error;
    if (request.SetTeams(vantorel::cli::kMatchup, texts, error)) return true;
    refused = request.LastError();
    return false;
}

// The table entry decides how the value goes in: as the contents of a named file, as plain text,
// as a game mode word or as a boolean. The caller passes both value and flag, and just the one
// that fits the entry is read.
bool SetFromOption(vantorel::cli::CalcRequest& request, const vantorel::cli::CalcOption& entry,
                   const std::string& value, bool flag, RequestError& refused) {
    std::string error;
    bool set = false;
    if (entry.TakesFile) {
        // A set is far shorter than a saved setup; the same bound keeps memory from following
        // a runaway file (/dev/zero).
        std::string text;
        if (const std::optional<FileProblem> problem = ReadWholeFile(value, text)) {
            refused = {vantorel::cli::RequestErrorKind::File, entry.Key, value, {}, {}, *problem};
            return false;
        }
        set = request.SetText(entry.Key, text, error);
    } else if (!entry.IsFlag) {
        set = request.SetText(entry.Key, value, error);
    } else if (vantorel::cli::FieldOf(entry.Key) == vantorel::Field::GameMode) {
        // The game mode is a flag on the command line but a word in the request. CLI11 also
        // accepts a flag given as =false, so a given flag can still mean "CartGame".
        set = request.SetText(entry.Key, flag ? "Stadium" : "CartGame", error);
    } else {
        set = request.SetFlag(entry.Key, flag, error);
    }
    if (!set) refused = request.LastError();
    return set;
}

// --against takes only "all"; --against-team reads its file into the same key. Answers the
// problem with the options, if any.
std::optional<std::string> AgainstOptions(vantorel::cli::CalcRequest& request, bool team,
                                          const std::string& teamFile, bool csv, bool rolls) {
    const std::string& against = request.Against();
    // Must run before the team file is stored: both forms share the key, and the text of a team
    // would fail this comparison.
    if (!against.empty() && against != vantorel::cli::kAgainstRoster)
        return "--against: \"" + against + "\" is not \"all\" (a team: --against-team FILE)";
    if (team) {
        // At this point the key is empty or "all". A value from a saved setup does not trip this,
        // as main skips that key when --against-team is given.
        if (!against.empty()) return std::string("--against excludes --against-team");
        // Within the bound of a saved setup, so a runaway file (/dev/zero) is refused.
        std::string text;
        if (const std::optional<FileProblem> problem = ReadWholeFile(teamFile, text)) {
            return *problem == FileProblem::TooLong
                       ? "--against-team: \"" + teamFile + "\" is " +
                             std::string(vantorel::cli::FileProblemText(*problem))
                       : "--against-team: cannot read " + teamFile;
        }
        std::string error;
        // An empty key means that no such table was asked for, so storing an empty file would
        // silently fall through to another table or a single run.
        if (text.empty()) return "--against-team: " + teamFile + " is empty";
        if (!request.SetText(vantorel::cli::kAgainst, text, error))
            return "--against-team: " + error;
    }
    // Asked again, since the team file may just have filled the key. Without it the remaining
    // tables decide: --csv needs one of them, while --rolls fits only the single run.
    if (request.Against().empty()) {
        if (csv && request.Attackers().empty() && request.Matchup().empty())
            return std::string("--csv needs --against, --against-team, --attackers, "
                               "--attackers-team or --matchup");
        if (rolls && (!request.Attackers().empty() || !request.Matchup().empty()))
            return std::string("--rolls does not apply to the tables of many pairings");
        return std::nullopt;
    }
    if (rolls) return std::string("--rolls does not apply to the table against many defenders");
    return std::nullopt;
}

}  // namespace

// Works in stages: declare the options, parse, branch off for JSON Lines, load the setup, lay the
// options over it, check the combination, then run one report. On the way to the report, a problem
// returns kBadOptions at once.
int main(int argc, char** argv) {
    CLI::App app{Description(), "vantorel-calc"};
    app.set_version_flag("--version", std::string("vantorel-calc ") + vantorel::kVersion);
    bool jsonl = false;
    app.add_flag("--jsonl", jsonl,
                 "Answer JSON Lines from standard input on standard output; takes no other "
                 "option but --jobs");
    unsigned jobs = 1;
    // The pointer is kept so that an explicit --jobs 1 can be told from the default; the range
    // includes both ends, and 0 is resolved after parsing.
    CLI::Option* jobsOption =
        app.add_option("-j,--jobs", jobs,
                       "With --jsonl: answer with N workers (0: one per core), in input order "
                       "(default 1)")
            ->check(CLI::Range(0u, 1024u))
            ->option_text("N");
    std::string setupPath;
    CLI::Option* setupOption =
        app.add_option("--setup", setupPath,
                       "Read a saved setup first (one request object, as the window's Setup, "
                       "Save As writes it; - for standard input); the options given replace its "
                       "keys")
            ->group("Input");
    bool rolls = false;
    CLI::Option* rollsOption =
        app.add_flag("--rolls", rolls, "Also print each column's 39 damage rolls")->group("Output");

    std::string teamFile;
    CLI::Option* teamOption =
        app.add_option("--against-team", teamFile,
                       "Instead of one run, every move against each set of a team in "
                       "team-export form (- for standard input), ranked")
            ->option_text("FILE")
            ->group("Output");
    bool csv = false;
    CLI::Option* csvOption =
        app.add_flag("--csv", csv, "With --against or --against-team: the table as CSV")
            ->group("Output");

    const auto& kCalcOptions = vantorel::cli::CalcOptions();
    // These arrays run parallel to the option table, index i for entry i, whereas AsOption and
    // replaced further down are indexed by key. CLI11 keeps references to the bound elements, so
    // they must stay in place until parsing is done; fixed arrays never reallocate.
    std::array<std::string, kInputKeyCount> values;
    std::array<bool, kInputKeyCount> flags{};
    std::array<CLI::Option*, kInputKeyCount> options{};
    std::vector<std::string> matchupFiles;
    for (std::size_t i = 0; i < kCalcOptions.size(); ++i) {
        const auto& entry = kCalcOptions[i];
        const std::string name(entry.Name);
        if (entry.Key == vantorel::cli::kMatchup) {
            // CLI11 then insists on exactly two files, which MatchupForTerminal relies on when it
            // takes teams[0] and teams[1]. They land in matchupFiles, so values[i] stays empty for
            // this entry.
            options[i] = app.add_option(name, matchupFiles, entry.Help)->expected(2);
            options[i]->option_text("FILE FILE");
        } else {
            options[i] = entry.IsFlag ? app.add_flag(name, flags[i], entry.Help)
                                      : app.add_option(name, values[i], entry.Help);
            if (entry.TakesFile) options[i]->option_text("FILE");
        }
        options[i]->group(std::string(entry.Group));
    }

    // No option is marked as required, so parsing a bare command line would succeed and go on to
    // calculate with an empty request.
    if (argc == 1) {
        std::cerr << app.help();
        return kBadOptions;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as exceptions too: exit prints their text and returns
        // 0. CLI11's other codes are folded into the one status scripts see for bad options.
        const int status = app.exit(e);
        return status == 0 ? 0 : kBadOptions;
    }

    if (jsonl) {
        for (const CLI::Option* option : {rollsOption, teamOption, csvOption, setupOption}) {
            if (option->count() == 0) continue;
            std::cerr << "--jsonl excludes " << option->get_name()
                      << "\nRun with --help for more information.\n";
            return kBadOptions;
        }
        for (std::size_t i = 0; i < kCalcOptions.size(); ++i) {
            if (options[i]->count() == 0) continue;
            std::cerr << "--jsonl excludes " << kCalcOptions[i].Name
                      << "\nRun with --help for more information.\n";
            return kBadOptions;
        }
        // Resolved before the choice below, so a single usable core leads to the plain loop, just
        // as --jobs 1 does.
        if (jobs == 0) jobs = vantorel::cli::JobsForEveryCore();
        if (jobs == 1) return vantorel::cli::AnswerJsonLines(STDIN_FILENO, STDOUT_FILENO);
        return vantorel::cli::AnswerJsonLinesInParallel(STDIN_FILENO, STDOUT_FILENO, jobs);
    }
    if (jobsOption->count() != 0) {
        std::cerr << "--jobs needs --jsonl\nRun with --help for more information.\n";
        return kBadOptions;
    }

    // Standard input can be read once: a second option reading it would find it empty.
    std::vector<std::string> stdinReaders;
    // Collected in a fixed order: setup, table entries, then --against-team. The message blames
    // the second name and cites the first. Two dashes after --matchup enter its name twice, so it
    // is reported as clashing with itself.
    if (setupOption->count() != 0 && setupPath == "-") stdinReaders.emplace_back("--setup");
    for (std::size_t i = 0; i < kCalcOptions.size(); ++i) {
        if (options[i]->count() != 0 && kCalcOptions[i].TakesFile && values[i] == "-")
            stdinReaders.emplace_back(kCalcOptions[i].Name);
        if (options[i]->count() != 0 && kCalcOptions[i].Key == vantorel::cli::kMatchup)
            for (const std::string& file : matchupFiles)
                if (file == "-") stdinReaders.emplace_back(kCalcOptions[i].Name);
    }
    if (teamOption->count() != 0 && teamFile == "-") stdinReaders.emplace_back("--against-team");
    if (stdinReaders.size() > 1) {
        std::cerr << "vantorel-calc: " << stdinReaders[1] << ": standard input is read by "
                  << stdinReaders[0] << " already\n";
        return kBadOptions;
    }

    vantorel::cli::CalcRequest request;
    vantorel::cli::KeyNaming naming;
    std::string error;
    if (setupOption->count() != 0) {
        // The options given replace the file's keys: those are not taken, nor checked.
        std::array<bool, kInputKeyCount> replaced{};
        const auto replace = [&replaced](vantorel::cli::InputKey key) {
            replaced[static_cast<std::size_t>(key)] = true;
        };
        for (std::size_t i = 0; i < kCalcOptions.size(); ++i) {
            if (options[i]->count() != 0) replace(kCalcOptions[i].Key);
        }
        // --against-team has no entry in the table yet writes the --against key, so it is marked
        // by hand; otherwise an "all" in the setup would look like a clash.
        if (teamOption->count() != 0) replace(vantorel::cli::kAgainst);
        request.SkipKeys(replaced);
        std::string text;
        if (const std::optional<FileProblem> problem = ReadWholeFile(setupPath, text))
            error = vantorel::cli::FileProblemText(*problem);
        if (!error.empty() || !vantorel::cli::ReadSetup(text, request, error)) {
            std::cerr << "vantorel-calc: " << setupPath << ": " << error << "\n";
            return kBadOptions;
        }
        // Lifts the skipping again before the options set those same keys.
        request.SkipKeys({});
    }
    for (std::size_t i = 0; i < kCalcOptions.size(); ++i) {
        if (options[i]->count() == 0) continue;
        const auto& entry = kCalcOptions[i];
        naming.AsOption[static_cast<std::size_t>(entry.Key)] = true;
        request.AllowReplacing(entry.Key);  // an option replaces that key of the setup
        const std::string_view keyName = vantorel::cli::KeyInfo(entry.Key).Name;
        // Notes already there, from the setup or earlier options, keep their wording: with 2
        // present, this option's own begin at index 2.
        const std::size_t notesBefore = request.Notes().size();
        RequestError refused;
        const bool set = entry.Key == vantorel::cli::kMatchup
                             ? SetTeamsFromFiles(request, matchupFiles, refused)
                             : SetFromOption(request, entry, values[i], flags[i], refused);
        if (!set) {
            // Named as people typed it: the option.
            std::cerr << "vantorel-calc: " << vantorel::cli::Message(refused, naming) << "\n";
            return kBadOptions;
        }
        request.RenameInNotes(notesBefore, keyName, entry.Name);
    }
    if (!request.ApplySets(error, naming) || !request.CheckMaxStatBoxes(error, naming)) {
        std::cerr << "vantorel-calc: " << error << "\n";
        return kBadOptions;
    }
    // Comes before CheckTables and the choice of report because it may still fill the --against
    // key from the team file.
    if (const std::optional<std::string> problem =
            AgainstOptions(request, teamOption->count() != 0, teamFile, csv, rolls)) {
        std::cerr << "vantorel-calc: " << *problem << "\n";
        return kBadOptions;
    }
    if (!request.CheckTables(error, naming)) {
        std::cerr << "vantorel-calc: " << error << "\n";
        return kBadOptions;
    }
    // The first filled key wins: against, attackers, matchup, and with none of them the single
    // run. csv reaches just the three tables and rolls just the single run, which is why
    // AgainstOptions refuses the other pairings.
    const vantorel::cli::CalcReport report =
        !request.Against().empty()   ? vantorel::cli::AgainstForTerminal(request, csv)
        : !request.Attackers().empty() ? vantorel::cli::AttackersForTerminal(request, csv)
        : !request.Matchup().empty()   ? vantorel::cli::MatchupForTerminal(request, csv)
                                       : vantorel::cli::RunForTerminal(request, rolls);
    std::cout << report.Out;
    // Kept on standard error, so that notes and errors stay out of a redirected table or CSV.
    std::cerr << report.Err;
    return report.ExitStatus;
}

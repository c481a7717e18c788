// SPDX-License-Identifier: MIT
// vantorel-calc --jsonl --jobs N: the answers and the exit status of one job, in input order,
// whatever the number of workers; still line by line for a script that waits for each answer.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "run_program.h"

// POSIX leaves this declaration to the program. It must stand outside the namespaces, or it would
// name a different variable from the C library's. It hands this process's environment to the
// spawned program.
extern char** environ;

namespace vantorel::cli::testing {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Lines of every kind: completed runs (with "Max Stat" and the details too), messages, errors.
std::string Request(int i) {
    // Levels run from 1 to 100, so together with the kinds below the requests repeat after 300
    // lines.
    const std::string level = std::to_string(1 + i % 100);
    switch (i % 6) {
        case 0:
            return R"({"AttackPokemon":"Pikachu","DefendPokemon":"Onix","Skill":"Thunderbolt",)"
                   R"("Skill2":"Body Slam","Level":)" +
                   level + R"(,"FillMaxStats":"both"})";
        case 1:
            return R"({"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic",)"
                   R"("EnemyLevel":")" +
                   level + R"(","FillMaxStats":"both","Details":true})";
        case 2:
            return R"({"AttackPokemon":"Snorlax","Skill":"Body Slam","Level":)" + level + "}";
        // Turn goes up to 3, so this line is always answered with an error.
        case 3:
            return R"({"Level":)" + level + R"(,"Turn":9})";
        case 4:
            return R"({"AttackPokemon":"Gengar","DefendPokemon":"Starmie","Skill":"Thunder",)"
                   R"("Level":")" +
                   level +
                   R"(","HP":"200","Attack":"150","SpecialAttack":"250","SpecialRBY":"250",)"
                   R"("EnemyHP":"250","Defense":"200","SpecialDefense":"200",)"
                   R"("EnemySpecialRBY":"200","Weather":"Rain Dance","Reflect":true})";
        default:
            // Index 5 of every twelve is cut off in the middle of an object and is malformed JSON;
            // index 11 is an empty object, which gets a message and is no error.
            return i % 12 == 5 ? R"({"Level":)" : "{}";
    }
}

// The count is of indices, not of lines: without errors, the indices whose request would be
// refused are skipped. Of 4000 indices, 667 have the bad Turn and 333 the broken JSON, which
// leaves 3000 lines. The skip conditions must stay in step with Request, or the expected exit
// status of 0 no longer holds.
std::string Requests(int count, bool withErrors) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (!withErrors && (i % 6 == 3 || i % 12 == 5)) continue;
        text += Request(i);
        text += '\n';
    }
    return text;
}

// Starts vantorel-calc with `arguments` on the given standard input and output; the program
// keeps no other of the descriptors given.
pid_t SpawnCalc(std::vector<std::string> arguments, int in, int out,
                std::initializer_list<int> others = {}) {
    arguments.insert(arguments.begin(), VANTOREL_CALC_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, in);
    posix_spawn_file_actions_addclose(&actions, out);
    for (int fd : others) posix_spawn_file_actions_addclose(&actions, fd);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// The exit status of a spawned program, -1 when it did not exit normally.
int ExitStatusOf(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file of the given text, open for reading from its start; removed once closed.
int InputFile(const std::string& text) {
    char path[] = "/tmp/vantorel-jobs-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return -1;
    ::unlink(path);
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n <= 0) return -1;
        at += static_cast<std::size_t>(n);
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// Runs vantorel-calc with `arguments` on a pipe that another thread writes `input` into.
ProgramRun RunCalcOnPipe(const std::vector<std::string>& arguments, const std::string& input) {
    int toProgram[2];
    int fromProgram[2];
    ProgramRun run;
    if (::pipe(toProgram) != 0 || ::pipe(fromProgram) != 0) return run;
    const pid_t pid =
        SpawnCalc(arguments, toProgram[0], fromProgram[1], {toProgram[1], fromProgram[0]});
    ::close(toProgram[0]);
    ::close(fromProgram[1]);
    std::thread writer([&] {
        for (std::size_t at = 0; at < input.size();) {
            const ssize_t n = ::write(toProgram[1], input.data() + at, input.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::close(toProgram[1]);
    });
    char buffer[65536];
    for (ssize_t n; (n = ::read(fromProgram[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        run.Out.append(buffer, static_cast<std::size_t>(n));
    }
    writer.join();
    ::close(fromProgram[0]);
    run.ExitStatus = pid > 0 ? ExitStatusOf(pid) : -1;
    return run;
}

TEST(JsonLinesJobs, SameAnswersAndExitStatusAsOneJob) {
    const std::string longLine = R"({"Happiness":")" + std::string(2 * kMiB, '7') + "\"}";
    const std::string oneMiB = R"({"Happiness":")" + std::string(kMiB - 16, '7') + "\"}";
    struct Case {
        const char* Name;
        std::string Input;
        int ExitStatus;
    };
    const Case cases[] = {
        {"no input", "", 0},
        {"one line without its line break", "{}", 0},
        {"many lines without an error", Requests(4000, false), 0},
        {"many lines with errors", Requests(4000, true), 1},
        {"lines of 1 MiB and over among others",
         Requests(300, false) + longLine + "\n" + oneMiB + "\n" + Requests(300, false) +
             std::string(kMiB + 1, ' ') + "\n{}\r\n\n" + longLine,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ProgramRun one = RunCalc({"--jsonl"}, c.Input);
        EXPECT_EQ(one.ExitStatus, c.ExitStatus);
        for (const char* jobs : {"2", "3", "8", "0"}) {
            SCOPED_TRACE(jobs);
            const ProgramRun many = RunCalc({"--jsonl", "--jobs", jobs}, c.Input);
            EXPECT_EQ(many.ExitStatus, one.ExitStatus);
            EXPECT_TRUE(many.Out == one.Out) << "the answers differ";
            EXPECT_EQ(many.Err, "");
            // A file is read at known places; a pipe in turns.
            const ProgramRun piped = RunCalcOnPipe({"--jsonl", "--jobs", jobs}, c.Input);
            EXPECT_EQ(piped.ExitStatus, one.ExitStatus);
            EXPECT_TRUE(piped.Out == one.Out) << "the answers differ on a pipe";
        }
    }
    const ProgramRun shortOption = RunCalc({"--jsonl", "-j", "4"}, "{}\n");
    EXPECT_EQ(shortOption.ExitStatus, 0);
    EXPECT_EQ(Lines(shortOption.Out).size(), 1u);
}

TEST(JsonLinesJobs, BadJobCountsAndJobsWithoutJsonLines) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--jsonl", "--jobs", "-1"},
                                               {"--jsonl", "--jobs", "x"},
                                               {"--jsonl", "--jobs", "2.5"},
                                               {"--jsonl", "--jobs", "1025"},
                                               {"--jsonl", "--jobs"},
                                               {"--jobs", "2", "--attacker", "Pikachu"}}) {
        // Valid input is supplied, so the empty output shows that the arguments are refused before
        // any line is answered.
        const ProgramRun run = RunCalc(arguments, "{}\n");
        EXPECT_EQ(run.ExitStatus, 2) << arguments[1];
        EXPECT_EQ(run.Out, "") << arguments[1];
        EXPECT_NE(run.Err, "") << arguments[1];
    }
}

// A script writes a line and waits for its answer before it writes the next.
TEST(JsonLinesJobs, AnswersEachLineBeforeTheNextArrives) {
    int toProgram[2];
    int fromProgram[2];
    ASSERT_EQ(::pipe(toProgram), 0);
    ASSERT_EQ(::pipe(fromProgram), 0);
    const pid_t pid = SpawnCalc({"--jsonl", "--jobs=4"}, toProgram[0], fromProgram[1],
                                {toProgram[1], fromProgram[0]});
    ASSERT_GT(pid, 0);
    ::close(toProgram[0]);
    ::close(fromProgram[1]);

    const ProgramRun expected = RunCalc({"--jsonl"}, Requests(12, true));
    const std::vector<std::string> answers = Lines(expected.Out);
    std::string received;
    for (int i = 0; i < 12; ++i) {
        const std::string line = Request(i) + "\n";
        ASSERT_EQ(::write(toProgram[1], line.data(), line.size()),
                  static_cast<ssize_t>(line.size()));
        // Read up to this line's answer; a program that waits for more input never sends it
        // (the limit only keeps a broken build from hanging the suite).
        while (std::count(received.begin(), received.end(), '\n') < i + 1) {
            pollfd ready{fromProgram[0], POLLIN, 0};
            ASSERT_EQ(::poll(&ready, 1, 60'000), 1) << "no answer to line " << i;
            char buffer[65536];
            const ssize_t n = ::read(fromProgram[0], buffer, sizeof buffer);
            ASSERT_GT(n, 0);
            received.append(buffer, static_cast<std::size_t>(n));
        }
        EXPECT_EQ(Lines(received).back(), answers[static_cast<std::size_t>(i)]);
    }
    ::close(toProgram[1]);
    EXPECT_EQ(ExitStatusOf(pid), expected.ExitStatus);
    ::close(fromProgram[0]);
}

// A script that read the file's first lines itself hands the rest over: the answers start there,
// the line numbers count from there, and the file is left at its end as reading leaves it.
TEST(JsonLinesJobs, ReadsAFileFromWhereItsStandardInputStands) {
    const std::string input = Requests(3000, true);
    const std::size_t rest = input.find('\n', input.size() / 3) + 1;
    const ProgramRun expected = RunCalc({"--jsonl"}, input.substr(rest));
    const int in = InputFile(input);
    ASSERT_GE(in, 0);
    ASSERT_EQ(::lseek(in, static_cast<off_t>(rest), SEEK_SET), static_cast<off_t>(rest));
    int fromProgram[2];
    ASSERT_EQ(::pipe(fromProgram), 0);
    const pid_t pid = SpawnCalc({"--jsonl", "--jobs", "3"}, in, fromProgram[1], {fromProgram[0]});
    ASSERT_GT(pid, 0);
    ::close(fromProgram[1]);
    std::string received;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fromProgram[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(n));
    ::close(fromProgram[0]);
    EXPECT_EQ(ExitStatusOf(pid), expected.ExitStatus);
    EXPECT_TRUE(received == expected.Out) << "the answers differ";
    EXPECT_EQ(::lseek(in, 0, SEEK_CUR), static_cast<off_t>(input.size()));
    ::close(in);
}

// More workers than cores: the system puts workers aside in the middle of their chunks (and
// the others may answer a late chunk again rather than wait for it). The answers stay those of
// one job, line numbers and all.
TEST(JsonLinesJobs, SameAnswersWithMoreJobsThanCores) {
    const std::string input = Requests(40000, true);
    const ProgramRun one = RunCalc({"--jsonl"}, input);
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t first;
    CPU_ZERO(&first);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &first);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof first, &first), 0);  // the program inherits it
    const ProgramRun many = RunCalc({"--jsonl", "--jobs", "8"}, input);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(many.ExitStatus, one.ExitStatus);
    EXPECT_TRUE(many.Out == one.Out) << "the answers differ";
}

// Answers pile up while the reader of the output pauses, until the workers wait for it; then
// every answer still comes, in order.
TEST(JsonLinesJobs, WaitsForAReaderThatTakesTheAnswersSlowly) {
    const std::string input = Requests(30000, true);
    const ProgramRun expected = RunCalc({"--jsonl"}, input);
    const int in = InputFile(input);
    ASSERT_GE(in, 0);
    int fromProgram[2];
    ASSERT_EQ(::pipe(fromProgram), 0);
    const pid_t pid = SpawnCalc({"--jsonl", "--jobs", "4"}, in, fromProgram[1], {fromProgram[0]});
    ASSERT_GT(pid, 0);
    ::close(in);
    ::close(fromProgram[1]);
    std::string received;
    for (std::size_t pauses = 0;;) {
        // Pauses at the start and twice more, each long beside answering the lines in flight.
        if (received.size() >= pauses * expected.Out.size() / 3 && pauses < 3) {
            ::usleep(200'000);
            ++pauses;
        }
        char buffer[65536];
        const ssize_t n = ::read(fromProgram[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        ASSERT_GE(n, 0);
        if (n == 0) break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fromProgram[0]);
    EXPECT_EQ(ExitStatusOf(pid), expected.ExitStatus);
    EXPECT_TRUE(received == expected.Out) << "the answers differ";
}

// Output that cannot be written (a full disk): status 1 soon, whatever the number of jobs.
TEST(JsonLinesJobs, StopsWithStatusOneWhenTheAnswersCannotBeWritten) {
    const std::string input = Requests(30000, false);
    for (const char* jobs : {"1", "2", "8"}) {
        SCOPED_TRACE(jobs);
        const int in = InputFile(input);
        const int full = ::open("/dev/full", O_WRONLY);
        ASSERT_GE(in, 0);
        ASSERT_GE(full, 0);
        const pid_t pid = SpawnCalc({"--jsonl", "--jobs", jobs}, in, full);
        ASSERT_GT(pid, 0);
        ::close(in);
        ::close(full);
        EXPECT_EQ(ExitStatusOf(pid), 1);
    }
}

}  // namespace
}  // namespace vantorel::cli::testing

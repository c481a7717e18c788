// SPDX-License-Identifier: MIT
#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Starts the built program as a child process whose three standard streams are temporary files,
// waits for it and returns what it wrote with its exit status. Files rather than pipes mean that
// no one has to drain the output while the child runs. Lines then splits such output for the
// tests.
extern char** environ;

namespace vantorel::cli::testing {
namespace {

// A temporary file that is removed again when the run is over.
class TempFile {
public:
    TempFile() {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/vantorel-cli-XXXXXX";
        // mkstemp writes the final name over the X's in path_ and creates the file, which is why
        // the child's streams can be opened without O_CREAT.
        const int fd = ::mkstemp(path_.data());
        if (fd < 0) throw std::runtime_error("mkstemp failed");
        ::close(fd);
    }
    ~TempFile() { std::remove(path_.c_str()); }
    // A copy would remove the same path a second time, while the other object still uses it.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return path_; }
    std::string Read() const {
        std::ifstream file(path_, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::string path_;
};

}  // namespace

ProgramRun RunCalc(const std::vector<std::string>& arguments, std::string_view input) {
    TempFile in, out, err;
    {
        // The inner block closes the stream, so the input is on disk before the child starts.
        std::ofstream file(in.Path(), std::ios::binary);
        file.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    std::vector<std::string> argv_storage = {VANTOREL_CALC_PATH};
    argv_storage.insert(argv_storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into argv_storage, which must not grow or change from here until the
    // spawn.
    for (std::string& argument : argv_storage) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.Path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.Path().c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.Path().c_str(), O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " VANTOREL_CALC_PATH);

    int status = 0;
    // A signal can interrupt the wait; it is then repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ProgramRun run;
    run.Out = out.Read();
    run.Err = err.Read();
    // A child ended by a signal has no exit status and yields -1.
    run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further line break, end is npos and substr takes the rest. "a\n\nb" gives "a",
        // "" and "b".
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace vantorel::cli::testing

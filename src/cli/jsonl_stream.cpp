// SPDX-License-Identifier: MIT
#include "cli/jsonl_stream.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_line.h"
#include "cli/jsonl_limits.h"

namespace vantorel::cli {
namespace {

constexpr std::size_t kReadSize = std::size_t{1} << 20;
constexpr std::size_t kWriteThreshold = std::size_t{1} << 16;

bool WriteAll(int fd, std::string& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    data.clear();
    return true;
}

}  // namespace

int AnswerJsonLines(int input, int output) {
    JsonLineAnswerer answerer;
    std::vector<char> buffer(kReadSize);
    std::string pending;    // the start of a line that the last read cut off
    bool skipping = false;  // inside a line already answered as too long
    std::string out;
    out.reserve(2 * kWriteThreshold);
    bool allAnswered = true;
    std::size_t lineNumber = 0;  // of the line being answered, as an editor counts them
    const auto answer = [&](std::string_view line) {
        ++lineNumber;
        allAnswered = answerer.Answer(line, out, lineNumber) && allAnswered;
        out += '\n';
    };
    const auto answerTooLong = [&] {
        ++lineNumber;
        allAnswered = false;
        out += kLineTooLong;
        out += '\n';
        pending.clear();
        pending.shrink_to_fit();
    };

    for (;;) {
        const ssize_t n = ::read(input, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return 1;
        }
        if (n == 0) break;
        const std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t end; (end = chunk.find('\n', start)) != std::string_view::npos;
             start = end + 1) {
            const std::string_view piece = chunk.substr(start, end - start);
            if (skipping) {
                skipping = false;  // its end: answered already
            } else if (pending.size() + piece.size() > kMaxLineSize) {
                answerTooLong();
            } else if (pending.empty()) {
                answer(piece);
            } else {
                pending.append(piece);
                answer(pending);
                pending.clear();
            }
            if (out.size() >= kWriteThreshold && !WriteAll(output, out)) return 1;
        }
        const std::string_view rest = chunk.substr(start);
        if (!skipping && pending.size() + rest.size() > kMaxLineSize) {
            answerTooLong();  // now, as a line without an end may never get one
            skipping = true;
        } else if (!skipping) {
            pending.append(rest);
        }
        if (!WriteAll(output, out)) return 1;
    }
    if (!pending.empty()) answer(pending);  // a last line without its line break
    if (!WriteAll(output, out)) return 1;
    return allAnswered ? 0 : 1;
}

}  // namespace vantorel::cli

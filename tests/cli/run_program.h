// SPDX-License-Identifier: MIT
#pragma once
// Runs the built vantorel-calc with arguments and a standard input, as a script would.

#include <string>
#include <string_view>
#include <vector>

namespace vantorel::cli::testing {

struct ProgramRun {
    std::string Out;
    std::string Err;
    int ExitStatus = -1;  // -1 when the program did not exit normally
};

ProgramRun RunCalc(const std::vector<std::string>& arguments, std::string_view input = {});

// The output split at line breaks; a final line break ends the last line.
std::vector<std::string> Lines(std::string_view text);

}  // namespace vantorel::cli::testing

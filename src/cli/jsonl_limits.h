// SPDX-License-Identifier: MIT
#pragma once
// What the JSON Lines loops, one job or many, do with a line too long to keep.

#include <cstddef>
#include <string_view>

namespace vantorel::cli {

// No real request comes near this; a longer line is answered without being kept, so that memory
// does not follow the input.
inline constexpr std::size_t kMaxLineSize = std::size_t{1} << 20;
inline constexpr std::string_view kLineTooLong =
    R"({"error":"line longer than 1 MiB (1048576 bytes); skipped"})";

}  // namespace vantorel::cli

// SPDX-License-Identifier: MIT
#pragma once
// Quoting user texts and names inside error lines.

#include <span>
#include <string>
#include <string_view>

namespace vantorel::cli {

// "text" in double quotes; a long text is cut after its first 80 bytes (at a character
// boundary) and marked with "...", since a line may hold any amount of it.
std::string Quoted(std::string_view text);

// The first `limit` bytes of `text`, shortened further to end at a character boundary.
std::string_view Shortened(std::string_view text, std::size_t limit);

// "a", "b", "c"
std::string QuotedList(std::span<const std::string_view> names);

}  // namespace vantorel::cli

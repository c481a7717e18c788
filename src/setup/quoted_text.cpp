// SPDX-License-Identifier: MIT
#include "setup/quoted_text.h"

namespace vantorel::cli {

// Cuts, quotes and joins texts for messages; Quoted compares sizes after the cut to see whether
// "..." is due.
std::string_view Shortened(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // Steps back while the byte at the cut continues a UTF-8 character: if a two-byte character
    // fills bytes 79 and 80, limit 80 becomes 79.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kQuoteLimit = 80;
    const std::string_view shown = Shortened(text, kQuoteLimit);
    std::string quoted = "\"";
    quoted += shown;
    if (shown.size() < text.size()) quoted += "...";
    quoted += '"';
    return quoted;
}

std::string QuotedList(std::span<const std::string_view> names) {
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) list += ", ";
        list += '"';
        list += name;
        list += '"';
    }
    return list;
}

}  // namespace vantorel::cli

// SPDX-License-Identifier: MIT
// Messages reach the front ends as lines: the window's CR LF splits them, nothing else does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantorel/refusal.h"

namespace vantorel {
namespace {

TEST(MessageLines, SplitAtTheWindowsLineBreaksOnly) {
    const std::string missing = RefusalMessage({RefusalReason::RequiredMissing, std::nullopt});
    const std::vector<std::string> lines = MessageLines(missing);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "One of the required variables for damage calculation is missing.");
    EXPECT_EQ(JoinedLines(missing, "\r\n"), missing);
    EXPECT_EQ(MessageLines("one line\nwith a bare LF"),
              (std::vector<std::string>{"one line\nwith a bare LF"}));
    EXPECT_EQ(MessageLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(JoinedLines("a\r\n\r\nb", "\n"), "a\n\nb");
    EXPECT_EQ(MessageLines(""), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace vantorel

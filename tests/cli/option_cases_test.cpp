// SPDX-License-Identifier: MIT
// Options given beside a base request, one a case: what each changes in the answer, on the
// terminal and in its exit status.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "run_program.h"

namespace vantorel::cli::testing {
namespace {

using Args = std::vector<std::string>;

const Args kMewtwo = {"--attacker", "Mewtwo",  "--defender",  "Chansey",
                      "--move",     "Psychic", "--max-stats", "both"};
const Args kSteelix = {"--attacker", "Machamp",     "--defender", "Steelix",  "--move",
                       "Cross Chop", "--max-stats", "both",       "--details"};

struct Case {
    const char* Name;
    const Args& Base;
    Args Option;
    int ExitStatus;
    std::vector<std::string> OutHas;  // parts of the answer; none: the base request's answer
    std::optional<std::string> Err;   // the whole of standard error, when it is known
    std::string ErrHas;               // else a part of it
};

TEST(OptionCases, EachOptionBesideItsBaseRequest) {
    const std::vector<Case> cases = {
        {"--defender-item Leftovers",
         kSteelix,
         {"--defender-item", "Leftovers"},
         0,
         {"-- guaranteed 3HKO after Leftovers recovery;"},
         "",
         ""},
        // The options form names the option as typed, in its notes as in its errors.
        {"--defender-item Charcoal",
         kSteelix,
         {"--defender-item", "Charcoal"},
         0,
         {},
         "note: --defender-item: \"Charcoal\" changes no knock-out chance here; only "
         "\"Leftovers\" and \"Bright Powder\" do\n",
         ""},
        {"--defender-item Leftover",
         kSteelix,
         {"--defender-item", "Leftover"},
         2,
         {},
         std::nullopt,
         R"("Leftover" is not a held item)"},
        {"--rules Cartridge",
         kMewtwo,
         {"--rules", "Cartridge"},
         0,
         {"Minimum  Psychic  128, 18%    248, 35%",
          "\nMewtwo's Psychic &  vs. Chansey (cartridge rules)\n"},
         std::nullopt,
         ""},
        {"--rules classic", kMewtwo, {"--rules", "classic"}, 0, {}, std::nullopt, ""},
        {"--rules gb",
         kMewtwo,
         {"--rules", "gb"},
         2,
         {},
         std::nullopt,
         R"(--rules: "gb" is not allowed)"},
    };
    for (const Case& c : cases) {
        Args args = c.Base;
        args.insert(args.end(), c.Option.begin(), c.Option.end());
        const ProgramRun run = RunCalc(args);
        EXPECT_EQ(run.ExitStatus, c.ExitStatus) << c.Name << ": " << run.Err;
        if (c.ExitStatus == 0 && c.OutHas.empty()) {
            EXPECT_EQ(run.Out, RunCalc(c.Base).Out) << c.Name;
        }
        for (const std::string& part : c.OutHas) {
            EXPECT_NE(run.Out.find(part), std::string::npos) << c.Name << ": " << run.Out;
        }
        if (c.Err) {
            EXPECT_EQ(run.Err, *c.Err) << c.Name;
        }
        if (!c.ErrHas.empty()) {
            EXPECT_NE(run.Err.find(c.ErrHas), std::string::npos) << c.Name << ": " << run.Err;
        }
    }
}

}  // namespace
}  // namespace vantorel::cli::testing

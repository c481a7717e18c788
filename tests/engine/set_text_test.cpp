// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/moves.h"
#include "data/set_items.h"
#include "data/species.h"
#include "vantorel/set.h"

namespace vantorel {
namespace {

using Notes = std::vector<std::string>;

// Reads a text that must read, and checks that writing the set and reading that gives the
// same set again.
Set ReadGood(std::string_view text, const Notes& notes = {}) {
    // These checks are EXPECT because gtest's ASSERT macros return without a value, which a
    // function returning a Set cannot do. After a failure the remaining checks still run, and the
    // caller gets whatever was read.
    const SetReading reading = ReadSet(text);
    EXPECT_EQ(reading.Error, "") << text;
    EXPECT_EQ(reading.Notes, notes) << text;
    // The second reading is compared by Error and Set but not by Notes. An ignored line such as
    // "Bold Nature" leaves nothing in the set for WriteSet to write, so its note need not come
    // back.
    const SetReading again = ReadSet(WriteSet(reading.Set));
    EXPECT_EQ(again.Error, "") << WriteSet(reading.Set);
    EXPECT_EQ(again.Set, reading.Set) << WriteSet(reading.Set);
    return reading.Set;
}

// Takes one text through reading, derived stats and writing. An IV is halved to a DV, so 26 Atk
// becomes 13, and the writer gives 2 x 13 + 1 = 27, which halves to 13 again. The gender is
// dropped, and values equal to the defaults are left out, so the output has no EVs line.
TEST(SetReader, ReadsTheExampleOfTheTeamBuilders) {
    const Set set = ReadGood(
        "Nickname (Marowak) (M) @ Thick Club\n"
        "Level: 74\n"
        "Happiness: 0\n"
        "EVs: 252 HP / 252 Atk / 252 Def / 252 Spe / 252 SpA\n"
        "IVs: 26 Atk / 26 Def\n"
        "- Earthquake\n"
        "- Hidden Power [Bug]\n"
        "- Frustration\n"
        "- Swords Dance\n",
        {"Swords Dance: not a damaging move here"});
    // StatExperience is not set here, so the comparison also shows that 252 EVs in every stat
    // equal the default of a Set. SpA alone is enough to give the one Special.
    Set expected;
    expected.Nickname = "Nickname";
    expected.Species = "Marowak";
    expected.Level = 74;
    expected.Item = "Thick Club";
    expected.Happiness = 0;
    expected.Moves = {"Earthquake", "HP Bug", "Frustration", "Swords Dance"};
    expected.DVs = {.Attack = 13, .Defense = 13, .Speed = 15, .Special = 15};
    EXPECT_EQ(set, expected);
    // The HP DV is put together from the lowest bits of the Attack, Defense, Speed and Special
    // DVs, worth 8, 4, 2 and 1. Here 13, 13, 15 and 15 are all odd, so it is 15.
    EXPECT_EQ(HPDV(set.DVs), 15);
    const SetStats stats = StatsOf(set);  // Marowak 60 / 80 / 110 / Spe 45 / Spc 50
    // 75 is base 60 plus DV 15, and 63 is the share of the stat experience, 252 / 4. 213 x 74 /
    // 100 floors to 157, so HP is 157 + 74 + 10 = 241.
    EXPECT_EQ(stats.HP, (75 * 2 + 63) * 74 / 100 + 74 + 10);
    // 93 is base 80 plus DV 13. 249 x 74 / 100 floors to 184, and 5 more gives 189; the Thick Club
    // adds nothing at this stage.
    EXPECT_EQ(stats.Attack, (93 * 2 + 63) * 74 / 100 + 5);
    EXPECT_EQ(WriteSet(set),
              "Nickname (Marowak) @ Thick Club\n"
              "Level: 74\n"
              "Happiness: 0\n"
              "IVs: 27 Atk / 27 Def\n"
              "- Earthquake\n"
              "- Hidden Power [Bug]\n"
              "- Frustration\n"
              "- Swords Dance\n");
}

// One text and the fields it must give. An empty {} for DVs or StatExperience means the default of
// that type, which is not the same as zeros: the Magikarp row has to spell out its five zeros.
struct GoodCase {
    std::string_view Name;
    std::string_view Text;
    // The name as the roster spells it, whatever the text used: "nidoran-m" becomes "Nidoran Male"
    // and "Porygon2" becomes "Porygon 2".
    std::string_view Species;
    // 100 where the text has no Level line.
    std::int16_t Level;
    // Empty both for a text without an item and for "@ None". An unknown item is kept as written
    // and costs a note.
    std::string_view Item;
    std::vector<std::string> Moves;
    // Order: Attack, Defense, Speed, Special. Once an IVs line is given, the stats it leaves out
    // stay at 15, so "2 SpD" alone gives {15, 15, 15, 1}.
    SetDVs DVs;
    // Order: HP, Attack, Defense, Speed, Special, each the square of its EV, so 200 gives 40000. A
    // stat missing from a given EVs line counts as 0, while a missing line leaves the default.
    SetStatExperience StatExperience;
    // Compared as a whole, so the order counts. In the Snorlax row the note on the HP IV follows
    // the one on Rest, although the IVs line comes first in the text: the HP DV depends on the
    // other four. With Attack 14 it is 0 + 4 + 2 + 1 = 7.
    Notes ExpectedNotes;
};

// 252 x 252, the stat experience that stands for an EV of 252.
constexpr std::uint16_t k252 = 63504;
// 255 x 255, the highest square of a whole number that fits into 16 bits.
constexpr std::uint16_t k255 = 65025;

// clang-format off
const GoodCase kGoodSets[] = {
    {"generation-1 set without item; 255 EVs, Spc",
     "Tauros\nEVs: 255 HP / 255 Atk / 255 Def / 255 Spc / 255 Spe\n"
     "- Body Slam\n- Hyper Beam\n- Blizzard\n- Earthquake\n",
     "Tauros", 100, "", {"Body Slam", "Hyper Beam", "Blizzard", "Earthquake"},
     {}, {k255, k255, k255, k255, k255}, {}},
    {"generation-1 Chansey with the gen-1 capitals and a Nature line",
     "Chansey (F)\nBold Nature\n- Ice Beam\n- Thunderbolt\n- Soft-Boiled\n- Thunder Wave\n",
     "Chansey", 100, "", {"Ice Beam", "Thunderbolt", "Soft-Boiled", "Thunder Wave"},
     {}, {}, {"Bold Nature: ignored", "Soft-Boiled: not a damaging move here",
              "Thunder Wave: not a damaging move here"}},
    {"Ditto with Metal Powder, no moves that deal damage",
     "Ditto @ Metal Powder\nLevel: 100\n- Transform\n",
     "Ditto", 100, "Metal Powder", {"Transform"}, {}, {},
     {"Transform: not a damaging move here"}},
    {"Snorlax with Leftovers, an HP IV that the others contradict, unlisted EVs at 0",
     "Snorlax @ Leftovers\nEVs: 252 HP / 252 Atk / 252 SpD\nIVs: 30 HP / 28 Atk\n"
     "- Body Slam\n- Double-Edge\n- Earthquake\n- Rest\n",
     "Snorlax", 100, "Leftovers", {"Body Slam", "Double-Edge", "Earthquake", "Rest"},
     {14, 15, 15, 15}, {k252, k252, 0, 0, k252},
     {"Rest: not a damaging move here",
      "IVs: HP 30 ignored; the other DVs make the HP DV 7 (IV 15)"}},
    {"an HP IV that agrees is taken silently",
     "Snorlax\nIVs: 15 HP / 28 Atk\n",
     "Snorlax", 100, "", {}, {14, 15, 15, 15}, {}, {}},
    {"Hidden Power without Attack and Defense IVs takes the type's best DVs",
     "Zapdos @ Magnet\n- Thunderbolt\n- Hidden Power [Ice]\n- Drill Peck\n",
     "Zapdos", 100, "Magnet", {"Thunderbolt", "HP Ice", "Drill Peck"},
     {15, 13, 15, 15}, {}, {}},
    {"Hidden Power whose given DVs give another type keeps its type, with a note",
     "Zapdos\nIVs: 26 Atk\n- Hidden Power Ice\n",
     "Zapdos", 100, "", {"HP Ice"}, {13, 15, 15, 15}, {},
     {"Hidden Power [Ice]: these DVs give Hidden Power [Steel]"}},
    {"modern spellings of species, moves and items, letter case, nickname, no spaces at @",
     "Spike (nidoran-m)@BlackBelt\nLevel:  50\n- Thunder Punch\n- HIGH JUMP KICK\n- Headbutt\n",
     "Nidoran Male", 50, "Black Belt", {"Thunderpunch", "Hi Jump Kick", "Head Butt"},
     {}, {}, {}},
    {"a lower-case z in the species and the moves",
     "zapdos @ leftovers\n- zap cannon\n- blizzard\n",
     "Zapdos", 100, "Leftovers", {"Zap Cannon", "Blizzard"}, {}, {}, {}},
    {"SpA and SpD that agree, IVs of SpD alone, Windows line ends, tabs",
     "Porygon2 @ Leftovers\r\nEVs: 200 SpA / 200 SpD\r\nIVs: 2 SpD\r\n\t- Tri Attack\r\n",
     "Porygon 2", 100, "Leftovers", {"Tri Attack"}, {15, 15, 15, 1},
     {0, 0, 0, 0, 40000}, {}},
    {"an unknown item is kept as written; the gender and the Ability line are ignored",
     "Gengar (M) @ Shiny Stone\nAbility: Levitate\nShiny: Yes\n- Thunderbolt\n",
     "Gengar", 100, "Shiny Stone", {"Thunderbolt"}, {}, {},
     {"Shiny Stone: not a held item known here", "Ability: Levitate: ignored",
      "Shiny: Yes: ignored"}},
    {"a header line and blank lines around one set",
     "=== [gen2ou] Untitled ===\n\nHo-Oh @ None\nLevel: 1\n- Sacred Fire\n\n\n",
     "Ho-oh", 1, "", {"Sacred Fire"}, {}, {}, {}},
    {"a move outside the list that looks like Hidden Power is no Hidden Power",
     "Pikachu\n- HP Thunder Punch\n- Hidden Power [Pink]\n",
     "Pikachu", 100, "", {"HP Thunder Punch", "Hidden Power [Pink]"}, {}, {},
     {"HP Thunder Punch: not a damaging move here", "Hidden Power [Pink]: not a damaging move here"}},
    {"EVs of 0 everywhere",
     "Magikarp\nEVs: 0 HP\n- Tackle\n",
     "Magikarp", 100, "", {"Tackle"}, {}, {0, 0, 0, 0, 0}, {}},
};
// clang-format on

TEST(SetReader, ReadsRealLookingSetsOfBothGenerations) {
    for (const GoodCase& c : kGoodSets) {
        // The field checks below print just the two values; the trace adds the name of the row to
        // each failure.
        SCOPED_TRACE(c.Name);
        const Set set = ReadGood(c.Text, c.ExpectedNotes);
        EXPECT_EQ(set.Species, c.Species);
        EXPECT_EQ(set.Level, c.Level);
        EXPECT_EQ(set.Item, c.Item);
        EXPECT_EQ(set.Moves, c.Moves);
        EXPECT_EQ(set.DVs, c.DVs);
        EXPECT_EQ(set.StatExperience, c.StatExperience);
    }
}

// An unset happiness must stay distinct from a happiness of 0, which the Marowak set above holds
// and writes out as a line of its own.
TEST(SetReader, HappinessIsLeftAsItIsWithoutItsLine) {
    EXPECT_FALSE(ReadGood("Pikachu\n").Happiness);
    EXPECT_EQ(ReadGood("Pikachu\nHappiness: 255\n").Happiness, 255);
}

struct BadCase {
    std::string_view Text;
    std::string_view Error;
};

// clang-format off
const BadCase kBadSets[] = {
    {"", "no set in the text"},
    {"=== [gen1ou] Empty ===\n\n", "no set in the text"},
    {"Pikachoo\n", "line 1: \"Pikachoo\" is not a species"},
    {"Sparky (Pikachoo) @ Light Ball\n", "line 1: \"Pikachoo\" is not a species"},
    {"Pikachu @\n", "line 1: no item after \"@\""},
    {"(M) @ Leftovers\n", "line 1: no species"},
    {"Pikachu\nLevel: 101\n", "line 2: Level: 101 is above 100"},
    {"Pikachu\nLevel: 0\n", "line 2: Level: 0 is below 1"},
    {"Pikachu\nLevel: -5\n", "line 2: Level: -5 is below 1"},
    {"Pikachu\nLevel: 5.5\n", "line 2: Level: \"5.5\" is not a whole number"},
    {"Pikachu\nLevel:\n", "line 2: Level: \"\" is not a whole number"},
    {"Pikachu\nLevel: 99999999999999999999\n", "line 2: Level: 99999999999999999999 is above 100"},
    {"Pikachu\nLevel: 50\nLevel: 50\n", "line 3: a second \"Level:\" line"},
    {"Pikachu\nHappiness: 256\n", "line 2: Happiness: 256 is above 255"},
    {"Pikachu\nEVs: 256 HP\n", "line 2: EVs: 256 is above 255"},
    {"Pikachu\n\nPikachu\n", "line 3: a second set begins here; give one set"},
    {"Pikachu\nLevel: 50\nHappiness: 0\nIVs: 32 Atk\n", "line 4: IVs: 32 is above 31"},
    {"Pikachu\nIVs: -1 Atk\n", "line 2: IVs: -1 is below 0"},
    {"Pikachu\nEVs:\n", "line 2: EVs: no entries"},
    {"Pikachu\nEVs: 252 HP / \n", "line 2: EVs: an empty entry"},
    {"Pikachu\nEVs: HP 252\n", "line 2: EVs: \"HP 252\" does not begin with a whole number"},
    {"Pikachu\nEVs: 252\n", "line 2: EVs: \"252\" names no stat"},
    {"Pikachu\nEVs: 252 Attack\n", "line 2: EVs: \"Attack\" is not a stat (HP, Atk, Def, SpA, SpD, Spe)"},
    {"Pikachu\nEVs: 252 Atk / 4 Atk\n", "line 2: EVs: Atk is given twice"},
    {"Pikachu\nEVs: 252 SpA / 0 SpD\n", "line 2: EVs: SpA 252 and SpD 0 disagree; both are the one Special"},
    {"Pikachu\nIVs: 30 SpD / 31 SpA\n", "line 2: IVs: SpD 30 and SpA 31 disagree; both are the one Special"},
    {"Pikachu\nEVs: 252 HP\nEVs: 252 HP\n", "line 3: a second \"EVs:\" line"},
    {"Pikachu\n-\n", "line 2: a move line without a move"},
    {"Pikachu\n- Surf\n- Surf\n- Surf\n- Surf\n- Surf\n", "line 6: a fifth move; a set has at most four"},
    {"Pikachu\nThunderbolt\n", "line 2: \"Thunderbolt\" is not a line of a set"},
    {"Pikachu\nNickname: Sparky\n", "line 2: \"Nickname: Sparky\" is not a line of a set"},
};
// clang-format on

TEST(SetReader, NamesTheLineOfEveryFaultAndGivesNoSet) {
    for (const BadCase& c : kBadSets) {
        const SetReading reading = ReadSet(c.Text);
        // The exact wording is checked, which also fixes which complaint wins: a level of twenty
        // digits, too large for 64 bits, is reported as above 100 and not as something other than
        // a number.
        EXPECT_EQ(reading.Error, c.Error) << c.Text;
        EXPECT_EQ(reading.Set, Set{}) << c.Text;
        EXPECT_TRUE(reading.Notes.empty()) << c.Text;
    }
}

TEST(TeamReader, ReadsATeamOfThreeWithAHeader) {
    const TeamReading team = ReadTeam(
        "=== [gen2ou] Sample ===\n"
        "\n"
        "Snorlax @ Leftovers\n"
        "- Body Slam\n"
        "- Curse\n"
        "\n"
        "Zapdos @ Leftovers\n"
        "- Thunderbolt\n"
        "- Hidden Power [Ice]\n"
        "\n"
        "Marowak @ Thick Club\n"
        "IVs: 26 Atk / 26 Def\n"
        "- Earthquake\n");
    // ASSERT stops the test here, since the lines below index into Sets.
    ASSERT_EQ(team.Error, "");
    ASSERT_EQ(team.Sets.size(), 3u);
    EXPECT_EQ(team.Sets[0].Set.Species, "Snorlax");
    // Each set of a team carries its own notes, so Curse is reported with Snorlax alone.
    EXPECT_EQ(team.Sets[0].Notes, Notes{"Curse: not a damaging move here"});
    // No IVs are given, so Hidden Power [Ice] brings its own DVs, with Defense at 13.
    EXPECT_EQ(team.Sets[1].Set.DVs, (SetDVs{15, 13, 15, 15}));
    EXPECT_EQ(team.Sets[2].Set.DVs, (SetDVs{13, 13, 15, 15}));

    std::vector<Set> sets;
    for (const SetReading& reading : team.Sets) sets.push_back(reading.Set);
    // The header belongs to no set, so it plays no part in this second round; the sets and their
    // order must survive.
    const TeamReading again = ReadTeam(WriteTeam(sets));
    ASSERT_EQ(again.Sets.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(again.Sets[i].Set, sets[i]);
}

// Level is the second line of Zapdos but the fifth of the text, and the message must say 5. The
// flawless Snorlax before it is withheld as well.
TEST(TeamReader, AFaultAnywhereGivesTheLineCountedFromTheTopAndNoSets) {
    const TeamReading team = ReadTeam("Snorlax\n- Body Slam\n\nZapdos\nLevel: 200\n");
    EXPECT_EQ(team.Error, "line 5: Level: 200 is above 100");
    EXPECT_TRUE(team.Sets.empty());
}

// Sets as a program may hold them: every field drawn at random within what a set allows,
// nicknames of letters and spaces, stat experience the square of an EV, moves from the list
// and beside it, items known and unknown.
Set RandomSet(std::mt19937& random) {
    // Both ends are included, which is why the index draws below stop at a count minus 1.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Set set;
    set.Species = SpeciesRoster()[static_cast<std::size_t>(pick(0, kSpeciesCount - 1))];
    if (pick(0, 2) == 0) {
        const std::string_view letters = "Abc de";
        for (int i = pick(1, 10); i > 0; --i) set.Nickname += letters[static_cast<std::size_t>(pick(0, 5))];
        // A space at either end could not be told from the spaces that separate the nickname from
        // what surrounds it. The name has at least one letter, so front and back exist; a lone
        // space turns into Z.
        if (set.Nickname.front() == ' ') set.Nickname.front() = 'Z';
        if (set.Nickname.back() == ' ') set.Nickname.back() = 'z';
    }
    set.Level = static_cast<std::int16_t>(pick(1, 100));
    switch (pick(0, 3)) {
        case 0: break;
        case 1: set.Item = "Unheard Of Charm"; break;
        default:
            set.Item = SetItemNames()[static_cast<std::size_t>(pick(0, kSetItemCount - 1))];
    }
    if (pick(0, 1) == 0) set.Happiness = static_cast<std::uint8_t>(pick(0, 255));
    for (int i = pick(0, 4); i > 0; --i) {
        // One draw in six takes a move from outside the catalogue, which must survive although
        // reading it gives a note. The same move may be drawn twice.
        if (pick(0, 5) == 0)
            set.Moves.emplace_back("Swords Dance");
        else
            set.Moves.emplace_back(MoveCatalogue()[static_cast<std::size_t>(pick(0, kMoveCount - 1))].Name);
    }
    const auto dv = [&pick] { return static_cast<std::uint8_t>(pick(0, 15)); };
    // The DVs are drawn without regard to the moves, so a Hidden Power may not fit them. Such a
    // set keeps both and gains a note. Braces evaluate from left to right, which fixes the order
    // of the draws.
    set.DVs = {dv(), dv(), dv(), dv()};
    const auto experience = [&pick] {
        // 252 gets extra weight because it is the default value. Squares are needed for an exact
        // return: any other number is written as an EV and comes back as that EV's square.
        const int ev = pick(0, 3) == 0 ? 252 : pick(0, 255);
        return static_cast<std::uint16_t>(ev * ev);
    };
    // One set in four keeps the default stat experience.
    if (pick(0, 3) != 0)
        set.StatExperience = {experience(), experience(), experience(), experience(), experience()};
    return set;
}

TEST(SetText, WritingAndReadingBackIsTheIdentity) {
    // The fixed seed repeats the same sets on each run with the same standard library; the
    // distributions may differ between libraries.
    std::mt19937 random(17);
    for (int i = 0; i < 5000; ++i) {
        const Set set = RandomSet(random);
        const std::string text = WriteSet(set);
        const SetReading reading = ReadSet(text);
        // Notes are not checked, since unknown items and Swords Dance cause them by design. The
        // text is printed so that a failing set can be tried alone.
        ASSERT_EQ(reading.Error, "") << text;
        ASSERT_EQ(reading.Set, set) << text;
    }
}

TEST(SetText, AStatExperienceThatIsNoSquareIsWrittenAsTheEVOfTheSameStat) {
    Set set;
    set.Species = "Mewtwo";
    // The EV is the root rounded up, at most 255. 65535 gives 256, cut to 255; 63002 lies just
    // above 251 x 251 = 63001 and gives 252, while 63001 gives 251; 10 gives 4.
    set.StatExperience = {65535, 63002, 63001, 10, 0};
    const std::string text = WriteSet(set);
    // The line break right after Spe shows that the Special of 0 is left out; reading takes a stat
    // missing from the line as 0.
    EXPECT_NE(text.find("EVs: 255 HP / 252 Atk / 251 Def / 4 Spe\n"), std::string::npos) << text;
    const Set back = ReadSet(text).Set;
    const SetStats before = StatsOf(set);
    const SetStats after = StatsOf(back);
    // The sets differ, as 63002 comes back as 63504, but the formula sees the rounded root alone,
    // so the stats must agree.
    EXPECT_EQ(before.HP, after.HP);
    EXPECT_EQ(before.Attack, after.Attack);
    EXPECT_EQ(before.Defense, after.Defense);
    EXPECT_EQ(before.Speed, after.Speed);
}

}  // namespace
}  // namespace vantorel

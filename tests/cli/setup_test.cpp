// SPDX-License-Identifier: MIT
// The setup format: a form written as a request object and read back through the request
// reader is the same form; the reader's errors name the line; vantorel-calc --setup.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "vantorel/setup/calc_request.h"
#include "vantorel/setup/setup.h"
#include "vantorel/setup/setup_reader.h"
#include "run_program.h"
#include "vantorel/lists.h"
#include "vantorel/rules.h"
#include "vantorel/set.h"
#include "data/moves.h"
#include "data/set_items.h"
#include "data/species.h"

namespace vantorel::cli::testing {
namespace {

// Both without a set, or both with equal sets.
bool SameSet(const Set* a, const Set* b) {
    // If either pointer is null, the pointers themselves are compared, which is true only when
    // both are null. The dereference is reached only with two sets, which are then compared by
    // value.
    return a == nullptr || b == nullptr ? a == b : *a == *b;
}

// A set as a team builder may give it: any species, level, item known or not, happiness or
// none, moves from the list and beside it, any DVs, stat experience the square of an EV.
vantorel::Set GeneratedSet(std::mt19937& random) {
    // Both ends are included, which is why the list lookups below pass the count minus one.
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    vantorel::Set set;
    set.Species = SpeciesRoster()[static_cast<std::size_t>(pick(0, kSpeciesCount - 1))];
    set.Level = static_cast<std::int16_t>(pick(1, 100));
    // A quarter of the sets have no item, a quarter have one outside the list, and the rest take a
    // listed name.
    switch (pick(0, 3)) {
        case 0: break;
        case 1: set.Item = "Unheard Of Charm"; break;
        default: set.Item = SetItemNames()[static_cast<std::size_t>(pick(0, kSetItemCount - 1))];
    }
    if (pick(0, 1) == 0) set.Happiness = static_cast<std::uint8_t>(pick(0, 255));
    // The count is drawn once, before the loop, and gives none to four moves. Repeats are
    // possible. One draw in six gives Swords Dance, a real move that the calculator does not treat
    // as a damaging one.
    for (int i = pick(0, 4); i > 0; --i) {
        set.Moves.emplace_back(pick(0, 5) == 0 ? std::string_view("Swords Dance")
                                              : MoveCatalogue()[static_cast<std::size_t>(pick(0, kMoveCount - 1))].Name);
    }
    const auto dv = [&pick] { return static_cast<std::uint8_t>(pick(0, 15)); };
    // Elements of a braced list are evaluated from left to right, so the draws land in the same
    // stats on each run.
    set.DVs = {dv(), dv(), dv(), dv()};
    const auto experience = [&pick] {
        const int ev = pick(0, 255);
        // The largest square, 255 x 255 = 65025, still fits 16 bits.
        return static_cast<std::uint16_t>(ev * ev);
    };
    // In the other half the member keeps its default, so sets without stat experience of their own
    // are written and read back too.
    if (pick(0, 1) == 0)
        set.StatExperience = {experience(), experience(), experience(), experience(), experience()};
    return set;
}

// A form as a user could leave it: any list entry or none, boxes with any text (quotes,
// backslashes, control characters, text beyond ASCII), spinners anywhere in their range.
Form GeneratedForm(std::mt19937& random) {
    // Static, so the name lists are built once and not again for each of the generated forms.
    static const std::vector<std::string> species = SpeciesNames();
    static const std::vector<std::string> moves = MoveNames();
    static const std::vector<std::string> items = HeldItemNames();
    static const std::vector<std::string> weathers = WeatherNames();
    // These texts strain the JSON writer: quotes, backslashes and control characters need escapes,
    // and the long number must survive as text because it exceeds a signed 64-bit integer.
    static const std::vector<std::string> texts = {
        "", "50", "100", "0", "-3", "1.5", " 7", "abc", "\"quoted\"", "back\\slash", "tab\tand\nline",
        "\x01", "Nidoran\u2640", "\u00e9t\u00e9", "\U0001F600", "{}", "9999999999999999999"};
    const auto pick = [&](const std::vector<std::string>& from) {
        // The list must not be empty, or size() - 1 would wrap around to a huge index.
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const auto coin = [&] { return std::bernoulli_distribution(0.5)(random); };
    Form form;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field field = FieldAt(i);
        const FieldInfo& info = Info(field);
        if (coin()) continue;  // as the fresh window has it
        switch (info.Kind) {
            case FieldKind::SpeciesList:
                // The empty string stands for a list with nothing chosen. Species and move lists
                // can be left so; the item and weather lists below always draw an entry.
                form.Set(field, coin() ? pick(species) : "");
                break;
            case FieldKind::MoveList:
                form.Set(field, coin() ? pick(moves) : "");
                break;
            case FieldKind::ItemList:
                form.Set(field, pick(items));
                break;
            case FieldKind::WeatherList:
                form.Set(field, pick(weathers));
                break;
            case FieldKind::TypedBox:
                form.Set(field, pick(texts));
                break;
            case FieldKind::StageBox:
            case FieldKind::CounterBox:
                // Spinners are drawn within their own limits because the reader refuses anything
                // beyond them, as it does an AttackStage of 7.
                form.Set(field, std::to_string(
                                    std::uniform_int_distribution<int>(info.Low, info.High)(random)));
                break;
            case FieldKind::CheckBox:
                form.SetTicked(field, coin());
                break;
            case FieldKind::OptionGroup:
                form.SetGame(coin() ? GameMode::Stadium : GameMode::CartGame);
                break;
            case FieldKind::SetItemList:  // given after the sets, below
                break;
            case FieldKind::StatusList:
                form.Set(field, kDefenderStatusNames[std::uniform_int_distribution<std::size_t>(
                                    0, kDefenderStatusNames.size() - 1)(random)]);
                break;
        }
    }
    // Half the forms leave the rules untouched, a quarter set Cartridge and a quarter set Classic
    // explicitly.
    if (coin()) form.SetRules(coin() ? Rules::Cartridge : Rules::Classic);
    // Sets come after the boxes on purpose. Changing a box that a set wrote makes the form forget
    // the set, so the opposite order would seldom leave one to test.
    for (const Side side : {Side::Attacker, Side::Defender}) {
        if (std::uniform_int_distribution<int>(0, 2)(random) == 0) form.ApplySet(side, GeneratedSet(random));
    }
    // A defender's set brings its own item, and a setup that gave both would be refused, so an
    // item is chosen only without a set.
    if (!form.SideSet(Side::Defender) && coin())
        form.Set(Field::DefenderItem, coin() ? std::string_view("Leftovers")
                                    : SetItemNames()[std::uniform_int_distribution<std::size_t>(
                                          0, kSetItemCount - 1)(random)]);
    // A box no set writes, typed after the sets.
    if (coin()) form.Set(Field::CurrentHP, pick(texts));
    return form;
}

TEST(Setup, AFormWrittenAndReadBackIsTheSameForm) {
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // may draw differently in another one.
    std::mt19937 random(2126);
    for (int round = 0; round < 2000; ++round) {
        const Form form = GeneratedForm(random);
        for (const SetupLayout layout : {SetupLayout::Lines, SetupLayout::OneLine}) {
            const std::string setup = WriteSetup(form, layout);
            // Adds the setup text to a failure message, since the form behind it was generated and
            // appears nowhere else.
            SCOPED_TRACE(setup);
            // Line breaks inside values are escaped, so a raw one can only come from the layout. A
            // fresh form would be "{}" in both layouts, so this check relies on the generated form
            // differing from it.
            EXPECT_EQ(setup.find('\n') == std::string::npos, layout == SetupLayout::OneLine);
            CalcRequest request;
            std::string error;
            ASSERT_TRUE(ReadSetup(setup, request, error)) << error;
            EXPECT_EQ(request.Controls().Rules(), form.Rules());
            std::string applied;
            // Reading and applying are separate steps. The box texts are compared only after
            // ApplySets, when the boxes that come from a set have been filled.
            ASSERT_TRUE(request.ApplySets(applied)) << applied;
            for (std::size_t i = 0; i < kFieldCount; ++i)
                EXPECT_EQ(request.Controls().Text(FieldAt(i)), form.Text(FieldAt(i))) << AllFields()[i].Key;
            for (const Side side : {Side::Attacker, Side::Defender})
                EXPECT_TRUE(SameSet(request.Controls().SideSet(side), form.SideSet(side)));
            EXPECT_EQ(request.Controls().Text(Field::DefenderItem), form.Text(Field::DefenderItem));
            Form opened;
            ASSERT_TRUE(OpenSetup(setup, opened, error)) << error;
            // Opening and writing again must give the identical text, so saving a setup repeatedly
            // does not alter it.
            EXPECT_EQ(WriteSetup(opened, layout), setup);
        }
    }
}

TEST(Setup, HoldsOnlyWhatDiffersFromTheFreshWindow) {
    // A form nobody touched has no keys to write, even in the layout with line breaks.
    EXPECT_EQ(WriteSetup(Form{}), "{}");
    Form form;
    form.Set(Field::AttackPokemon, "Mewtwo");
    form.Set(Field::Skill, "Psychic");
    form.Set(Field::Level, "100");
    form.SetTicked(Field::Reflect, true);
    form.SetGame(GameMode::Stadium);
    form.Set(Field::Item, "None");  // the fresh window's
    form.SetRules(Rules::Cartridge);
    form.Set(Field::DefenderItem, "Leftovers");
    // The expected text has no Item key, since "None" equals the default. DefenderItem and Rules
    // come after the fields, and no line break follows the closing brace.
    EXPECT_EQ(WriteSetup(form),
              "{\n  \"AttackPokemon\": \"Mewtwo\",\n  \"Skill\": \"Psychic\",\n  \"Level\": \"100\",\n"
              "  \"Reflect\": true,\n  \"GameMode\": \"Stadium\",\n  \"DefenderItem\": \"Leftovers\",\n"
              "  \"Rules\": \"Cartridge\"\n}");
    EXPECT_EQ(WriteSetup(form, SetupLayout::OneLine),
              R"({"AttackPokemon":"Mewtwo","Skill":"Psychic","Level":"100","Reflect":true,)"
              R"("GameMode":"Stadium","DefenderItem":"Leftovers","Rules":"Cartridge"})");
}

// While a side's set is remembered the setup holds the set, not the boxes it wrote; a box
// changed by hand makes the form forget the set, and then the boxes are written.
TEST(Setup, HoldsARememberedSetInsteadOfTheBoxesItWrote) {
    Form form;
    // ApplySet reports a fault through the Error of its result; an empty string means that the
    // boxes were written.
    ASSERT_EQ(form.ApplySet(Side::Attacker, "Tauros @ Pink Bow\nLevel: 50\n- Body Slam\n").Error, "");
    // Neither Reflect nor CurrentHP is written by this set, so changing them leaves it remembered
    // and they appear as keys of their own.
    form.SetTicked(Field::Reflect, true);
    form.Set(Field::CurrentHP, "12");
    const std::string setup = WriteSetup(form);
    EXPECT_EQ(setup, "{\n  \"AttackerSet\": " +
                         std::string("\"Tauros @ Pink Bow\\nLevel: 50\\n- Body Slam\\n\"") +
                         ",\n  \"CurrentHP\": \"12\",\n  \"Reflect\": true\n}")
        << setup;
    Form opened;
    std::string error;
    ASSERT_TRUE(OpenSetup(setup, opened, error)) << error;
    EXPECT_TRUE(SameSet(opened.SideSet(Side::Attacker), form.SideSet(Side::Attacker)));
    // The setup has no Attack key. An equal text here means that opening it computed the box from
    // the set again.
    EXPECT_EQ(opened.Text(Field::Attack), form.Text(Field::Attack));
    EXPECT_EQ(opened.Text(Field::Item), "Pink Bow");

    form.Set(Field::Level, "51");  // a box the set wrote: the set is forgotten
    const std::string typed = WriteSetup(form, SetupLayout::OneLine);
    EXPECT_EQ(typed.find("AttackerSet"), std::string::npos) << typed;
    // Once the set is forgotten its species must be saved as a box of its own, or the setup would
    // lose the attacker.
    EXPECT_NE(typed.find(R"("AttackPokemon":"Tauros")"), std::string::npos) << typed;
    EXPECT_NE(typed.find(R"("Level":"51")"), std::string::npos) << typed;
}

TEST(Setup, ErrorsNameTheLineAndChangeNothing) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Error;
    };
    // Faults tied to a key or to the JSON itself carry a line, while those found after reading,
    // when Max Stat is applied, do not. For the missing colon, two spaces, eight characters of
    // "Attack" with its quotes and one more space put the 3 in column 12.
    const Case cases[] = {
        {"unknown key", "{\n  \"Level\": \"5\",\n  \"Atack\": 3\n}",
         "line 3: unknown key \"Atack\" (closest: \"Attack\", \"Turn\", \"Item\")"},
        {"value the window can't hold", "{\n\n  \"AttackStage\": 7}",
         "line 3: AttackStage: \"7\" is outside its spinner's range; allowed: \"-6\" to \"6\""},
        {"missing colon", "{\n  \"Level\": \"5\",\n  \"Attack\" 3\n}",
         "malformed JSON: parse error at line 3, column 12: unexpected character \"3\""},
        {"a brace that closes an array", "{\n  \"Level\": [\n}\n",
         "malformed JSON: parse error at line 3, column 1: unexpected character \"}\""},
        {"content after the object", "{\n  \"Level\": \"5\"\n}\nx\n",
         "malformed JSON: parse error at line 4, column 1: unexpected content after the value"},
        {"not an object", "[1]", "line 1: a line must hold one JSON object, not an array"},
        {"max stat over a given box", "{\n  \"FillMaxStats\": \"both\",\n  \"HP\": \"1\"\n}",
         "HP: given, but \"Max Stat\" of the attacker writes this box (FillMaxStats \"both\")"},
        {"max stat that stops", "{\"FillMaxStats\": \"attacker\"}",
         "Please Select an Attacking Pokemon."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Form form;
        // A marker for the check below. The first case sets Level to "5" before its unknown key,
        // so a form changed halfway would show "5" instead of "42".
        form.Set(Field::Level, "42");
        std::string error;
        EXPECT_FALSE(OpenSetup(c.Text, form, error));
        EXPECT_EQ(error, c.Error);
        EXPECT_EQ(form.Text(Field::Level), "42");
    }
}

// A setup file in a temporary folder, removed at the end of the test.
class SetupFile {
public:
    // The path is built from the running test's name, so an object can only be made inside a test.
    // Two files in one test need different values of name, or the second would overwrite the
    // first.
    explicit SetupFile(const std::string& text, const std::string& name = "setup")
        : path_(std::string(::testing::TempDir()) + "vantorel-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name +
                ".json") {
        std::ofstream(path_, std::ios::binary) << text;
    }
    // Runs also when a failed ASSERT leaves the test early, so no file stays behind.
    ~SetupFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(Setup, CalcRunsASavedSetupAndOptionsReplaceItsKeys) {
    const SetupFile file(
        "{\n  \"AttackPokemon\": \"Mewtwo\",\n  \"DefendPokemon\": \"Chansey\",\n"
        "  \"Skill\": \"Psychic\",\n  \"Level\": \"100\",\n  \"FillMaxStats\": \"both\"\n}\n");
    const ProgramRun saved = RunCalc({"--setup", file.Path()});
    EXPECT_EQ(saved.ExitStatus, 0) << saved.Err;
    const ProgramRun same = RunCalc({"--attacker", "Mewtwo", "--defender", "Chansey", "--move",
                                     "Psychic", "--level", "100", "--max-stats", "both"});
    // Complete outputs are compared, so a setup file and the equivalent options must agree in
    // every printed line.
    EXPECT_EQ(saved.Out, same.Out);
    // The two spaces after "&" are where the name of the second move would stand.
    EXPECT_NE(saved.Out.find("Mewtwo's Psychic &  vs. Chansey"), std::string::npos);

    // An option replaces the file's key without "given more than once".
    const ProgramRun replaced = RunCalc({"--setup", file.Path(), "--level", "50"});
    EXPECT_EQ(replaced.ExitStatus, 0) << replaced.Err;
    // The 35 characters end right after the first digit of HP. This shows that Max Stat was
    // computed for the option's level 50, not the file's 100.
    EXPECT_EQ(replaced.Out.substr(0, 35), "Max Stat (attacker): Level 50, HP 2");

    // Status 1 with this message means the setup was accepted and the calculation stopped for lack
    // of input; a setup that cannot be read gives 2.
    const ProgramRun fromInput = RunCalc({"--setup", "-"}, "{\"Level\": \"5\"}");
    EXPECT_EQ(fromInput.ExitStatus, 1);  // read, then the run stops with its message
    EXPECT_NE(fromInput.Err.find("One of the required variables"), std::string::npos);
}

TEST(Setup, CalcNamesTheFileTheLineAndTheOptionInItsErrors) {
    const SetupFile file("{\n  \"FillMaxStats\": \"attacker\",\n  \"Atack\": 3\n}");
    // Needs its own name because both files belong to the same test.
    const SetupFile fill("{\n  \"FillMaxStats\": \"attacker\"\n}", "fill");
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        std::string Err;
    };
    // The third message mixes its names: --attack was typed as an option, while FillMaxStats keeps
    // its JSON name because it came from the file.
    const Case cases[] = {
        {"a key the file gets wrong", {"--setup", file.Path()},
         "vantorel-calc: " + file.Path() + ": line 3: unknown key \"Atack\""},
        {"a missing file", {"--setup", file.Path() + ".none"},
         "vantorel-calc: " + file.Path() + ".none: cannot be opened\n"},
        {"an option against the file's Max Stat", {"--setup", fill.Path(), "--attack", "5"},
         "vantorel-calc: --attack: given, but \"Max Stat\" of the attacker writes this box "
         "(FillMaxStats \"attacker\")\n"},
        {"--jsonl takes no setup", {"--jsonl", "--setup", fill.Path()}, "--jsonl excludes --setup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ProgramRun run = RunCalc(c.Arguments);
        EXPECT_EQ(run.ExitStatus, 2);
        // Only the beginning is compared, so the expected text may leave out a tail such as the
        // list of closest keys.
        EXPECT_EQ(run.Err.substr(0, c.Err.size()), c.Err);
    }
}

// An option replaces what the file's set wrote for its box, the set kept for the other boxes
// with a note; a set given as an option replaces the file's boxes likewise. A bad value in the
// file for a key an option replaces is not read at all.
TEST(Setup, CalcOptionsReplaceWhatTheFilesSetWrote) {
    const SetupFile file(
        "{\n  \"AttackerSet\": \"Zapdos @ Magnet\\n- Thunderbolt\\n- Drill Peck\\n\",\n"
        "  \"DefenderSet\": \"Snorlax @ Leftovers\\n\",\n  \"AttackStage\": 9\n}\n");
    const ProgramRun bad = RunCalc({"--setup", file.Path()});
    EXPECT_EQ(bad.ExitStatus, 2);
    EXPECT_NE(bad.Err.find("line 4: AttackStage: \"9\" is outside its spinner's range"),
              std::string::npos) << bad.Err;

    // Each option hits a different part of the file: a move the set wrote, the faulty stage, and
    // the item of the other side's set.
    const ProgramRun run =
        RunCalc({"--setup", file.Path(), "--move", "Tackle", "--attack-stage", "1",
                 "--defender-item", "None"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    // Takes the output up to the first blank line. These sets have no EVs line and so count as
    // fully trained: Snorlax's RBY Special is 228, against 165 when an EVs line leaves it out.
    EXPECT_EQ(run.Out.substr(0, run.Out.find("\n\n")),
              "Set (attacker): Zapdos, Level 100, HP 383, Attack 278, Special Attack 348, "
              "Special - RBY 348\n"
              "Note (attacker): --move \"Tackle\" replaces the set's \"Thunderbolt\"\n"
              "Set (defender): Snorlax, Level 100, HP 523, Defense 228, Special Defense 318, "
              "Special - RBY 228\n"
              "Note (defender): --defender-item \"None\" replaces the set's \"Leftovers\"");
    // Tackle takes the place of the first move only; Drill Peck still comes from the set.
    EXPECT_NE(run.Out.find("Zapdos's Tackle & Drill Peck vs. Snorlax"), std::string::npos)
        << run.Out;
    // The option that writes what the set wrote changes nothing and says nothing.
    const ProgramRun same = RunCalc({"--setup", file.Path(), "--move", "Thunderbolt",
                                     "--attack-stage", "0"});
    ASSERT_EQ(same.ExitStatus, 0) << same.Err;
    EXPECT_EQ(same.Out.find("Note"), std::string::npos) << same.Out;

    // The opposite direction: here the file gives single boxes and the option brings the whole
    // set.
    const SetupFile boxes(
        "{\"AttackPokemon\": \"Mew\", \"Skill\": \"Tackle\", \"Level\": \"50\", \"Attack\": \"200\","
        " \"SpecialAttack\": \"200\", \"SpecialRBY\": \"200\", \"HP\": \"300\","
        " \"DefendPokemon\": \"Onix\", \"FillMaxStats\": \"defender\"}",
        "boxes");
    const SetupFile zapdos("Zapdos\n- Thunderbolt\n", "zapdos");
    const ProgramRun bySet = RunCalc({"--setup", boxes.Path(), "--attacker-set", zapdos.Path()});
    ASSERT_EQ(bySet.ExitStatus, 0) << bySet.Err;
    // A set that replaces boxes of the file gets a note, where the same pair given only as options
    // is an error, as the last run shows.
    EXPECT_NE(bySet.Out.find("Note (attacker): the set's \"Thunderbolt\" replaces the setup's "
                             "Skill \"Tackle\"\n"),
              std::string::npos) << bySet.Out;
    EXPECT_NE(bySet.Out.find("Zapdos's Thunderbolt &  vs. Onix"), std::string::npos) << bySet.Out;

    // From one source, a box beside a set that writes it is still an error.
    const ProgramRun both = RunCalc({"--attacker-set", zapdos.Path(), "--move", "Tackle"});
    EXPECT_EQ(both.ExitStatus, 2);
    EXPECT_EQ(both.Err,
              "vantorel-calc: --move: given, but the attacker's set writes this box "
              "(--attacker-set)\n");
}

// The bound is inclusive: a setup of exactly 1 MiB is read, one byte more is refused, by the
// reader every front end opens setups with and by vantorel-calc's file reading.
TEST(Setup, OneMebibyteIsReadAndOneByteMoreIsNot) {
    const std::string object = "{\"Level\": \"5\"}";
    // Spaces after the object are valid JSON, so they bring the text to the exact limit without
    // changing its meaning.
    const std::string exact = object + std::string(kMaxSetupSize - object.size(), ' ');
    ASSERT_EQ(exact.size(), 1'048'576U);
    const std::string over = exact + ' ';

    Form form;
    std::string error;
    EXPECT_TRUE(OpenSetup(exact, form, error)) << error;
    EXPECT_EQ(form.Text(Field::Level), "5");
    // The form and the error string are reused, so the refusal must write its own message after
    // the successful call.
    EXPECT_FALSE(OpenSetup(over, form, error));
    EXPECT_EQ(error, "longer than 1 MiB (1048576 bytes)");

    const SetupFile exactFile(exact, "exact");
    const ProgramRun read = RunCalc({"--setup", exactFile.Path()});
    EXPECT_EQ(read.ExitStatus, 1);  // read, then the run stops with its message
    EXPECT_NE(read.Err.find("One of the required variables"), std::string::npos) << read.Err;
    // Standard input has to accept the full size as well, so the bound does not depend on where
    // the setup comes from.
    const ProgramRun fromInput = RunCalc({"--setup", "-"}, exact);
    EXPECT_EQ(fromInput.ExitStatus, 1) << fromInput.Err;

    const SetupFile overFile(over, "over");
    const ProgramRun refused = RunCalc({"--setup", overFile.Path()});
    EXPECT_EQ(refused.ExitStatus, 2);
    // The program puts its name and the path before the reader's own wording, which is the same
    // text that OpenSetup gave above.
    EXPECT_EQ(refused.Err,
              "vantorel-calc: " + overFile.Path() + ": longer than 1 MiB (1048576 bytes)\n");
}

}  // namespace
}  // namespace vantorel::cli::testing

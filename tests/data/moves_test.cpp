// SPDX-License-Identifier: MIT
#include "data/moves.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace vantorel {
namespace {

TEST(MoveCatalogue, EveryNameIsFoundAtItsOwnPosition) {
    const auto& moves = MoveCatalogue();
    EXPECT_EQ(moves.front().Name, "Absorb");
    EXPECT_EQ(moves.back().Name, "Zap Cannon");
    for (std::size_t i = 0; i < kMoveCount; ++i) {
        const auto id = FindMove(moves[i].Name);
        ASSERT_TRUE(id.has_value()) << moves[i].Name;
        EXPECT_EQ(id->Index, i) << moves[i].Name;
        // Compares addresses, not contents: Move must return a reference to the catalogue's own
        // entry, so an entry reached by id and one reached by iterating are the same object.
        EXPECT_EQ(&Move(*id), &moves[i]);
    }
}

TEST(MoveCatalogue, LookUpsByName) {
    struct Case {
        std::string_view Skill;
        std::string_view Type;
        int RBYPower;
        int GSCPower;
    };
    // An RBYPower of 0 marks a move with no power in the first generation's rules, such as Crunch
    // with 0 and 80. Its type is still expected from GetRBYAttackType, so that function does not
    // tell whether the move has a power there.
    const Case cases[] = {
        {"HP Fire", "Fire", 0, 70},          {"HP Steel", "Steel", 0, 70},
        {"Dig", "Ground", 100, 60},          {"Double-Edge", "Normal", 100, 120},
        {"Explosion", "Normal", 170, 250},   {"Self Destruct", "Normal", 130, 200},
        {"Wing Attack", "Flying", 35, 60},   {"Crunch", "Dark", 0, 80},
        {"Struggle", "Typeless", 50, 50},    {"Future Sight", "Typeless", 0, 80},
        {"Bite", "Normal", 60, 60},          {"Karate Chop", "Normal", 50, 50},
        {"Gust", "Flying", 40, 40},          {"Constrict", "Normal", 10, 10},
        {"Hyper Beam", "Normal", 150, 150},  {"Mud-Slap", "Ground", 0, 20},
        {"Thunderbolt", "Electric", 95, 95}, {"Zap Cannon", "Electric", 0, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRBYAttackType(c.Skill), c.Type) << c.Skill;
        EXPECT_EQ(GetRBYBasePow(c.Skill), c.RBYPower) << c.Skill;
        const auto id = FindMove(c.Skill);
        // The id is dereferenced next, which is undefined for an empty optional, so an unknown
        // name has to stop the test here.
        ASSERT_TRUE(id.has_value()) << c.Skill;
        EXPECT_EQ(Move(*id).GSCPower, c.GSCPower) << c.Skill;
        EXPECT_EQ(Move(*id).Rule, PowerRule::Fixed) << c.Skill;
    }
}

TEST(MoveCatalogue, RuleMovesHaveNoFixedPower) {
    struct Case {
        std::string_view Skill;
        std::string_view Type;
        PowerRule Rule;
    };
    // For these moves the power depends on the rule, so both stored powers are 0 and a reader of
    // GSCPower must look at Rule first.
    const Case cases[] = {
        {"Flail", "Normal", PowerRule::FlailReversal},
        {"Reversal", "Fighting", PowerRule::FlailReversal},
        {"Return", "Normal", PowerRule::Return},
        {"Frustration", "Normal", PowerRule::Frustration},
        {"Rollout", "Rock", PowerRule::Rollout},
        {"Fury Cutter", "Bug", PowerRule::FuryCutter},
        {"Magnitude", "Ground", PowerRule::Magnitude},
        {"Triple Kick", "Fighting", PowerRule::TripleKick},
    };
    int ruleMoves = 0;
    // The comparison gives true or false and is added as 1 or 0. The fixed total makes a ninth
    // rule move fail here even if nobody adds it to the cases.
    for (const auto& move : MoveCatalogue()) ruleMoves += move.Rule != PowerRule::Fixed;
    EXPECT_EQ(ruleMoves, 8);
    for (const auto& c : cases) {
        const auto id = FindMove(c.Skill);
        ASSERT_TRUE(id.has_value()) << c.Skill;
        EXPECT_EQ(Move(*id).Rule, c.Rule) << c.Skill;
        EXPECT_EQ(Move(*id).GSCPower, 0) << c.Skill;
        EXPECT_EQ(GetRBYBasePow(c.Skill), 0) << c.Skill;
        EXPECT_EQ(GetRBYAttackType(c.Skill), c.Type) << c.Skill;
    }
}

TEST(MoveCatalogue, MovesPerType) {
    // Indexed by Type, Typeless last.
    constexpr std::array<int, 18> kExpected = {48, 8, 11, 7, 8, 7, 14, 6, 8,
                                               8,  5, 6,  5, 3, 4, 6,  4, 2};
    std::array<int, 18> counts{};
    for (const auto& move : MoveCatalogue()) {
        // Must come before the count: the type is used as an index into 18 slots, and Type::None
        // or anything above it would write past the array.
        ASSERT_LT(move.MoveType, Type::None) << move.Name;
        ++counts[static_cast<std::size_t>(move.MoveType)];
    }
    EXPECT_EQ(counts, kExpected);
}

TEST(MoveCatalogue, PowersAcrossTheCatalogue) {
    int withRBYPower = 0;
    int withFixedGSCPower = 0;
    int differing = 0;
    for (const auto& move : MoveCatalogue()) {
        if (move.RBYPower != 0) ++withRBYPower;
        if (move.GSCPower != 0) ++withFixedGSCPower;
        // Moves without a first generation power are left out; otherwise each of them with a later
        // power, such as Crunch with 0 and 80, would count as a difference.
        if (move.RBYPower != 0 && move.RBYPower != move.GSCPower) ++differing;
        // A first generation power without a later one is not allowed, so a move whose GSCPower is
        // 0 because a rule sets it must have 0 in both columns.
        EXPECT_TRUE(move.RBYPower == 0 || move.GSCPower != 0) << move.Name;
    }
    EXPECT_EQ(withRBYPower, 99);
    // Together with the 8 rule moves this makes 160, so each catalogue entry has either a fixed
    // power or a rule.
    EXPECT_EQ(withFixedGSCPower, 152);
    EXPECT_EQ(differing, 5);  // Dig, Double-Edge, Explosion, Self Destruct, Wing Attack
}

TEST(MoveCatalogue, MovesPerFixedGSCPower) {
    struct Group {
        int Power;
        int Moves;
    };
    const Group groups[] = {
        {10, 1}, {14, 1},   {15, 8},  {18, 2},  {20, 10}, {25, 2},  {30, 1},  {35, 4}, {40, 17},
        {50, 8}, {55, 3},   {60, 11}, {65, 9},  {70, 24}, {75, 4},  {80, 13}, {85, 2}, {90, 6},
        {95, 4}, {100, 10}, {120, 8}, {140, 1}, {150, 1}, {200, 1}, {250, 1},
    };
    int total = 0;
    for (const auto& group : groups) {
        int moves = 0;
        for (const auto& move : MoveCatalogue()) moves += move.GSCPower == group.Power;
        EXPECT_EQ(moves, group.Moves) << "power " << group.Power;
        total += group.Moves;
    }
    // The sum equals the number of moves with a fixed power in the test above. If each group
    // matches as well, no move can have a power missing from this table.
    EXPECT_EQ(total, 152);
}

TEST(MoveCatalogue, HiddenPowerFamilyIsTypedByItsName) {
    int family = 0;
    for (const auto& move : MoveCatalogue()) {
        // The space is part of the prefix, so only names followed by a type match. substr(3) then
        // drops "HP " and leaves, for "HP Fire", the text "Fire", which must be the name of the
        // entry's own type.
        if (!move.Name.starts_with("HP ")) continue;
        ++family;
        EXPECT_EQ(TypeName(move.MoveType), move.Name.substr(3)) << move.Name;
        EXPECT_EQ(move.RBYPower, 0) << move.Name;
        EXPECT_EQ(move.GSCPower, 70) << move.Name;
    }
    EXPECT_EQ(family, 16);
}

TEST(MoveCatalogue, UnknownNamesGiveDefaults) {
    // The look-up takes only the exact spelling. "Self-Destruct" and "Double Edge" fail because
    // the catalogue writes "Self Destruct" and "Double-Edge".
    for (std::string_view name : {"", "tackle", "TACKLE", "Tackle ", " Tackle", "HP", "HP fire",
                                  "Self-Destruct", "Double Edge"}) {
        EXPECT_FALSE(FindMove(name).has_value()) << '"' << name << '"';
        EXPECT_EQ(GetRBYAttackType(name), "") << '"' << name << '"';
        EXPECT_EQ(GetRBYBasePow(name), 0) << '"' << name << '"';
    }
    // The first index past the end gives an empty entry instead of reading outside the catalogue,
    // so a caller gets no power and no type from it.
    const MoveEntry& outside = Move(MoveId{160});
    EXPECT_EQ(outside.Name, "");
    EXPECT_EQ(outside.MoveType, Type::None);
    EXPECT_EQ(outside.RBYPower, 0);
    EXPECT_EQ(outside.GSCPower, 0);
}

}  // namespace
}  // namespace vantorel

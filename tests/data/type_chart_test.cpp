// SPDX-License-Identifier: MIT
#include "data/type_chart.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vantorel {
namespace {

// Checks the type charts of both generations, RBYTypeEff and GSCTypeEff, which turn an attacking
// type and two defending types into one damage factor. Named matchups with worked factors come
// first and go through both the text and the enum overloads. Sweeps over the enum values then
// check how two entries combine, which types a chart leaves neutral, how many entries of each kind
// it has and where the two charts differ. Passing the same defending type twice reads a single
// chart entry, and the sweeps rely on that.
struct Matchup {
    std::string_view Attack, Defend1, Defend2;
    float RBY, GSC;
};

TEST(TypeEff, Matchups) {
    // The factor is the product of the entries for two different defending types. Normal against
    // Rock/Steel is 0.5 x 1 in generation 1, which has no Steel, and 0.5 x 0.5 = 0.25 in
    // generation 2. One immunity makes the whole product 0, and a text that is no type counts as
    // 1.
    const Matchup cases[] = {
        {"Fire", "Grass", "Grass", 2.0f, 2.0f},  // a single type counts once
        {"Grass", "Ground", "Ground", 2.0f, 2.0f},
        {"Grass", "Ground", "Rock", 4.0f, 4.0f},
        {"Grass", "Ground", "Flying", 1.0f, 1.0f},
        {"Electric", "Ground", "Flying", 0.0f, 0.0f},
        {"Normal", "Rock", "Steel", 0.5f, 0.25f},
        {"Fire", "Steel", "Ground", 1.0f, 2.0f},
        {"Electric", "Steel", "Ground", 0.0f, 0.0f},
        {"Dark", "Psychic", "Psychic", 1.0f, 2.0f},
        {"Steel", "Rock", "Ice", 1.0f, 4.0f},
        {"Psychic", "Dark", "Dark", 1.0f, 0.0f},  // generation 1 has no Dark column
        {"Psychic", "Poison", "Dark", 2.0f, 0.0f},
        {"Psychic", "Dark", "Fire", 1.0f, 0.0f},
        {"Poison", "Steel", "Ground", 0.5f, 0.0f},
        {"Poison", "Bug", "Bug", 2.0f, 2.0f},
        {"Bug", "Poison", "Poison", 2.0f, 0.5f},
        {"Ice", "Fire", "Fire", 1.0f, 0.5f},
        {"Rock", "Ice", "Ice", 1.0f, 2.0f},
        {"Ghost", "Psychic", "Psychic", 1.0f, 2.0f},
        {"Ghost", "Normal", "Normal", 0.0f, 0.0f},
        {"Water", "Water", "Dragon", 0.25f, 0.25f},
        {"Ice", "Dragon", "Flying", 4.0f, 4.0f},
        {"Typeless", "Ghost", "Ghost", 1.0f, 1.0f},
        {"", "Ghost", "Ghost", 1.0f, 1.0f},
        {"fire", "Grass", "Grass", 1.0f, 1.0f},
        {"Fire ", "Grass", "Grass", 1.0f, 1.0f},
        {"Fire", "", "", 1.0f, 1.0f},
        {"Fire", "Typeless", "grass", 1.0f, 1.0f},
        {"Fire", "", "Grass", 2.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.Attack << "\" against \"" << c.Defend1
                                        << "\"/\"" << c.Defend2 << '"');
        EXPECT_EQ(RBYTypeEff(c.Attack, c.Defend1, c.Defend2), c.RBY);
        EXPECT_EQ(GSCTypeEff(c.Attack, c.Defend1, c.Defend2), c.GSC);
        // The same case through the enum overloads: FindType turns an unknown text into
        // Type::None, which must be as neutral as the text was.
        EXPECT_EQ(RBYTypeEff(FindType(c.Attack), FindType(c.Defend1), FindType(c.Defend2)), c.RBY);
        EXPECT_EQ(GSCTypeEff(FindType(c.Attack), FindType(c.Defend1), FindType(c.Defend2)), c.GSC);
    }
}

// None has the highest value of the enum, so loops up to this bound also cover Typeless and None.
constexpr int kAllTypeValues = static_cast<int>(Type::None) + 1;

Type T(int value) {
    return static_cast<Type>(value);
}

using Chart = float (*)(Type, Type, Type);
// The element type selects the enum overload of each function, which also has a text overload.
// Index 0 is generation 1 and index 1 generation 2; EntriesPerChart depends on that order.
const Chart kCharts[] = {RBYTypeEff, GSCTypeEff};

// Lists the possible products of two entries out of 0, 0.5, 1 and 2. They are all exact in binary
// floating point, so comparing with == is sound.
bool IsChartAnswer(float factor) {
    return factor == 0.0f || factor == 0.25f || factor == 0.5f || factor == 1.0f ||
           factor == 2.0f || factor == 4.0f;
}

TEST(TypeEff, EveryAnswerComposesFromSingleEntries) {
    for (Chart chart : kCharts) {
        for (int a = 0; a < kAllTypeValues; ++a) {
            for (int d1 = 0; d1 < kAllTypeValues; ++d1) {
                const float single = chart(T(a), T(d1), T(d1));
                // None as the second type must leave the first entry as it is, just as a repeated
                // type does.
                EXPECT_EQ(single, chart(T(a), T(d1), Type::None));
                EXPECT_TRUE(single == 0.0f || single == 0.5f || single == 1.0f || single == 2.0f);
                for (int d2 = 0; d2 < kAllTypeValues; ++d2) {
                    const float both = chart(T(a), T(d1), T(d2));
                    EXPECT_TRUE(IsChartAnswer(both));
                    EXPECT_EQ(both, chart(T(a), T(d2), T(d1)));
                    // The product rule holds only for two different types. Fire against
                    // Grass/Grass is 2, while multiplying the entry by itself would give 4.
                    if (d1 != d2) {
                        EXPECT_EQ(both, single * chart(T(a), T(d2), T(d2)));
                    }
                }
            }
        }
    }
}

TEST(TypeEff, TypesOutsideAChartAreNeutral) {
    for (int other = 0; other < kAllTypeValues; ++other) {
        // Dark and Steel are tested against the generation 1 chart alone, since generation 2 has
        // entries for them.
        for (Type outside : {Type::Dark, Type::Steel}) {
            EXPECT_EQ(RBYTypeEff(outside, T(other), T(other)), 1.0f);
            EXPECT_EQ(RBYTypeEff(T(other), outside, outside), 1.0f);
        }
        // 200 is no enumerator at all and must still be neutral, both as attacker and as defender.
        for (Type outside : {Type::Typeless, Type::None, T(200)}) {
            EXPECT_EQ(RBYTypeEff(outside, T(other), T(other)), 1.0f);
            EXPECT_EQ(GSCTypeEff(outside, T(other), T(other)), 1.0f);
            EXPECT_EQ(RBYTypeEff(T(other), outside, outside), 1.0f);
            EXPECT_EQ(GSCTypeEff(T(other), outside, outside), 1.0f);
        }
    }
}

TEST(TypeEff, EntriesPerChart) {
    struct Count {
        int Double = 0, Half = 0, Immune = 0;
    };
    auto count = [](Chart chart, int types) {
        Count n;
        for (int a = 0; a < types; ++a) {
            for (int d = 0; d < types; ++d) {
                // The defending type is passed twice to read one cell by itself; the comparisons
                // below then add 1 or 0 to each counter.
                const float factor = chart(T(a), T(d), T(d));
                n.Double += factor == 2.0f;
                n.Half += factor == 0.5f;
                n.Immune += factor == 0.0f;
            }
        }
        return n;
    };
    const Count rby = count(kCharts[0], kGen1TypeCount);
    EXPECT_EQ(rby.Double, 37);
    EXPECT_EQ(rby.Half, 38);
    EXPECT_EQ(rby.Immune, 5);
    const Count gsc = count(kCharts[1], kGen2TypeCount);
    EXPECT_EQ(gsc.Double, 47);
    EXPECT_EQ(gsc.Half, 57);
    EXPECT_EQ(gsc.Immune, 7);
}

TEST(TypeEff, GenerationsDifferOnlyWhereGenerationTwoChangedTheChart) {
    struct Pair {
        Type Attack, Defend;
    };
    const Pair changed[] = {
        {Type::Ice, Type::Fire},
        {Type::Rock, Type::Ice},
        {Type::Ghost, Type::Psychic},
        {Type::Bug, Type::Poison},
    };
    for (int a = 0; a < kGen1TypeCount; ++a) {
        for (int d = 0; d < kGen1TypeCount; ++d) {
            bool isChanged = false;
            // The list is directional: Ice attacking Fire is in it, Fire attacking Ice is not.
            for (const auto& p : changed) isChanged |= p.Attack == T(a) && p.Defend == T(d);
            const float rby = RBYTypeEff(T(a), T(d), T(d));
            const float gsc = GSCTypeEff(T(a), T(d), T(d));
            if (isChanged) {
                // A listed pair has to differ, so a needless entry in the list fails just as a
                // missing one does. Bug against Poison, for example, is 2 in generation 1 and 0.5
                // in generation 2.
                EXPECT_NE(rby, gsc) << TypeName(T(a)) << " against " << TypeName(T(d));
            } else {
                EXPECT_EQ(rby, gsc) << TypeName(T(a)) << " against " << TypeName(T(d));
            }
        }
    }
}

}  // namespace
}  // namespace vantorel

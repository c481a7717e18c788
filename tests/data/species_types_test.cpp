// SPDX-License-Identifier: MIT
#include "data/species_types.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace vantorel {
namespace {

// Checks the type table along two routes: from a name to type texts with GetRBYType1 and
// GetRBYType2, and from an id to a TypePair with SpeciesTypes. A few hand-picked rows come first,
// then the whole table grouped by pair, then misses, and last a walk over the roster indices that
// holds both routes against each other. A species with one type carries it in both places, and a
// miss gives the empty text on one route and Type::None on the other.
TEST(SpeciesTypeTable, TypesByName) {
    struct Case {
        std::string_view Pokemon, Type1, Type2;
    };
    // Single-typed species repeat their type instead of leaving the second empty: Pikachu is
    // Electric and Electric. Magnemite and Magneton are expected without Steel, and names follow
    // the roster's spelling, such as Magamar.
    const Case cases[] = {
        {"Bulbasaur", "Grass", "Poison"},
        {"Charizard", "Fire", "Flying"},
        {"Pikachu", "Electric", "Electric"},
        {"Celebi", "Grass", "Psychic"},
        {"Magnemite", "Electric", "Electric"},
        {"Magneton", "Electric", "Electric"},
        {"Tyranitar", "Rock", "Dark"},
        {"Umbreon", "Dark", "Dark"},
        {"Magamar", "Fire", "Fire"},
        {"Omanyte", "Rock", "Water"},
        {"Paras", "Bug", "Grass"},
        {"Houndoom", "Dark", "Fire"},
        {"Steelix", "Steel", "Ground"},
        {"Girafarig", "Normal", "Psychic"},
        {"Farfetch'd", "Normal", "Flying"},
        {"Mr. Mime", "Psychic", "Psychic"},
        {"Porygon 2", "Normal", "Normal"},
        {"Ho-oh", "Fire", "Flying"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetRBYType1(c.Pokemon), c.Type1) << c.Pokemon;
        EXPECT_EQ(GetRBYType2(c.Pokemon), c.Type2) << c.Pokemon;
    }
}

// The whole table in its other layout, grouped by type pair, so every row is checked against
// an independent copy.
TEST(SpeciesTypeTable, GroupedByTypePair) {
    // The order within a pair matters, because the first and second type are compared separately.
    // Water/Rock (Corsola) and Rock/Water (Omanyte and others) are therefore two groups, and
    // merging them would fail.
    struct Group {
        std::string_view Type1, Type2;
        std::vector<std::string_view> Species;
    };
    // clang-format off
    const Group groups[] = {
        {"Normal", "Normal", {
            "Rattata", "Raticate", "Clefairy", "Clefable", "Jigglypuff", "Wigglytuff", "Meowth",
            "Persian", "Lickitung", "Chansey", "Kangaskhan", "Tauros", "Ditto", "Eevee", "Porygon",
            "Snorlax", "Sentret", "Furret", "Cleffa", "Igglybuff", "Togepi", "Aipom", "Dunsparce",
            "Snubbull", "Granbull", "Teddiursa", "Ursaring", "Porygon 2", "Stantler", "Smeargle",
            "Miltank", "Blissey"}},
        {"Normal", "Flying", {
            "Pidgey", "Pidgeotto", "Pidgeot", "Spearow", "Fearow", "Farfetch'd", "Doduo", "Dodrio",
            "Hoothoot", "Noctowl", "Togetic"}},
        {"Normal", "Psychic", {"Girafarig"}},
        {"Fire", "Fire", {
            "Charmander", "Charmeleon", "Vulpix", "Ninetales", "Growlithe", "Arcanine", "Ponyta",
            "Rapidash", "Magamar", "Flareon", "Cyndaquil", "Quilava", "Typhlosion", "Slugma",
            "Magby", "Entei"}},
        {"Fire", "Flying", {"Charizard", "Moltres", "Ho-oh"}},
        {"Fire", "Rock", {"Magcargo"}},
        {"Water", "Water", {
            "Squirtle", "Wartortle", "Blastoise", "Psyduck", "Golduck", "Poliwag", "Poliwhirl",
            "Seel", "Shellder", "Krabby", "Kingler", "Horsea", "Seadra", "Goldeen", "Seaking",
            "Staryu", "Magikarp", "Vaporeon", "Totodile", "Croconaw", "Feraligatr", "Marill",
            "Azumarill", "Politoed", "Remoraid", "Octillery", "Suicune"}},
        {"Water", "Electric", {"Chinchou", "Lanturn"}},
        {"Water", "Ice", {"Dewgong", "Cloyster", "Lapras"}},
        {"Water", "Fighting", {"Poliwrath"}},
        {"Water", "Poison", {"Tentacool", "Tentacruel", "Qwilfish"}},
        {"Water", "Ground", {"Wooper", "Quagsire"}},
        {"Water", "Flying", {"Gyarados", "Mantine"}},
        {"Water", "Psychic", {"Slowpoke", "Slowbro", "Starmie", "Slowking"}},
        {"Water", "Rock", {"Corsola"}},
        {"Water", "Dragon", {"Kingdra"}},
        {"Electric", "Electric", {
            "Pikachu", "Raichu", "Magnemite", "Magneton", "Voltorb", "Electrode", "Electabuzz",
            "Jolteon", "Pichu", "Mareep", "Flaaffy", "Ampharos", "Elekid", "Raikou"}},
        {"Electric", "Flying", {"Zapdos"}},
        {"Grass", "Grass", {
            "Tangela", "Chikorita", "Bayleef", "Meganium", "Bellossom", "Sunkern", "Sunflora"}},
        {"Grass", "Poison", {
            "Bulbasaur", "Ivysaur", "Venusaur", "Oddish", "Gloom", "Vileplume", "Bellsprout",
            "Weepinbell", "Victreebel"}},
        {"Grass", "Flying", {"Hoppip", "Skiploom", "Jumpluff"}},
        {"Grass", "Psychic", {"Exeggcute", "Exeggutor", "Celebi"}},
        {"Ice", "Ground", {"Swinub", "Piloswine"}},
        {"Ice", "Flying", {"Articuno", "Delibird"}},
        {"Ice", "Psychic", {"Jynx", "Smoochum"}},
        {"Fighting", "Fighting", {
            "Mankey", "Primeape", "Machop", "Machoke", "Machamp", "Hitmonlee", "Hitmonchan",
            "Tyrogue", "Hitmontop"}},
        {"Poison", "Poison", {
            "Ekans", "Arbok", "Nidoran Female", "Nidorina", "Nidoran Male", "Nidorino", "Grimer",
            "Muk", "Koffing", "Weezing"}},
        {"Poison", "Ground", {"Nidoqueen", "Nidoking"}},
        {"Poison", "Flying", {"Zubat", "Golbat", "Crobat"}},
        {"Ground", "Ground", {
            "Sandshrew", "Sandslash", "Diglett", "Dugtrio", "Cubone", "Marowak", "Phanpy",
            "Donphan"}},
        {"Ground", "Flying", {"Gligar"}},
        {"Ground", "Rock", {"Rhyhorn", "Rhydon"}},
        {"Psychic", "Psychic", {
            "Abra", "Kadabra", "Alakazam", "Drowzee", "Hypno", "Mr. Mime", "Mewtwo", "Mew",
            "Espeon", "Unown", "Wobbuffet"}},
        {"Psychic", "Flying", {"Natu", "Xatu", "Lugia"}},
        {"Bug", "Bug", {"Caterpie", "Metapod", "Pinsir", "Pineco"}},
        {"Bug", "Grass", {"Paras", "Parasect"}},
        {"Bug", "Fighting", {"Heracross"}},
        {"Bug", "Poison", {
            "Weedle", "Kakuna", "Beedrill", "Venonat", "Venomoth", "Spinarak", "Ariados"}},
        {"Bug", "Flying", {"Butterfree", "Scyther", "Ledyba", "Ledian", "Yanma"}},
        {"Bug", "Rock", {"Shuckle"}},
        {"Bug", "Steel", {"Forretress", "Scizor"}},
        {"Rock", "Rock", {"Sudowoodo"}},
        {"Rock", "Water", {"Omanyte", "Omastar", "Kabuto", "Kabutops"}},
        {"Rock", "Ground", {"Geodude", "Graveler", "Golem", "Onix", "Larvitar", "Pupitar"}},
        {"Rock", "Flying", {"Aerodactyl"}},
        {"Rock", "Dark", {"Tyranitar"}},
        {"Ghost", "Ghost", {"Misdreavus"}},
        {"Ghost", "Poison", {"Gastly", "Haunter", "Gengar"}},
        {"Dragon", "Dragon", {"Dratini", "Dragonair"}},
        {"Dragon", "Flying", {"Dragonite"}},
        {"Dark", "Dark", {"Umbreon"}},
        {"Dark", "Fire", {"Houndour", "Houndoom"}},
        {"Dark", "Ice", {"Sneasel"}},
        {"Dark", "Flying", {"Murkrow"}},
        {"Steel", "Ground", {"Steelix"}},
        {"Steel", "Flying", {"Skarmory"}},
    };
    // clang-format on
    std::size_t listed = 0;
    for (const auto& group : groups) {
        for (std::string_view pokemon : group.Species) {
            // Counts entries rather than distinct names, so a species belongs in one group and is
            // written there once.
            ++listed;
            // A misspelt name in the list fails here too, since an unknown species has the empty
            // type and no group has one.
            EXPECT_EQ(GetRBYType1(pokemon), group.Type1) << pokemon;
            EXPECT_EQ(GetRBYType2(pokemon), group.Type2) << pokemon;
        }
    }
    // Without this total, a species left out of the groups would go unnoticed, because the loops
    // see only what is listed. Leaving one out would give 250 instead of 251.
    EXPECT_EQ(listed, kSpeciesCount);
}

TEST(SpeciesTypeTable, UnknownNamesGiveTheEmptyType) {
    // Case and surrounding spaces count in the look-up. "Magmar" is a miss as well, because the
    // roster spells the name "Magamar".
    for (std::string_view name : {"", "Magmar", "magamar", "MAGAMAR", "Magamar ", " Magamar"}) {
        EXPECT_EQ(GetRBYType1(name), "") << '"' << name << '"';
        EXPECT_EQ(GetRBYType2(name), "") << '"' << name << '"';
    }
    // The roster ends at index 250, so 251 is the first id without a row. It must give a pair of
    // None rather than read beyond the table.
    const TypePair outside = SpeciesTypes(SpeciesId{251});
    EXPECT_EQ(outside.First, Type::None);
    EXPECT_EQ(outside.Second, Type::None);
}

TEST(SpeciesTypeTable, TableWideInvariants) {
    int singleTyped = 0;
    // The counter is 8 bits wide so that it can brace-initialise SpeciesId without narrowing. That
    // works only while kSpeciesCount is below 256; with 256 species the counter would wrap to 0
    // and the loop would never end.
    for (std::uint8_t i = 0; i < kSpeciesCount; ++i) {
        const SpeciesId id{i};
        const TypePair types = SpeciesTypes(id);
        for (Type type : {types.First, types.Second}) {
            // Relies on the order of the enum: the real types come before Typeless, and None after
            // it, so this one comparison rejects both as the type of a roster species.
            EXPECT_LT(type, Type::Typeless) << SpeciesName(id);
            if (type == Type::Dark || type == Type::Steel) {
                // Index 151 is position 152, Chikorita, the first species after Mew. Earlier
                // species must not have Dark or Steel, which is why Magnemite is plain Electric in
                // this table.
                EXPECT_GE(i, 151) << SpeciesName(id);
            }
        }
        if (types.First == types.Second) ++singleTyped;
        // Ties the two routes together: the text found by name must be the name of the type stored
        // under the id, so neither can change alone.
        EXPECT_EQ(GetRBYType1(SpeciesName(id)), TypeName(types.First));
        EXPECT_EQ(GetRBYType2(SpeciesName(id)), TypeName(types.Second));
    }
    // Equals the sum of the groups above whose two types match: 32 Normal, 16 Fire, 27 Water, 14
    // Electric, 7 Grass, 9 Fighting, 10 Poison, 8 Ground, 11 Psychic, 4 Bug, 1 Rock, 1 Ghost, 2
    // Dragon and 1 Dark. The other 108 species have two different types.
    EXPECT_EQ(singleTyped, 143);
}

}  // namespace
}  // namespace vantorel

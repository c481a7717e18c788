// SPDX-License-Identifier: MIT
#include "data/species_types.h"

#include <array>
#include <cstddef>

#include "data/species_roster.h"

namespace vantorel {
namespace {

// Gives the two types of a species, by id or by name, from one constant table in roster order.
// Compile-time checks make sure that row i belongs to roster entry i and that each cell holds a
// real type; the look-ups rely on both and do not check the rows again at run time. GetRBYType1
// and GetRBYType2 turn a name into an id with FindSpecies, pass it to SpeciesTypes, and turn one
// half of the pair into text with TypeName. The table is constant, so the calls share no changing
// state and may come in any order.
struct SpeciesTypeRow {
    // Repeats the roster's spelling. It serves the compile-time order check; the look-ups go by
    // position and never read it.
    std::string_view Name;
    // Both cells must be written out in every row. One left out would be zero-initialised, and 0
    // is Normal's place in the list of type names, so it would count as a valid type.
    Type First;
    // Equal to First for a species of one type, never Type::None. A caller that treats the two as
    // separate factors has to compare them first, or it would count the single type of Charmander,
    // held as Fire and Fire, twice.
    Type Second;
};

// One typing serves both generations. Magnemite and Magneton are Electric only here; the
// generation-2 run gives them Steel itself.
constexpr std::array<SpeciesTypeRow, kSpeciesCount> kSpeciesTypeTable = [] {
    using enum Type;
    // clang-format off
    return std::array<SpeciesTypeRow, kSpeciesCount>{{
        {"Bulbasaur",       Grass,    Poison},  // 1
        {"Ivysaur",         Grass,    Poison},  // 2
        {"Venusaur",        Grass,    Poison},  // 3
        {"Charmander",      Fire,     Fire},    // 4
        {"Charmeleon",      Fire,     Fire},    // 5
        {"Charizard",       Fire,     Flying},  // 6
        {"Squirtle",        Water,    Water},   // 7
        {"Wartortle",       Water,    Water},   // 8
        {"Blastoise",       Water,    Water},   // 9
        {"Caterpie",        Bug,      Bug},     // 10
        {"Metapod",         Bug,      Bug},     // 11
        {"Butterfree",      Bug,      Flying},  // 12
        {"Weedle",          Bug,      Poison},  // 13
        {"Kakuna",          Bug,      Poison},  // 14
        {"Beedrill",        Bug,      Poison},  // 15
        {"Pidgey",          Normal,   Flying},  // 16
        {"Pidgeotto",       Normal,   Flying},  // 17
        {"Pidgeot",         Normal,   Flying},  // 18
        {"Rattata",         Normal,   Normal},  // 19
        {"Raticate",        Normal,   Normal},  // 20
        {"Spearow",         Normal,   Flying},  // 21
        {"Fearow",          Normal,   Flying},  // 22
        {"Ekans",           Poison,   Poison},  // 23
        {"Arbok",           Poison,   Poison},  // 24
        {"Pikachu",         Electric, Electric},// 25
        {"Raichu",          Electric, Electric},// 26
        {"Sandshrew",       Ground,   Ground},  // 27
        {"Sandslash",       Ground,   Ground},  // 28
        {"Nidoran Female",  Poison,   Poison},  // 29
        {"Nidorina",        Poison,   Poison},  // 30
        {"Nidoqueen",       Poison,   Ground},  // 31
        {"Nidoran Male",    Poison,   Poison},  // 32
        {"Nidorino",        Poison,   Poison},  // 33
        {"Nidoking",        Poison,   Ground},  // 34
        {"Clefairy",        Normal,   Normal},  // 35
        {"Clefable",        Normal,   Normal},  // 36
        {"Vulpix",          Fire,     Fire},    // 37
        {"Ninetales",       Fire,     Fire},    // 38
        {"Jigglypuff",      Normal,   Normal},  // 39
        {"Wigglytuff",      Normal,   Normal},  // 40
        {"Zubat",           Poison,   Flying},  // 41
        {"Golbat",          Poison,   Flying},  // 42
        {"Oddish",          Grass,    Poison},  // 43
        {"Gloom",           Grass,    Poison},  // 44
        {"Vileplume",       Grass,    Poison},  // 45
        {"Paras",           Bug,      Grass},   // 46
        {"Parasect",        Bug,      Grass},   // 47
        {"Venonat",         Bug,      Poison},  // 48
        {"Venomoth",        Bug,      Poison},  // 49
        {"Diglett",         Ground,   Ground},  // 50
        {"Dugtrio",         Ground,   Ground},  // 51
        {"Meowth",          Normal,   Normal},  // 52
        {"Persian",         Normal,   Normal},  // 53
        {"Psyduck",         Water,    Water},   // 54
        {"Golduck",         Water,    Water},   // 55
        {"Mankey",          Fighting, Fighting},// 56
        {"Primeape",        Fighting, Fighting},// 57
        {"Growlithe",       Fire,     Fire},    // 58
        {"Arcanine",        Fire,     Fire},    // 59
        {"Poliwag",         Water,    Water},   // 60
        {"Poliwhirl",       Water,    Water},   // 61
        {"Poliwrath",       Water,    Fighting},// 62
        {"Abra",            Psychic,  Psychic}, // 63
        {"Kadabra",         Psychic,  Psychic}, // 64
        {"Alakazam",        Psychic,  Psychic}, // 65
        {"Machop",          Fighting, Fighting},// 66
        {"Machoke",         Fighting, Fighting},// 67
        {"Machamp",         Fighting, Fighting},// 68
        {"Bellsprout",      Grass,    Poison},  // 69
        {"Weepinbell",      Grass,    Poison},  // 70
        {"Victreebel",      Grass,    Poison},  // 71
        {"Tentacool",       Water,    Poison},  // 72
        {"Tentacruel",      Water,    Poison},  // 73
        {"Geodude",         Rock,     Ground},  // 74
        {"Graveler",        Rock,     Ground},  // 75
        {"Golem",           Rock,     Ground},  // 76
        {"Ponyta",          Fire,     Fire},    // 77
        {"Rapidash",        Fire,     Fire},    // 78
        {"Slowpoke",        Water,    Psychic}, // 79
        {"Slowbro",         Water,    Psychic}, // 80
        {"Magnemite",       Electric, Electric},// 81
        {"Magneton",        Electric, Electric},// 82
        {"Farfetch'd",      Normal,   Flying},  // 83
        {"Doduo",           Normal,   Flying},  // 84
        {"Dodrio",          Normal,   Flying},  // 85
        {"Seel",            Water,    Water},   // 86
        {"Dewgong",         Water,    Ice},     // 87
        {"Grimer",          Poison,   Poison},  // 88
        {"Muk",             Poison,   Poison},  // 89
        {"Shellder",        Water,    Water},   // 90
        {"Cloyster",        Water,    Ice},     // 91
        {"Gastly",          Ghost,    Poison},  // 92
        {"Haunter",         Ghost,    Poison},  // 93
        {"Gengar",          Ghost,    Poison},  // 94
        {"Onix",            Rock,     Ground},  // 95
        {"Drowzee",         Psychic,  Psychic}, // 96
        {"Hypno",           Psychic,  Psychic}, // 97
        {"Krabby",          Water,    Water},   // 98
        {"Kingler",         Water,    Water},   // 99
        {"Voltorb",         Electric, Electric},// 100
        {"Electrode",       Electric, Electric},// 101
        {"Exeggcute",       Grass,    Psychic}, // 102
        {"Exeggutor",       Grass,    Psychic}, // 103
        {"Cubone",          Ground,   Ground},  // 104
        {"Marowak",         Ground,   Ground},  // 105
        {"Hitmonlee",       Fighting, Fighting},// 106
        {"Hitmonchan",      Fighting, Fighting},// 107
        {"Lickitung",       Normal,   Normal},  // 108
        {"Koffing",         Poison,   Poison},  // 109
        {"Weezing",         Poison,   Poison},  // 110
        {"Rhyhorn",         Ground,   Rock},    // 111
        {"Rhydon",          Ground,   Rock},    // 112
        {"Chansey",         Normal,   Normal},  // 113
        {"Tangela",         Grass,    Grass},   // 114
        {"Kangaskhan",      Normal,   Normal},  // 115
        {"Horsea",          Water,    Water},   // 116
        {"Seadra",          Water,    Water},   // 117
        {"Goldeen",         Water,    Water},   // 118
        {"Seaking",         Water,    Water},   // 119
        {"Staryu",          Water,    Water},   // 120
        {"Starmie",         Water,    Psychic}, // 121
        {"Mr. Mime",        Psychic,  Psychic}, // 122
        {"Scyther",         Bug,      Flying},  // 123
        {"Jynx",            Ice,      Psychic}, // 124
        {"Electabuzz",      Electric, Electric},// 125
        {"Magamar",         Fire,     Fire},    // 126
        {"Pinsir",          Bug,      Bug},     // 127
        {"Tauros",          Normal,   Normal},  // 128
        {"Magikarp",        Water,    Water},   // 129
        {"Gyarados",        Water,    Flying},  // 130
        {"Lapras",          Water,    Ice},     // 131
        {"Ditto",           Normal,   Normal},  // 132
        {"Eevee",           Normal,   Normal},  // 133
        {"Vaporeon",        Water,    Water},   // 134
        {"Jolteon",         Electric, Electric},// 135
        {"Flareon",         Fire,     Fire},    // 136
        {"Porygon",         Normal,   Normal},  // 137
        {"Omanyte",         Rock,     Water},   // 138
        {"Omastar",         Rock,     Water},   // 139
        {"Kabuto",          Rock,     Water},   // 140
        {"Kabutops",        Rock,     Water},   // 141
        {"Aerodactyl",      Rock,     Flying},  // 142
        {"Snorlax",         Normal,   Normal},  // 143
        {"Articuno",        Ice,      Flying},  // 144
        {"Zapdos",          Electric, Flying},  // 145
        {"Moltres",         Fire,     Flying},  // 146
        {"Dratini",         Dragon,   Dragon},  // 147
        {"Dragonair",       Dragon,   Dragon},  // 148
        {"Dragonite",       Dragon,   Flying},  // 149
        {"Mewtwo",          Psychic,  Psychic}, // 150
        {"Mew",             Psychic,  Psychic}, // 151
        {"Chikorita",       Grass,    Grass},   // 152
        {"Bayleef",         Grass,    Grass},   // 153
        {"Meganium",        Grass,    Grass},   // 154
        {"Cyndaquil",       Fire,     Fire},    // 155
        {"Quilava",         Fire,     Fire},    // 156
        {"Typhlosion",      Fire,     Fire},    // 157
        {"Totodile",        Water,    Water},   // 158
        {"Croconaw",        Water,    Water},   // 159
        {"Feraligatr",      Water,    Water},   // 160
        {"Sentret",         Normal,   Normal},  // 161
        {"Furret",          Normal,   Normal},  // 162
        {"Hoothoot",        Normal,   Flying},  // 163
        {"Noctowl",         Normal,   Flying},  // 164
        {"Ledyba",          Bug,      Flying},  // 165
        {"Ledian",          Bug,      Flying},  // 166
        {"Spinarak",        Bug,      Poison},  // 167
        {"Ariados",         Bug,      Poison},  // 168
        {"Crobat",          Poison,   Flying},  // 169
        {"Chinchou",        Water,    Electric},// 170
        {"Lanturn",         Water,    Electric},// 171
        {"Pichu",           Electric, Electric},// 172
        {"Cleffa",          Normal,   Normal},  // 173
        {"Igglybuff",       Normal,   Normal},  // 174
        {"Togepi",          Normal,   Normal},  // 175
        {"Togetic",         Normal,   Flying},  // 176
        {"Natu",            Psychic,  Flying},  // 177
        {"Xatu",            Psychic,  Flying},  // 178
        {"Mareep",          Electric, Electric},// 179
        {"Flaaffy",         Electric, Electric},// 180
        {"Ampharos",        Electric, Electric},// 181
        {"Bellossom",       Grass,    Grass},   // 182
        {"Marill",          Water,    Water},   // 183
        {"Azumarill",       Water,    Water},   // 184
        {"Sudowoodo",       Rock,     Rock},    // 185
        {"Politoed",        Water,    Water},   // 186
        {"Hoppip",          Grass,    Flying},  // 187
        {"Skiploom",        Grass,    Flying},  // 188
        {"Jumpluff",        Grass,    Flying},  // 189
        {"Aipom",           Normal,   Normal},  // 190
        {"Sunkern",         Grass,    Grass},   // 191
        {"Sunflora",        Grass,    Grass},   // 192
        {"Yanma",           Bug,      Flying},  // 193
        {"Wooper",          Water,    Ground},  // 194
        {"Quagsire",        Water,    Ground},  // 195
        {"Espeon",          Psychic,  Psychic}, // 196
        {"Umbreon",         Dark,     Dark},    // 197
        {"Murkrow",         Dark,     Flying},  // 198
        {"Slowking",        Water,    Psychic}, // 199
        {"Misdreavus",      Ghost,    Ghost},   // 200
        {"Unown",           Psychic,  Psychic}, // 201
        {"Wobbuffet",       Psychic,  Psychic}, // 202
        {"Girafarig",       Normal,   Psychic}, // 203
        {"Pineco",          Bug,      Bug},     // 204
        {"Forretress",      Bug,      Steel},   // 205
        {"Dunsparce",       Normal,   Normal},  // 206
        {"Gligar",          Ground,   Flying},  // 207
        {"Steelix",         Steel,    Ground},  // 208
        {"Snubbull",        Normal,   Normal},  // 209
        {"Granbull",        Normal,   Normal},  // 210
        {"Qwilfish",        Water,    Poison},  // 211
        {"Scizor",          Bug,      Steel},   // 212
        {"Shuckle",         Bug,      Rock},    // 213
        {"Heracross",       Bug,      Fighting},// 214
        {"Sneasel",         Dark,     Ice},     // 215
        {"Teddiursa",       Normal,   Normal},  // 216
        {"Ursaring",        Normal,   Normal},  // 217
        {"Slugma",          Fire,     Fire},    // 218
        {"Magcargo",        Fire,     Rock},    // 219
        {"Swinub",          Ice,      Ground},  // 220
        {"Piloswine",       Ice,      Ground},  // 221
        {"Corsola",         Water,    Rock},    // 222
        {"Remoraid",        Water,    Water},   // 223
        {"Octillery",       Water,    Water},   // 224
        {"Delibird",        Ice,      Flying},  // 225
        {"Mantine",         Water,    Flying},  // 226
        {"Skarmory",        Steel,    Flying},  // 227
        {"Houndour",        Dark,     Fire},    // 228
        {"Houndoom",        Dark,     Fire},    // 229
        {"Kingdra",         Water,    Dragon},  // 230
        {"Phanpy",          Ground,   Ground},  // 231
        {"Donphan",         Ground,   Ground},  // 232
        {"Porygon 2",       Normal,   Normal},  // 233
        {"Stantler",        Normal,   Normal},  // 234
        {"Smeargle",        Normal,   Normal},  // 235
        {"Tyrogue",         Fighting, Fighting},// 236
        {"Hitmontop",       Fighting, Fighting},// 237
        {"Smoochum",        Ice,      Psychic}, // 238
        {"Elekid",          Electric, Electric},// 239
        {"Magby",           Fire,     Fire},    // 240
        {"Miltank",         Normal,   Normal},  // 241
        {"Blissey",         Normal,   Normal},  // 242
        {"Raikou",          Electric, Electric},// 243
        {"Entei",           Fire,     Fire},    // 244
        {"Suicune",         Water,    Water},   // 245
        {"Larvitar",        Rock,     Ground},  // 246
        {"Pupitar",         Rock,     Ground},  // 247
        {"Tyranitar",       Rock,     Dark},    // 248
        {"Lugia",           Psychic,  Flying},  // 249
        {"Ho-oh",           Fire,     Flying},  // 250
        {"Celebi",          Grass,    Psychic}, // 251
    }};
    // clang-format on
}();

// SpeciesTypes uses the id as the subscript, so a row in the wrong place would give one species
// the types of another with no sign of it at run time. Here it stops the build instead. A new
// species therefore needs kSpeciesCount, the roster and this table changed together, with its row
// at the same position as its name in the roster.
static_assert(RowsFollowTheRoster(kSpeciesTypeTable));

// Separates the types a species can have from the two values that close the enumeration, which no
// row may hold.
constexpr bool IsSpeciesType(Type type) {
    // The list of type names is indexed by Type and puts Normal at 0, Steel at 16, Typeless at 17
    // and the empty name of Type::None at 18. One comparison therefore accepts 0 to 16 and rejects
    // both Typeless and None. This holds only while every real type comes before Typeless; one
    // added behind it would be refused here.
    return type < Type::Typeless;
}

// Complements the roster check, which looks at names alone. It is constexpr and reads the constant
// table directly, so the assertion below can run it during the build and it costs nothing at run
// time.
constexpr bool EveryCellIsASpeciesType() {
    for (const auto& row : kSpeciesTypeTable) {
        // Both cells are tested because a single type is written twice, not as a type beside
        // Type::None. A row with Poison and None would ask whether 18 is less than 17 and fail;
        // Typeless fails as well, since 17 is not less than 17.
        if (!IsSpeciesType(row.First) || !IsSpeciesType(row.Second)) return false;
    }
    // From here on each cell is known to lie between 0 and 16, where TypeName has a text that is
    // not empty.
    return true;
}
// Thanks to this check, Type::None from SpeciesTypes can only mean an id outside the roster, and
// an empty text from the two name functions only an unknown name. A None in a cell would otherwise
// look just like a miss.
static_assert(EveryCellIsASpeciesType());

}  // namespace

// Takes constant time and returns the pair by value, so the result does not refer to the table.
// Index 5, Charizard, gives Fire and Flying; index 80, Magnemite, gives Electric twice.
TypePair SpeciesTypes(SpeciesId species) {
    // An id holds a whole byte, so 251 to 255 can be stored in it although the last row is 250;
    // without this test they would read past the end of the table. FindSpecies never returns such
    // an id, but a caller can build one. TypeName turns None into an empty text, so naming these
    // types gives no text either.
    if (species.Index >= kSpeciesCount) return {Type::None, Type::None};
    // Index counts from 0 and the numbers beside the rows from 1: index 24 is the row marked 25,
    // Pikachu. No search is needed, as the order was checked at compile time.
    const auto& row = kSpeciesTypeTable[species.Index];
    // The order is the table's. Geodude is Rock then Ground, while Rhyhorn is Ground then Rock, so
    // a comparison of two pairs has to allow for both orders if it asks for the same typing.
    return {row.First, row.Second};
}

// The name has to be in the roster's own spelling, since FindSpecies matches exactly. Porygon 2
// gives Normal, while Porygon2, a lower-case spelling or a trailing space gives an empty text; a
// player's spelling has to be resolved to the list's name first. The returned view refers to
// constant text, so it outlives the call and does not depend on the argument.
std::string_view GetRBYType1(std::string_view Pokemon) {
    const auto species = FindSpecies(Pokemon);
    // The optional is tested before it is dereferenced, and a miss ends in the empty view. A found
    // id is at most 250, so the range check in SpeciesTypes always passes on this path. Gengar,
    // for example, is found at position 93, whose row holds Ghost and Poison, and the result is
    // Ghost.
    return species ? TypeName(SpeciesTypes(*species).First) : std::string_view{};
}

// Follows the same path as GetRBYType1 and takes the other half of the pair. For a species of one
// type it returns the same text again, not an empty one: Charmander gives Fire from both. Equal
// texts are therefore the sign of a single type.
std::string_view GetRBYType2(std::string_view Pokemon) {
    // The name is looked up afresh, independently of any earlier GetRBYType1 call. A caller that
    // needs both types of one species can call FindSpecies once and pass the id to SpeciesTypes.
    const auto species = FindSpecies(Pokemon);
    // Gengar gives Poison here. An unknown name gives the empty text from both functions, so
    // testing either result is enough to detect it.
    return species ? TypeName(SpeciesTypes(*species).Second) : std::string_view{};
}

}  // namespace vantorel

// SPDX-License-Identifier: MIT
#include "data/base_speed.h"

#include <array>
#include <cstddef>

#include "data/species_roster.h"

namespace vantorel {
namespace {

// Answers what base speed a species has, from a constant table held in the program. A lookup by id
// indexes the table directly, while a lookup by name first has the roster turn the name into an id
// and then takes the same path. The table therefore has to stand in the order of the species ids,
// which a compile-time check against the roster guards. Both lookups answer 0 for a species they
// can't place, a value that no row holds. Nothing here changes after compilation, so calls may
// come in any order and from several threads.
struct BaseSpeedRow {
    // Ties the row to its species for the compile-time check and for whoever edits the table;
    // neither lookup compares it. The view points at a string literal, which lives as long as the
    // program, so the row owns nothing and needs no cleanup.
    std::string_view Name;
    // One byte is enough, as the rows run from 5 (Shuckle) to 140 (Electrode). A constant above
    // 255 would not compile inside the braces of the table, since that is a narrowing conversion.
    // A new row should not use 0, because callers would then be unable to tell it from the answer
    // for an unknown species.
    std::uint8_t Speed;
};

// The same in both generations.
// clang-format off
constexpr std::array<BaseSpeedRow, kSpeciesCount> kBaseSpeedTable = {{
    {"Bulbasaur",        45},  // 1
    {"Ivysaur",          60},  // 2
    {"Venusaur",         80},  // 3
    {"Charmander",       65},  // 4
    {"Charmeleon",       80},  // 5
    {"Charizard",       100},  // 6
    {"Squirtle",         43},  // 7
    {"Wartortle",        58},  // 8
    {"Blastoise",        78},  // 9
    {"Caterpie",         45},  // 10
    {"Metapod",          30},  // 11
    {"Butterfree",       70},  // 12
    {"Weedle",           50},  // 13
    {"Kakuna",           35},  // 14
    {"Beedrill",         75},  // 15
    {"Pidgey",           56},  // 16
    {"Pidgeotto",        71},  // 17
    {"Pidgeot",          91},  // 18
    {"Rattata",          72},  // 19
    {"Raticate",         97},  // 20
    {"Spearow",          70},  // 21
    {"Fearow",          100},  // 22
    {"Ekans",            55},  // 23
    {"Arbok",            80},  // 24
    {"Pikachu",          90},  // 25
    {"Raichu",          100},  // 26
    {"Sandshrew",        40},  // 27
    {"Sandslash",        65},  // 28
    {"Nidoran Female",   41},  // 29
    {"Nidorina",         56},  // 30
    {"Nidoqueen",        76},  // 31
    {"Nidoran Male",     50},  // 32
    {"Nidorino",         65},  // 33
    {"Nidoking",         85},  // 34
    {"Clefairy",         35},  // 35
    {"Clefable",         60},  // 36
    {"Vulpix",           65},  // 37
    {"Ninetales",       100},  // 38
    {"Jigglypuff",       20},  // 39
    {"Wigglytuff",       45},  // 40
    {"Zubat",            55},  // 41
    {"Golbat",           90},  // 42
    {"Oddish",           30},  // 43
    {"Gloom",            40},  // 44
    {"Vileplume",        50},  // 45
    {"Paras",            25},  // 46
    {"Parasect",         30},  // 47
    {"Venonat",          45},  // 48
    {"Venomoth",         90},  // 49
    {"Diglett",          95},  // 50
    {"Dugtrio",         120},  // 51
    {"Meowth",           90},  // 52
    {"Persian",         115},  // 53
    {"Psyduck",          55},  // 54
    {"Golduck",          85},  // 55
    {"Mankey",           70},  // 56
    {"Primeape",         95},  // 57
    {"Growlithe",        60},  // 58
    {"Arcanine",         95},  // 59
    {"Poliwag",          90},  // 60
    {"Poliwhirl",        90},  // 61
    {"Poliwrath",        70},  // 62
    {"Abra",             90},  // 63
    {"Kadabra",         105},  // 64
    {"Alakazam",        120},  // 65
    {"Machop",           35},  // 66
    {"Machoke",          45},  // 67
    {"Machamp",          55},  // 68
    {"Bellsprout",       40},  // 69
    {"Weepinbell",       55},  // 70
    {"Victreebel",       70},  // 71
    {"Tentacool",        70},  // 72
    {"Tentacruel",      100},  // 73
    {"Geodude",          20},  // 74
    {"Graveler",         35},  // 75
    {"Golem",            45},  // 76
    {"Ponyta",           90},  // 77
    {"Rapidash",        105},  // 78
    {"Slowpoke",         15},  // 79
    {"Slowbro",          30},  // 80
    {"Magnemite",        45},  // 81
    {"Magneton",         70},  // 82
    {"Farfetch'd",       60},  // 83
    {"Doduo",            75},  // 84
    {"Dodrio",          100},  // 85
    {"Seel",             45},  // 86
    {"Dewgong",          70},  // 87
    {"Grimer",           25},  // 88
    {"Muk",              50},  // 89
    {"Shellder",         40},  // 90
    {"Cloyster",         70},  // 91
    {"Gastly",           80},  // 92
    {"Haunter",          95},  // 93
    {"Gengar",          110},  // 94
    {"Onix",             70},  // 95
    {"Drowzee",          42},  // 96
    {"Hypno",            67},  // 97
    {"Krabby",           50},  // 98
    {"Kingler",          75},  // 99
    {"Voltorb",         100},  // 100
    {"Electrode",       140},  // 101
    {"Exeggcute",        40},  // 102
    {"Exeggutor",        55},  // 103
    {"Cubone",           35},  // 104
    {"Marowak",          45},  // 105
    {"Hitmonlee",        87},  // 106
    {"Hitmonchan",       76},  // 107
    {"Lickitung",        30},  // 108
    {"Koffing",          35},  // 109
    {"Weezing",          60},  // 110
    {"Rhyhorn",          25},  // 111
    {"Rhydon",           40},  // 112
    {"Chansey",          50},  // 113
    {"Tangela",          60},  // 114
    {"Kangaskhan",       90},  // 115
    {"Horsea",           60},  // 116
    {"Seadra",           85},  // 117
    {"Goldeen",          63},  // 118
    {"Seaking",          68},  // 119
    {"Staryu",           85},  // 120
    {"Starmie",         115},  // 121
    {"Mr. Mime",         90},  // 122
    {"Scyther",         105},  // 123
    {"Jynx",             95},  // 124
    {"Electabuzz",      105},  // 125
    {"Magamar",          93},  // 126
    {"Pinsir",           85},  // 127
    {"Tauros",          110},  // 128
    {"Magikarp",         80},  // 129
    {"Gyarados",         81},  // 130
    {"Lapras",           60},  // 131
    {"Ditto",            48},  // 132
    {"Eevee",            55},  // 133
    {"Vaporeon",         65},  // 134
    {"Jolteon",         130},  // 135
    {"Flareon",          65},  // 136
    {"Porygon",          40},  // 137
    {"Omanyte",          35},  // 138
    {"Omastar",          55},  // 139
    {"Kabuto",           55},  // 140
    {"Kabutops",         80},  // 141
    {"Aerodactyl",      130},  // 142
    {"Snorlax",          30},  // 143
    {"Articuno",         85},  // 144
    {"Zapdos",          100},  // 145
    {"Moltres",          90},  // 146
    {"Dratini",          50},  // 147
    {"Dragonair",        70},  // 148
    {"Dragonite",        80},  // 149
    {"Mewtwo",          130},  // 150
    {"Mew",             100},  // 151
    {"Chikorita",        45},  // 152
    {"Bayleef",          60},  // 153
    {"Meganium",         80},  // 154
    {"Cyndaquil",        65},  // 155
    {"Quilava",          80},  // 156
    {"Typhlosion",      100},  // 157
    {"Totodile",         43},  // 158
    {"Croconaw",         58},  // 159
    {"Feraligatr",       78},  // 160
    {"Sentret",          20},  // 161
    {"Furret",           90},  // 162
    {"Hoothoot",         50},  // 163
    {"Noctowl",          70},  // 164
    {"Ledyba",           55},  // 165
    {"Ledian",           85},  // 166
    {"Spinarak",         30},  // 167
    {"Ariados",          40},  // 168
    {"Crobat",          130},  // 169
    {"Chinchou",         67},  // 170
    {"Lanturn",          67},  // 171
    {"Pichu",            60},  // 172
    {"Cleffa",           15},  // 173
    {"Igglybuff",        15},  // 174
    {"Togepi",           20},  // 175
    {"Togetic",          40},  // 176
    {"Natu",             70},  // 177
    {"Xatu",             95},  // 178
    {"Mareep",           35},  // 179
    {"Flaaffy",          45},  // 180
    {"Ampharos",         55},  // 181
    {"Bellossom",        50},  // 182
    {"Marill",           40},  // 183
    {"Azumarill",        50},  // 184
    {"Sudowoodo",        30},  // 185
    {"Politoed",         70},  // 186
    {"Hoppip",           50},  // 187
    {"Skiploom",         80},  // 188
    {"Jumpluff",        110},  // 189
    {"Aipom",            85},  // 190
    {"Sunkern",          30},  // 191
    {"Sunflora",         30},  // 192
    {"Yanma",            95},  // 193
    {"Wooper",           15},  // 194
    {"Quagsire",         35},  // 195
    {"Espeon",          110},  // 196
    {"Umbreon",          65},  // 197
    {"Murkrow",          91},  // 198
    {"Slowking",         30},  // 199
    {"Misdreavus",       85},  // 200
    {"Unown",            48},  // 201
    {"Wobbuffet",        33},  // 202
    {"Girafarig",        85},  // 203
    {"Pineco",           15},  // 204
    {"Forretress",       40},  // 205
    {"Dunsparce",        45},  // 206
    {"Gligar",           85},  // 207
    {"Steelix",          30},  // 208
    {"Snubbull",         30},  // 209
    {"Granbull",         45},  // 210
    {"Qwilfish",         85},  // 211
    {"Scizor",           65},  // 212
    {"Shuckle",           5},  // 213
    {"Heracross",        85},  // 214
    {"Sneasel",         115},  // 215
    {"Teddiursa",        40},  // 216
    {"Ursaring",         55},  // 217
    {"Slugma",           20},  // 218
    {"Magcargo",         30},  // 219
    {"Swinub",           50},  // 220
    {"Piloswine",        50},  // 221
    {"Corsola",          35},  // 222
    {"Remoraid",         65},  // 223
    {"Octillery",        45},  // 224
    {"Delibird",         75},  // 225
    {"Mantine",          70},  // 226
    {"Skarmory",         70},  // 227
    {"Houndour",         65},  // 228
    {"Houndoom",         95},  // 229
    {"Kingdra",          85},  // 230
    {"Phanpy",           40},  // 231
    {"Donphan",          50},  // 232
    {"Porygon 2",        60},  // 233
    {"Stantler",         85},  // 234
    {"Smeargle",         75},  // 235
    {"Tyrogue",          35},  // 236
    {"Hitmontop",        70},  // 237
    {"Smoochum",         65},  // 238
    {"Elekid",           95},  // 239
    {"Magby",            83},  // 240
    {"Miltank",         100},  // 241
    {"Blissey",          55},  // 242
    {"Raikou",          115},  // 243
    {"Entei",           100},  // 244
    {"Suicune",          85},  // 245
    {"Larvitar",         41},  // 246
    {"Pupitar",          51},  // 247
    {"Tyranitar",        61},  // 248
    {"Lugia",           110},  // 249
    {"Ho-oh",            90},  // 250
    {"Celebi",          100},  // 251
}};
// clang-format on

static_assert(RowsFollowTheRoster(kBaseSpeedTable));

}  // namespace

// Index counts from zero, while the numbers beside the rows count from one: Index 24 reads the row
// marked 25, Pikachu, and gives 90, and Index 0 gives Bulbasaur's 45. Inserting, removing or
// swapping a row shifts what the ids after it read, so the table and the roster have to change
// together. Callers that calculate with the result should keep it in a wider type: twice
// Electrode's 140 is 280, which stored back in a byte becomes 24.
std::uint8_t BaseSpeed(SpeciesId species) {
    // The bound is tested before the access because operator[] on std::array checks nothing, and
    // an index past the end would be undefined behaviour. The comparison is strict: an Index equal
    // to kSpeciesCount is already one past the last row and gives 0. The conditional yields an
    // int, since its other branch is the literal 0, and the conversion back to a byte loses
    // nothing, as both branches fit.
    return species.Index < kSpeciesCount ? kBaseSpeedTable[species.Index].Speed : 0;
}

// Which spellings count as a species is decided by FindSpecies alone, so this overload accepts
// just the names that the roster lookup accepts. The Name column is not searched here, and
// changing a name in the table alone adds no alias; it only puts the row at odds with the roster.
// Callers that already hold an id can use the other overload and spare the name lookup.
std::uint8_t BaseSpeed(std::string_view pokemon) {
    // The result has to be tested before it is dereferenced, as a name the roster doesn't know
    // yields no id.
    const auto species = FindSpecies(pokemon);
    // Passing the id on, instead of reading the table here, keeps the bounds test and the indexing
    // in one place. A found name thus goes from text to id to row: "Shuckle" leads to the row
    // marked 213 and gives 5. A 0 from here means that no speed was found, not that the species is
    // slow, so a caller that divides by the speed or compares two of them must handle it first.
    return species ? BaseSpeed(*species) : 0;
}

}  // namespace vantorel

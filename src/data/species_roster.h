// SPDX-License-Identifier: MIT
#pragma once
// The roster as compile-time data, for the tables that check their rows against it.

#include <array>
#include <string_view>

#include "data/species.h"

namespace vantorel {

// clang-format off
inline constexpr std::array<std::string_view, kSpeciesCount> kSpeciesRoster = {
    // 1-10
    "Bulbasaur", "Ivysaur", "Venusaur", "Charmander", "Charmeleon",
    "Charizard", "Squirtle", "Wartortle", "Blastoise", "Caterpie",
    // 11-20
    "Metapod", "Butterfree", "Weedle", "Kakuna", "Beedrill",
    "Pidgey", "Pidgeotto", "Pidgeot", "Rattata", "Raticate",
    // 21-30
    "Spearow", "Fearow", "Ekans", "Arbok", "Pikachu",
    "Raichu", "Sandshrew", "Sandslash", "Nidoran Female", "Nidorina",
    // 31-40
    "Nidoqueen", "Nidoran Male", "Nidorino", "Nidoking", "Clefairy",
    "Clefable", "Vulpix", "Ninetales", "Jigglypuff", "Wigglytuff",
    // 41-50
    "Zubat", "Golbat", "Oddish", "Gloom", "Vileplume",
    "Paras", "Parasect", "Venonat", "Venomoth", "Diglett",
    // 51-60
    "Dugtrio", "Meowth", "Persian", "Psyduck", "Golduck",
    "Mankey", "Primeape", "Growlithe", "Arcanine", "Poliwag",
    // 61-70
    "Poliwhirl", "Poliwrath", "Abra", "Kadabra", "Alakazam",
    "Machop", "Machoke", "Machamp", "Bellsprout", "Weepinbell",
    // 71-80
    "Victreebel", "Tentacool", "Tentacruel", "Geodude", "Graveler",
    "Golem", "Ponyta", "Rapidash", "Slowpoke", "Slowbro",
    // 81-90
    "Magnemite", "Magneton", "Farfetch'd", "Doduo", "Dodrio",
    "Seel", "Dewgong", "Grimer", "Muk", "Shellder",
    // 91-100
    "Cloyster", "Gastly", "Haunter", "Gengar", "Onix",
    "Drowzee", "Hypno", "Krabby", "Kingler", "Voltorb",
    // 101-110
    "Electrode", "Exeggcute", "Exeggutor", "Cubone", "Marowak",
    "Hitmonlee", "Hitmonchan", "Lickitung", "Koffing", "Weezing",
    // 111-120
    "Rhyhorn", "Rhydon", "Chansey", "Tangela", "Kangaskhan",
    "Horsea", "Seadra", "Goldeen", "Seaking", "Staryu",
    // 121-130
    "Starmie", "Mr. Mime", "Scyther", "Jynx", "Electabuzz",
    "Magamar", "Pinsir", "Tauros", "Magikarp", "Gyarados",
    // 131-140
    "Lapras", "Ditto", "Eevee", "Vaporeon", "Jolteon",
    "Flareon", "Porygon", "Omanyte", "Omastar", "Kabuto",
    // 141-150
    "Kabutops", "Aerodactyl", "Snorlax", "Articuno", "Zapdos",
    "Moltres", "Dratini", "Dragonair", "Dragonite", "Mewtwo",
    // 151-160
    "Mew", "Chikorita", "Bayleef", "Meganium", "Cyndaquil",
    "Quilava", "Typhlosion", "Totodile", "Croconaw", "Feraligatr",
    // 161-170
    "Sentret", "Furret", "Hoothoot", "Noctowl", "Ledyba",
    "Ledian", "Spinarak", "Ariados", "Crobat", "Chinchou",
    // 171-180
    "Lanturn", "Pichu", "Cleffa", "Igglybuff", "Togepi",
    "Togetic", "Natu", "Xatu", "Mareep", "Flaaffy",
    // 181-190
    "Ampharos", "Bellossom", "Marill", "Azumarill", "Sudowoodo",
    "Politoed", "Hoppip", "Skiploom", "Jumpluff", "Aipom",
    // 191-200
    "Sunkern", "Sunflora", "Yanma", "Wooper", "Quagsire",
    "Espeon", "Umbreon", "Murkrow", "Slowking", "Misdreavus",
    // 201-210
    "Unown", "Wobbuffet", "Girafarig", "Pineco", "Forretress",
    "Dunsparce", "Gligar", "Steelix", "Snubbull", "Granbull",
    // 211-220
    "Qwilfish", "Scizor", "Shuckle", "Heracross", "Sneasel",
    "Teddiursa", "Ursaring", "Slugma", "Magcargo", "Swinub",
    // 221-230
    "Piloswine", "Corsola", "Remoraid", "Octillery", "Delibird",
    "Mantine", "Skarmory", "Houndour", "Houndoom", "Kingdra",
    // 231-240
    "Phanpy", "Donphan", "Porygon 2", "Stantler", "Smeargle",
    "Tyrogue", "Hitmontop", "Smoochum", "Elekid", "Magby",
    // 241-250
    "Miltank", "Blissey", "Raikou", "Entei", "Suicune",
    "Larvitar", "Pupitar", "Tyranitar", "Lugia", "Ho-oh",
    // 251-251
    "Celebi",
};
// clang-format on

// True when the rows' names are the roster's, in its order: for a table's static_assert.
template <typename Row>
constexpr bool RowsFollowTheRoster(const std::array<Row, kSpeciesCount>& rows) {
    // Compares row i with roster entry i and stops at the first difference, so names and their
    // order are checked in one pass. A table that passes can be read with SpeciesId::Index as the
    // subscript, with no search by name. Swapping the rows of Ivysaur and Venusaur, for instance,
    // already fails at i = 1. The row type is free as long as it has a Name that compares with a
    // std::string_view.
    for (std::size_t i = 0; i < kSpeciesCount; ++i) {
        // A row left out shows up here too. Without the Ivysaur row, position 1 holds Venusaur and
        // the check fails there. Without the last row the array still has 251 elements, but the
        // final one is value-initialised; its Name, if a std::string_view as in the type table, is
        // then empty and differs from Celebi. The text is compared, not the pointers, so a row may
        // repeat the name as its own literal. Spelling counts to the letter: Porygon2 does not
        // match Porygon 2.
        if (rows[i].Name != kSpeciesRoster[i]) return false;
    }
    // Reached only after all 251 names agreed. Nothing but Name is compared, so the other columns
    // of a row need a check of their own, as the type table has for its two type cells.
    return true;
}

}  // namespace vantorel

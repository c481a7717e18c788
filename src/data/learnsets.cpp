// SPDX-License-Identifier: MIT
#include "data/learnsets.h"

#include "data/species_roster.h"

namespace vantorel {
namespace {

// One species with its two move lists, each kept as a single text that LearnsetNames later takes
// apart. A long list is written as several adjacent literals that the compiler joins, so every
// piece but the last must end in "|". Without it two names would run together: "Tackle" followed
// by "Take Down" would become "TackleTake Down", and neither move would be found.
struct LearnsetRow {
    // Not needed to find a row, since Learnset goes by position. It is there so that
    // FollowsTheRoster can compare each row with the roster, and so that a reader can find a
    // species in the table.
    std::string_view Species;
    // An empty text does not by itself prove that the species is missing from generation 1: Ditto
    // has one in both columns, because it learns none of the listed moves.
    std::string_view Generation1;  // "" for a species generation 1 does not have
    // A complete list, not an addition to Generation1: a lookup for generation 2 reads this text
    // alone. A move added to the first list must therefore be repeated here, as with Bulbasaur's
    // "Razor Leaf", which stands in both. Empty where the species learns none of the listed moves,
    // as for Ditto and Wobbuffet.
    std::string_view Generation2;
};

// Per species in roster order: the list's moves it or a pre-evolution learns by level, machine,
// breeding, tutor or event, separated by "|". Generation 2 includes the generation-1 moves, as
// a team may trade back for them.
// clang-format off
constexpr std::array<LearnsetRow, kSpeciesCount> kLearnsets = {{
    {"Bulbasaur",
        "Body Slam|Cut|Double-Edge|Mega Drain|Rage|Razor Leaf|Solar Beam|Tackle|"
        "Take Down|Vine Whip",
        "Ancient Power|Body Slam|Cut|Double-Edge|Frustration|Fury Cutter|Giga Drain|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Mega Drain|Mud-Slap|Petal Dance|Rage|Razor Leaf|Razor Wind|Return|"
        "Skull Bash|Snore|Solar Beam|Tackle|Take Down|Vine Whip"},
    {"Ivysaur",
        "Body Slam|Cut|Double-Edge|Mega Drain|Rage|Razor Leaf|Solar Beam|Tackle|"
        "Take Down|Vine Whip",
        "Ancient Power|Body Slam|Cut|Double-Edge|Frustration|Fury Cutter|Giga Drain|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Mega Drain|Mud-Slap|Petal Dance|Rage|Razor Leaf|Razor Wind|Return|"
        "Skull Bash|Snore|Solar Beam|Tackle|Take Down|Vine Whip"},
    {"Venusaur",
        "Body Slam|Cut|Double-Edge|Hyper Beam|Mega Drain|Rage|Razor Leaf|Solar Beam|"
        "Tackle|Take Down|Vine Whip",
        "Ancient Power|Body Slam|Cut|Double-Edge|Frustration|Fury Cutter|Giga Drain|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Mega Drain|Mud-Slap|Petal Dance|Rage|Razor Leaf|Razor Wind|"
        "Return|Skull Bash|Snore|Solar Beam|Tackle|Take Down|Vine Whip"},
    {"Charmander",
        "Body Slam|Cut|Dig|Double-Edge|Ember|Fire Blast|Fire Spin|Flamethrower|Mega Kick|"
        "Mega Punch|Rage|Scratch|Skull Bash|Slash|Strength|Submission|Swift|Take Down",
        "Ancient Power|Beat Up|Bite|Body Slam|Crunch|Cut|Dig|Double-Edge|Dragonbreath|"
        "Dynamicpunch|Ember|Fire Blast|Fire Punch|Fire Spin|Flamethrower|Frustration|"
        "Fury Cutter|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Outrage|Rage|Return|"
        "Rock Slide|Rock Smash|Scratch|Skull Bash|Slash|Snore|Strength|Submission|Swift|"
        "Take Down"},
    {"Charmeleon",
        "Body Slam|Cut|Dig|Double-Edge|Ember|Fire Blast|Fire Spin|Flamethrower|Mega Kick|"
        "Mega Punch|Rage|Scratch|Skull Bash|Slash|Strength|Submission|Swift|Take Down",
        "Ancient Power|Beat Up|Bite|Body Slam|Crunch|Cut|Dig|Double-Edge|Dragonbreath|"
        "Dynamicpunch|Ember|Fire Blast|Fire Punch|Fire Spin|Flamethrower|Frustration|"
        "Fury Cutter|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Outrage|Rage|Return|"
        "Rock Slide|Rock Smash|Scratch|Skull Bash|Slash|Snore|Strength|Submission|Swift|"
        "Take Down"},
    {"Charizard",
        "Body Slam|Cut|Dig|Double-Edge|Earthquake|Ember|Fire Blast|Fire Spin|"
        "Flamethrower|Fly|Hyper Beam|Mega Kick|Mega Punch|Rage|Scratch|Skull Bash|Slash|"
        "Strength|Submission|Swift|Take Down",
        "Ancient Power|Beat Up|Bite|Body Slam|Crunch|Cut|Dig|Double-Edge|Dragonbreath|"
        "Dynamicpunch|Earthquake|Ember|Fire Blast|Fire Punch|Fire Spin|Flamethrower|Fly|"
        "Frustration|Fury Cutter|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|Mega Kick|Mega Punch|"
        "Mud-Slap|Outrage|Rage|Return|Rock Slide|Rock Smash|Scratch|Skull Bash|Slash|"
        "Snore|Steel Wing|Strength|Submission|Swift|Take Down|Wing Attack"},
    {"Squirtle",
        "Bite|Blizzard|Body Slam|Bubble|Bubblebeam|Dig|Double-Edge|Hydro Pump|Ice Beam|"
        "Mega Kick|Mega Punch|Rage|Skull Bash|Strength|Submission|Surf|Tackle|Take Down|"
        "Water Gun",
        "Bite|Blizzard|Body Slam|Bubble|Bubblebeam|Confusion|Dig|Double-Edge|"
        "Dynamicpunch|Flail|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|Ice Punch|Icy Wind|"
        "Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Rage|Rapid Spin|Return|Rock Smash|"
        "Rollout|Skull Bash|Snore|Strength|Submission|Surf|Tackle|Take Down|Water Gun|"
        "Waterfall|Whirlpool|Zap Cannon"},
    {"Wartortle",
        "Bite|Blizzard|Body Slam|Bubble|Bubblebeam|Dig|Double-Edge|Hydro Pump|Ice Beam|"
        "Mega Kick|Mega Punch|Rage|Skull Bash|Strength|Submission|Surf|Tackle|Take Down|"
        "Water Gun",
        "Bite|Blizzard|Body Slam|Bubble|Bubblebeam|Confusion|Dig|Double-Edge|"
        "Dynamicpunch|Flail|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|Ice Punch|Icy Wind|"
        "Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Rage|Rapid Spin|Return|Rock Smash|"
        "Rollout|Skull Bash|Snore|Strength|Submission|Surf|Tackle|Take Down|Water Gun|"
        "Waterfall|Whirlpool|Zap Cannon"},
    {"Blastoise",
        "Bite|Blizzard|Body Slam|Bubble|Bubblebeam|Dig|Double-Edge|Earthquake|Hydro Pump|"
        "Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Rage|Skull Bash|Strength|Submission|"
        "Surf|Tackle|Take Down|Water Gun",
        "Bite|Blizzard|Body Slam|Bubble|Bubblebeam|Confusion|Dig|Double-Edge|"
        "Dynamicpunch|Earthquake|Flail|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|"
        "Ice Punch|Icy Wind|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Rage|Rapid Spin|"
        "Return|Rock Smash|Rollout|Skull Bash|Snore|Strength|Submission|Surf|Tackle|"
        "Take Down|Water Gun|Waterfall|Whirlpool|Zap Cannon"},
    {"Caterpie",
        "Tackle",
        "Tackle"},
    {"Metapod",
        "Tackle",
        "Tackle"},
    {"Butterfree",
        "Confusion|Double-Edge|Gust|Hyper Beam|Mega Drain|Psybeam|Psychic|Rage|"
        "Razor Wind|Solar Beam|Swift|Tackle|Take Down",
        "Confusion|Double-Edge|Frustration|Giga Drain|Gust|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mega Drain|Psybeam|"
        "Psychic|Rage|Razor Wind|Return|Snore|Solar Beam|Swift|Tackle|Take Down"},
    {"Weedle",
        "Poison Sting",
        "Poison Sting"},
    {"Kakuna",
        "Poison Sting",
        "Poison Sting"},
    {"Beedrill",
        "Cut|Double-Edge|Fury Attack|Hyper Beam|Mega Drain|Pin Missile|Poison Sting|Rage|"
        "Skull Bash|Swift|Take Down|Twineedle",
        "Cut|Double-Edge|Frustration|Fury Attack|Fury Cutter|Giga Drain|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mega Drain|"
        "Pin Missile|Poison Sting|Pursuit|Rage|Return|Skull Bash|Sludge Bomb|Snore|Swift|"
        "Take Down|Twineedle"},
    {"Pidgey",
        "Double-Edge|Fly|Gust|Quick Attack|Rage|Razor Wind|Sky Attack|Swift|Take Down|"
        "Wing Attack",
        "Double-Edge|Faint Attack|Fly|Frustration|Gust|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mud-Slap|Pursuit|Quick Attack|"
        "Rage|Razor Wind|Return|Sky Attack|Snore|Steel Wing|Swift|Tackle|Take Down|Thief|"
        "Wing Attack"},
    {"Pidgeotto",
        "Double-Edge|Fly|Gust|Quick Attack|Rage|Razor Wind|Sky Attack|Swift|Take Down|"
        "Wing Attack",
        "Double-Edge|Faint Attack|Fly|Frustration|Gust|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mud-Slap|Pursuit|Quick Attack|"
        "Rage|Razor Wind|Return|Sky Attack|Snore|Steel Wing|Swift|Tackle|Take Down|Thief|"
        "Wing Attack"},
    {"Pidgeot",
        "Double-Edge|Fly|Gust|Hyper Beam|Quick Attack|Rage|Razor Wind|Sky Attack|Swift|"
        "Take Down|Wing Attack",
        "Double-Edge|Faint Attack|Fly|Frustration|Gust|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mud-Slap|Pursuit|"
        "Quick Attack|Rage|Razor Wind|Return|Sky Attack|Snore|Steel Wing|Swift|Tackle|"
        "Take Down|Thief|Wing Attack"},
    {"Rattata",
        "Blizzard|Body Slam|Bubblebeam|Dig|Double-Edge|Hyper Fang|Quick Attack|Rage|"
        "Skull Bash|Swift|Tackle|Take Down|Thunder|Thunderbolt|Water Gun",
        "Bite|Blizzard|Body Slam|Bubblebeam|Dig|Double-Edge|Flame Wheel|Frustration|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Fang|Icy Wind|Iron Tail|Mud-Slap|Pursuit|Quick Attack|"
        "Rage|Return|Reversal|Rock Smash|Shadow Ball|Skull Bash|Snore|Swift|Tackle|"
        "Take Down|Thief|Thunder|Thunderbolt|Water Gun"},
    {"Raticate",
        "Blizzard|Body Slam|Bubblebeam|Dig|Double-Edge|Hyper Beam|Hyper Fang|Ice Beam|"
        "Quick Attack|Rage|Skull Bash|Swift|Tackle|Take Down|Thunder|Thunderbolt|"
        "Water Gun",
        "Bite|Blizzard|Body Slam|Bubblebeam|Cut|Dig|Double-Edge|Flame Wheel|Frustration|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Hyper Fang|Ice Beam|Icy Wind|Iron Tail|Mud-Slap|"
        "Pursuit|Quick Attack|Rage|Return|Reversal|Rock Smash|Shadow Ball|Skull Bash|"
        "Snore|Strength|Swift|Tackle|Take Down|Thief|Thunder|Thunderbolt|Water Gun"},
    {"Spearow",
        "Double-Edge|Drill Peck|Fly|Fury Attack|Peck|Rage|Razor Wind|Sky Attack|Swift|"
        "Take Down",
        "Double-Edge|Drill Peck|Faint Attack|False Swipe|Fly|Frustration|Fury Attack|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Mud-Slap|Peck|Pursuit|Quick Attack|Rage|Razor Wind|Return|Sky Attack|Snore|"
        "Steel Wing|Swift|Take Down|Thief|Tri Attack"},
    {"Fearow",
        "Double-Edge|Drill Peck|Fly|Fury Attack|Hyper Beam|Pay Day|Peck|Rage|Razor Wind|"
        "Sky Attack|Swift|Take Down",
        "Double-Edge|Drill Peck|Faint Attack|False Swipe|Fly|Frustration|Fury Attack|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hyper Beam|Mud-Slap|Pay Day|Peck|Pursuit|Quick Attack|Rage|Razor Wind|Return|"
        "Sky Attack|Snore|Steel Wing|Swift|Take Down|Thief|Tri Attack"},
    {"Ekans",
        "Acid|Bite|Body Slam|Dig|Double-Edge|Earthquake|Mega Drain|Poison Sting|Rage|"
        "Rock Slide|Skull Bash|Strength|Take Down|Wrap",
        "Acid|Beat Up|Bite|Body Slam|Crunch|Dig|Double-Edge|Earthquake|Frustration|"
        "Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Mega Drain|Poison Sting|Pursuit|Rage|Return|Rock Slide|"
        "Skull Bash|Slam|Sludge Bomb|Snore|Strength|Take Down|Thief|Wrap"},
    {"Arbok",
        "Acid|Bite|Body Slam|Dig|Double-Edge|Earthquake|Hyper Beam|Mega Drain|"
        "Poison Sting|Rage|Rock Slide|Skull Bash|Strength|Take Down|Wrap",
        "Acid|Beat Up|Bite|Body Slam|Crunch|Dig|Double-Edge|Earthquake|Frustration|"
        "Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Mega Drain|Poison Sting|Pursuit|Rage|Return|"
        "Rock Slide|Skull Bash|Slam|Sludge Bomb|Snore|Strength|Take Down|Thief|Wrap"},
    {"Pikachu",
        "Body Slam|Double-Edge|Fly|Mega Kick|Mega Punch|Pay Day|Quick Attack|Rage|"
        "Skull Bash|Slam|Submission|Surf|Swift|Take Down|Thunder|Thunderbolt|Thundershock",
        "Body Slam|Dizzy Punch|Double-Edge|DoubleSlap|Dynamicpunch|Fly|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Pay Day|Petal Dance|"
        "Quick Attack|Rage|Return|Reversal|Rollout|Skull Bash|Slam|Snore|Strength|"
        "Submission|Surf|Swift|Take Down|Thunder|Thunderbolt|Thunderpunch|Thundershock|"
        "Zap Cannon"},
    {"Raichu",
        "Body Slam|Double-Edge|Fly|Hyper Beam|Mega Kick|Mega Punch|Pay Day|Quick Attack|"
        "Rage|Skull Bash|Slam|Submission|Surf|Swift|Take Down|Thunder|Thunderbolt|"
        "Thundershock",
        "Body Slam|Dizzy Punch|Double-Edge|DoubleSlap|Dynamicpunch|Fly|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Pay Day|Petal Dance|"
        "Quick Attack|Rage|Return|Reversal|Rollout|Skull Bash|Slam|Snore|Strength|"
        "Submission|Surf|Swift|Take Down|Thief|Thunder|Thunderbolt|Thunderpunch|"
        "Thundershock|Zap Cannon"},
    {"Sandshrew",
        "Body Slam|Cut|Dig|Double-Edge|Earthquake|Fury Swipes|Poison Sting|Rage|"
        "Rock Slide|Scratch|Skull Bash|Slash|Strength|Submission|Swift|Take Down",
        "Body Slam|Cut|Dig|Double-Edge|Dynamicpunch|Earthquake|Flail|Frustration|"
        "Fury Cutter|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Metal Claw|Mud-Slap|Poison Sting|"
        "Rage|Rapid Spin|Return|Rock Slide|Rock Smash|Rollout|Scratch|Skull Bash|Slash|"
        "Snore|Strength|Submission|Swift|Take Down|Thief"},
    {"Sandslash",
        "Body Slam|Cut|Dig|Double-Edge|Earthquake|Fury Swipes|Hyper Beam|Poison Sting|"
        "Rage|Rock Slide|Scratch|Skull Bash|Slash|Strength|Submission|Swift|Take Down",
        "Body Slam|Cut|Dig|Double-Edge|Dynamicpunch|Earthquake|Flail|Frustration|"
        "Fury Cutter|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|Metal Claw|Mud-Slap|"
        "Poison Sting|Rage|Rapid Spin|Return|Rock Slide|Rock Smash|Rollout|Scratch|"
        "Skull Bash|Slash|Snore|Strength|Submission|Swift|Take Down|Thief"},
    {"Nidoran Female",
        "Bite|Blizzard|Body Slam|Double Kick|Double-Edge|Fury Swipes|Poison Sting|Rage|"
        "Scratch|Skull Bash|Tackle|Take Down|Thunder|Thunderbolt",
        "Beat Up|Bite|Blizzard|Body Slam|Double Kick|Double-Edge|Frustration|Fury Swipes|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Iron Tail|Mud-Slap|Poison Sting|Rage|Return|Scratch|Skull Bash|Snore|"
        "Tackle|Take Down|Thief|Thunder|Thunderbolt"},
    {"Nidorina",
        "Bite|Blizzard|Body Slam|Bubblebeam|Double Kick|Double-Edge|Fury Swipes|Ice Beam|"
        "Poison Sting|Rage|Scratch|Skull Bash|Tackle|Take Down|Thunder|Thunderbolt|"
        "Water Gun",
        "Beat Up|Bite|Blizzard|Body Slam|Bubblebeam|Double Kick|Double-Edge|Frustration|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Ice Beam|Iron Tail|Mud-Slap|Poison Sting|Rage|Return|"
        "Rock Smash|Scratch|Skull Bash|Snore|Strength|Tackle|Take Down|Thief|Thunder|"
        "Thunderbolt|Water Gun"},
    {"Nidoqueen",
        "Bite|Blizzard|Body Slam|Bubblebeam|Double Kick|Double-Edge|Earthquake|"
        "Fire Blast|Fury Swipes|Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Pay Day|"
        "Poison Sting|Rage|Rock Slide|Scratch|Skull Bash|Strength|Submission|Surf|Tackle|"
        "Take Down|Thunder|Thunderbolt|Water Gun",
        "Beat Up|Bite|Blizzard|Body Slam|Bubblebeam|Double Kick|Double-Edge|Dynamicpunch|"
        "Earthquake|Fire Blast|Fire Punch|Flamethrower|Frustration|Fury Cutter|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mega Kick|"
        "Mega Punch|Mud-Slap|Pay Day|Poison Sting|Rage|Return|Rock Slide|Rock Smash|"
        "Scratch|Shadow Ball|Skull Bash|Snore|Strength|Submission|Surf|Tackle|Take Down|"
        "Thief|Thunder|Thunderbolt|Thunderpunch|Water Gun"},
    {"Nidoran Male",
        "Blizzard|Body Slam|Double Kick|Double-Edge|Fury Attack|Horn Attack|Poison Sting|"
        "Rage|Skull Bash|Tackle|Take Down|Thunder|Thunderbolt",
        "Beat Up|Blizzard|Body Slam|Confusion|Double Kick|Double-Edge|Frustration|"
        "Fury Attack|Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Mud-Slap|Poison Sting|Rage|"
        "Return|Skull Bash|Snore|Tackle|Take Down|Thief|Thunder|Thunderbolt"},
    {"Nidorino",
        "Blizzard|Body Slam|Bubblebeam|Double Kick|Double-Edge|Fury Attack|Horn Attack|"
        "Ice Beam|Poison Sting|Rage|Skull Bash|Tackle|Take Down|Thunder|Thunderbolt|"
        "Water Gun",
        "Beat Up|Blizzard|Body Slam|Bubblebeam|Confusion|Double Kick|Double-Edge|"
        "Frustration|Fury Attack|Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|Iron Tail|Mud-Slap|"
        "Poison Sting|Rage|Return|Rock Smash|Skull Bash|Snore|Strength|Tackle|Take Down|"
        "Thief|Thunder|Thunderbolt|Water Gun"},
    {"Nidoking",
        "Blizzard|Body Slam|Bubblebeam|Double Kick|Double-Edge|Earthquake|Fire Blast|"
        "Fury Attack|Horn Attack|Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Pay Day|"
        "Poison Sting|Rage|Rock Slide|Skull Bash|Strength|Submission|Surf|Tackle|"
        "Take Down|Thrash|Thunder|Thunderbolt|Water Gun",
        "Beat Up|Blizzard|Body Slam|Bubblebeam|Confusion|Double Kick|Double-Edge|"
        "Dynamicpunch|Earthquake|Fire Blast|Fire Punch|Flamethrower|Frustration|"
        "Fury Attack|Fury Cutter|Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Ice Punch|"
        "Icy Wind|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Pay Day|Poison Sting|Rage|"
        "Return|Rock Slide|Rock Smash|Shadow Ball|Skull Bash|Snore|Strength|Submission|"
        "Surf|Tackle|Take Down|Thief|Thrash|Thunder|Thunderbolt|Thunderpunch|Water Gun"},
    {"Clefairy",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|DoubleSlap|Fire Blast|Ice Beam|"
        "Mega Kick|Mega Punch|Pound|Psychic|Rage|Skull Bash|Solar Beam|Strength|"
        "Submission|Take Down|Thunder|Thunderbolt|Tri Attack|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Dizzy Punch|Double-Edge|DoubleSlap|Dream Eater|"
        "Dynamicpunch|Fire Blast|Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|"
        "Ice Punch|Icy Wind|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Petal Dance|Pound|"
        "Psychic|Rage|Return|Rollout|Shadow Ball|Skull Bash|Snore|Solar Beam|Strength|"
        "Submission|Swift|Take Down|Thunder|Thunderbolt|Thunderpunch|Tri Attack|"
        "Water Gun|Zap Cannon"},
    {"Clefable",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|DoubleSlap|Fire Blast|Hyper Beam|"
        "Ice Beam|Mega Kick|Mega Punch|Pound|Psychic|Rage|Skull Bash|Solar Beam|Strength|"
        "Submission|Take Down|Thunder|Thunderbolt|Tri Attack|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Dizzy Punch|Double-Edge|DoubleSlap|Dream Eater|"
        "Dynamicpunch|Fire Blast|Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Petal Dance|"
        "Pound|Psychic|Rage|Return|Rollout|Shadow Ball|Skull Bash|Snore|Solar Beam|"
        "Strength|Submission|Swift|Take Down|Thunder|Thunderbolt|Thunderpunch|Tri Attack|"
        "Water Gun|Zap Cannon"},
    {"Vulpix",
        "Body Slam|Dig|Double-Edge|Ember|Fire Blast|Fire Spin|Flamethrower|Quick Attack|"
        "Rage|Skull Bash|Swift|Take Down",
        "Body Slam|Dig|Double-Edge|Ember|Faint Attack|Fire Blast|Fire Spin|Flail|"
        "Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Quick Attack|Rage|Return|"
        "Skull Bash|Snore|Swift|Take Down"},
    {"Ninetales",
        "Body Slam|Dig|Double-Edge|Ember|Fire Blast|Fire Spin|Flamethrower|Hyper Beam|"
        "Quick Attack|Rage|Skull Bash|Swift|Take Down",
        "Body Slam|Dig|Double-Edge|Ember|Faint Attack|Fire Blast|Fire Spin|Flail|"
        "Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|Quick Attack|Rage|"
        "Return|Skull Bash|Snore|Swift|Take Down"},
    {"Jigglypuff",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|DoubleSlap|Fire Blast|Ice Beam|"
        "Mega Kick|Mega Punch|Pound|Psychic|Rage|Skull Bash|Solar Beam|Strength|"
        "Submission|Take Down|Thunder|Thunderbolt|Tri Attack|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Dizzy Punch|Double-Edge|DoubleSlap|Dream Eater|"
        "Dynamicpunch|Faint Attack|Fire Blast|Fire Punch|Flamethrower|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Ice Beam|Ice Punch|Icy Wind|Mega Kick|Mega Punch|Mud-Slap|Petal Dance|"
        "Pound|Psychic|Rage|Return|Rollout|Shadow Ball|Skull Bash|Snore|Solar Beam|"
        "Strength|Submission|Take Down|Thunder|Thunderbolt|Thunderpunch|Tri Attack|"
        "Water Gun|Zap Cannon"},
    {"Wigglytuff",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|DoubleSlap|Fire Blast|Hyper Beam|"
        "Ice Beam|Mega Kick|Mega Punch|Pound|Psychic|Rage|Skull Bash|Solar Beam|Strength|"
        "Submission|Take Down|Thunder|Thunderbolt|Tri Attack|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Dizzy Punch|Double-Edge|DoubleSlap|Dream Eater|"
        "Dynamicpunch|Faint Attack|Fire Blast|Fire Punch|Flamethrower|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Mega Kick|Mega Punch|Mud-Slap|"
        "Petal Dance|Pound|Psychic|Rage|Return|Rollout|Shadow Ball|Skull Bash|Snore|"
        "Solar Beam|Strength|Submission|Take Down|Thunder|Thunderbolt|Thunderpunch|"
        "Tri Attack|Water Gun|Zap Cannon"},
    {"Zubat",
        "Bite|Double-Edge|Leech Life|Mega Drain|Rage|Razor Wind|Swift|Take Down|"
        "Wing Attack",
        "Bite|Double-Edge|Faint Attack|Flail|Frustration|Giga Drain|Gust|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Leech Life|Mega Drain|"
        "Pursuit|Quick Attack|Rage|Razor Wind|Return|Snore|Steel Wing|Swift|Take Down|"
        "Thief|Wing Attack"},
    {"Golbat",
        "Bite|Double-Edge|Hyper Beam|Leech Life|Mega Drain|Rage|Razor Wind|Swift|"
        "Take Down|Wing Attack",
        "Bite|Double-Edge|Faint Attack|Flail|Frustration|Giga Drain|Gust|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Leech Life|"
        "Mega Drain|Pursuit|Quick Attack|Rage|Razor Wind|Return|Snore|Steel Wing|Swift|"
        "Take Down|Thief|Wing Attack"},
    {"Oddish",
        "Absorb|Acid|Cut|Double-Edge|Mega Drain|Petal Dance|Rage|Solar Beam|Take Down",
        "Absorb|Acid|Cut|Double-Edge|Flail|Frustration|Giga Drain|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mega Drain|Petal Dance|"
        "Rage|Razor Leaf|Return|Sludge Bomb|Snore|Solar Beam|Take Down"},
    {"Gloom",
        "Absorb|Acid|Cut|Double-Edge|Mega Drain|Petal Dance|Rage|Solar Beam|Take Down",
        "Absorb|Acid|Cut|Double-Edge|Flail|Frustration|Giga Drain|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mega Drain|Petal Dance|"
        "Rage|Razor Leaf|Return|Sludge Bomb|Snore|Solar Beam|Take Down"},
    {"Vileplume",
        "Absorb|Acid|Body Slam|Cut|Double-Edge|Hyper Beam|Mega Drain|Petal Dance|Rage|"
        "Solar Beam|Take Down",
        "Absorb|Acid|Body Slam|Cut|Double-Edge|Flail|Frustration|Giga Drain|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Mega Drain|Petal Dance|Rage|Razor Leaf|Return|Sludge Bomb|Snore|Solar Beam|"
        "Take Down"},
    {"Paras",
        "Body Slam|Cut|Dig|Double-Edge|Leech Life|Mega Drain|Rage|Scratch|Skull Bash|"
        "Slash|Solar Beam|Take Down",
        "Body Slam|Cut|Dig|Double-Edge|False Swipe|Flail|Frustration|Fury Cutter|"
        "Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Leech Life|Mega Drain|Psybeam|Pursuit|Rage|Return|Rock Smash|Scratch|"
        "Skull Bash|Slash|Sludge Bomb|Snore|Solar Beam|Take Down|Thief"},
    {"Parasect",
        "Body Slam|Cut|Dig|Double-Edge|Hyper Beam|Leech Life|Mega Drain|Rage|Scratch|"
        "Skull Bash|Slash|Solar Beam|Take Down",
        "Body Slam|Cut|Dig|Double-Edge|False Swipe|Flail|Frustration|Fury Cutter|"
        "Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Leech Life|Mega Drain|Psybeam|Pursuit|Rage|Return|"
        "Rock Smash|Scratch|Skull Bash|Slash|Sludge Bomb|Snore|Solar Beam|Take Down|Thief"},
    {"Venonat",
        "Confusion|Double-Edge|Leech Life|Mega Drain|Psybeam|Psychic|Rage|Solar Beam|"
        "Tackle|Take Down",
        "Confusion|Double-Edge|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Leech Life|Mega Drain|Psybeam|"
        "Psychic|Rage|Return|Sludge Bomb|Snore|Solar Beam|Swift|Tackle|Take Down|Thief"},
    {"Venomoth",
        "Confusion|Double-Edge|Hyper Beam|Leech Life|Mega Drain|Psybeam|Psychic|Rage|"
        "Razor Wind|Solar Beam|Swift|Tackle|Take Down",
        "Confusion|Double-Edge|Frustration|Giga Drain|Gust|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Leech Life|Mega Drain|"
        "Psybeam|Psychic|Rage|Razor Wind|Return|Sludge Bomb|Snore|Solar Beam|Swift|"
        "Tackle|Take Down|Thief"},
    {"Diglett",
        "Body Slam|Cut|Dig|Double-Edge|Earthquake|Rage|Rock Slide|Scratch|Slash|Take Down",
        "Ancient Power|Beat Up|Body Slam|Cut|Dig|Double-Edge|Earthquake|Faint Attack|"
        "Frustration|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Magnitude|Mud-Slap|Pursuit|Rage|Return|Rock Slide|Rock Smash|Scratch|"
        "Slash|Sludge Bomb|Snore|Take Down|Thief"},
    {"Dugtrio",
        "Body Slam|Cut|Dig|Double-Edge|Earthquake|Hyper Beam|Rage|Rock Slide|Scratch|"
        "Slash|Take Down",
        "Ancient Power|Beat Up|Body Slam|Cut|Dig|Double-Edge|Earthquake|Faint Attack|"
        "Frustration|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Magnitude|Mud-Slap|Pursuit|Rage|Return|Rock Slide|"
        "Rock Smash|Scratch|Slash|Sludge Bomb|Snore|Take Down|Thief|Tri Attack"},
    {"Meowth",
        "Bite|Body Slam|Bubblebeam|Double-Edge|Fury Swipes|Pay Day|Rage|Scratch|"
        "Skull Bash|Slash|Swift|Take Down|Thunder|Thunderbolt|Water Gun",
        "Bite|Body Slam|Bubblebeam|Double-Edge|Dream Eater|Faint Attack|Frustration|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Icy Wind|Iron Tail|Mud-Slap|Pay Day|Rage|Return|Scratch|"
        "Shadow Ball|Skull Bash|Slash|Snore|Swift|Take Down|Thief|Thunder|Thunderbolt|"
        "Water Gun|Zap Cannon"},
    {"Persian",
        "Bite|Body Slam|Bubblebeam|Double-Edge|Fury Swipes|Hyper Beam|Pay Day|Rage|"
        "Scratch|Skull Bash|Slash|Swift|Take Down|Thunder|Thunderbolt|Water Gun",
        "Bite|Body Slam|Bubblebeam|Double-Edge|Dream Eater|Faint Attack|Frustration|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Icy Wind|Iron Tail|Mud-Slap|Pay Day|Rage|Return|"
        "Scratch|Shadow Ball|Skull Bash|Slash|Snore|Swift|Take Down|Thief|Thunder|"
        "Thunderbolt|Water Gun|Zap Cannon"},
    {"Psyduck",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Dig|Double-Edge|Fury Swipes|Hydro Pump|"
        "Ice Beam|Mega Kick|Mega Punch|Pay Day|Rage|Scratch|Skull Bash|Strength|"
        "Submission|Surf|Swift|Take Down|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Cross Chop|Dig|Double-Edge|Dynamicpunch|"
        "Frustration|Fury Swipes|Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|Ice Punch|"
        "Icy Wind|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Pay Day|Petal Dance|Psybeam|"
        "Psychic|Rage|Return|Rock Smash|Scratch|Skull Bash|Snore|Strength|Submission|"
        "Surf|Swift|Take Down|Tri Attack|Water Gun|Waterfall|Whirlpool"},
    {"Golduck",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Dig|Double-Edge|Fury Swipes|Hydro Pump|"
        "Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Pay Day|Rage|Scratch|Skull Bash|"
        "Strength|Submission|Surf|Swift|Take Down|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Cross Chop|Dig|Double-Edge|Dynamicpunch|"
        "Frustration|Fury Cutter|Fury Swipes|Future Sight|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|"
        "Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Pay Day|"
        "Petal Dance|Psybeam|Psychic|Rage|Return|Rock Smash|Scratch|Skull Bash|Snore|"
        "Strength|Submission|Surf|Swift|Take Down|Tri Attack|Water Gun|Waterfall|"
        "Whirlpool"},
    {"Mankey",
        "Body Slam|Dig|Double-Edge|Fury Swipes|Karate Chop|Low Kick|Mega Kick|Mega Punch|"
        "Pay Day|Rage|Rock Slide|Scratch|Skull Bash|Strength|Submission|Swift|Take Down|"
        "Thrash|Thunder|Thunderbolt",
        "Beat Up|Body Slam|Cross Chop|Dig|Double-Edge|Dynamicpunch|Fire Punch|"
        "Frustration|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|Iron Tail|Karate Chop|Low Kick|"
        "Mega Kick|Mega Punch|Mud-Slap|Pay Day|Rage|Return|Reversal|Rock Slide|"
        "Rock Smash|Scratch|Skull Bash|Snore|Strength|Submission|Swift|Take Down|Thief|"
        "Thrash|Thunder|Thunderbolt|Thunderpunch"},
    {"Primeape",
        "Body Slam|Dig|Double-Edge|Fury Swipes|Hyper Beam|Karate Chop|Low Kick|Mega Kick|"
        "Mega Punch|Pay Day|Rage|Rock Slide|Scratch|Skull Bash|Strength|Submission|Swift|"
        "Take Down|Thrash|Thunder|Thunderbolt",
        "Beat Up|Body Slam|Cross Chop|Dig|Double-Edge|Dynamicpunch|Fire Punch|"
        "Frustration|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Punch|Iron Tail|Karate Chop|"
        "Low Kick|Mega Kick|Mega Punch|Mud-Slap|Pay Day|Rage|Return|Reversal|Rock Slide|"
        "Rock Smash|Scratch|Skull Bash|Snore|Strength|Submission|Swift|Take Down|Thief|"
        "Thrash|Thunder|Thunderbolt|Thunderpunch"},
    {"Growlithe",
        "Bite|Body Slam|Dig|Double-Edge|Ember|Fire Blast|Flamethrower|Rage|Skull Bash|"
        "Swift|Take Down",
        "Bite|Body Slam|Crunch|Dig|Double-Edge|Dragonbreath|Ember|Fire Blast|Fire Spin|"
        "Flame Wheel|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Rage|Return|Rock Smash|"
        "Skull Bash|Snore|Swift|Take Down|Thrash"},
    {"Arcanine",
        "Bite|Body Slam|Dig|Double-Edge|Ember|Fire Blast|Flamethrower|Hyper Beam|Rage|"
        "Skull Bash|Swift|Take Down",
        "Bite|Body Slam|Crunch|Dig|Double-Edge|Dragonbreath|Ember|Extremespeed|"
        "Fire Blast|Fire Spin|Flame Wheel|Flamethrower|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Iron Tail|Rage|Return|Rock Smash|Skull Bash|Snore|Swift|Take Down|Thrash"},
    {"Poliwag",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Double-Edge|DoubleSlap|Hydro Pump|Ice Beam|"
        "Psychic|Rage|Skull Bash|Surf|Take Down|Water Gun",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Double-Edge|DoubleSlap|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hydro Pump|Ice Beam|Icy Wind|Psychic|Rage|Return|Skull Bash|Snore|Surf|"
        "Take Down|Thief|Water Gun|Waterfall|Whirlpool"},
    {"Poliwhirl",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Double-Edge|DoubleSlap|Earthquake|"
        "Hydro Pump|Ice Beam|Mega Kick|Mega Punch|Psychic|Rage|Skull Bash|Strength|"
        "Submission|Surf|Take Down|Water Gun",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Double-Edge|DoubleSlap|Earthquake|"
        "Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hydro Pump|Ice Beam|Ice Punch|Icy Wind|Mega Kick|Mega Punch|"
        "Mud-Slap|Psychic|Rage|Return|Rock Smash|Skull Bash|Snore|Strength|Submission|"
        "Surf|Take Down|Thief|Water Gun|Waterfall|Whirlpool"},
    {"Poliwrath",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Double-Edge|DoubleSlap|Earthquake|"
        "Hydro Pump|Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Psychic|Rage|Skull Bash|"
        "Strength|Submission|Surf|Take Down|Water Gun",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Double-Edge|DoubleSlap|Dynamicpunch|"
        "Earthquake|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Ice Punch|"
        "Icy Wind|Mega Kick|Mega Punch|Mud-Slap|Psychic|Rage|Return|Rock Smash|"
        "Skull Bash|Snore|Strength|Submission|Surf|Take Down|Thief|Water Gun|Waterfall|"
        "Whirlpool"},
    {"Abra",
        "Body Slam|Double-Edge|Mega Kick|Mega Punch|Psychic|Rage|Skull Bash|Submission|"
        "Take Down|Tri Attack",
        "Body Slam|Double-Edge|Dream Eater|Dynamicpunch|Fire Punch|Frustration|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Ice Punch|Mega Kick|Mega Punch|Psychic|Rage|Return|Shadow Ball|Skull Bash|Snore|"
        "Submission|Take Down|Thief|Thunderpunch|Tri Attack|Zap Cannon"},
    {"Kadabra",
        "Body Slam|Confusion|Dig|Double-Edge|Mega Kick|Mega Punch|Psybeam|Psychic|Rage|"
        "Skull Bash|Submission|Take Down|Tri Attack",
        "Body Slam|Confusion|Dig|Double-Edge|Dream Eater|Dynamicpunch|Fire Punch|"
        "Frustration|Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|Mega Kick|Mega Punch|Psybeam|"
        "Psychic|Rage|Return|Shadow Ball|Skull Bash|Snore|Submission|Take Down|Thief|"
        "Thunderpunch|Tri Attack|Zap Cannon"},
    {"Alakazam",
        "Body Slam|Confusion|Dig|Double-Edge|Hyper Beam|Mega Kick|Mega Punch|Psybeam|"
        "Psychic|Rage|Skull Bash|Submission|Take Down|Tri Attack",
        "Body Slam|Confusion|Dig|Double-Edge|Dream Eater|Dynamicpunch|Fire Punch|"
        "Frustration|Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Punch|Mega Kick|Mega Punch|"
        "Psybeam|Psychic|Rage|Return|Shadow Ball|Skull Bash|Snore|Submission|Take Down|"
        "Thief|Thunderpunch|Tri Attack|Zap Cannon"},
    {"Machop",
        "Body Slam|Dig|Double-Edge|Earthquake|Fire Blast|Karate Chop|Low Kick|Mega Kick|"
        "Mega Punch|Rage|Rock Slide|Skull Bash|Strength|Submission|Take Down",
        "Body Slam|Cross Chop|Dig|Double-Edge|Dynamicpunch|Earthquake|False Swipe|"
        "Fire Blast|Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|Karate Chop|"
        "Low Kick|Mega Kick|Mega Punch|Mud-Slap|Rage|Return|Rock Slide|Rock Smash|"
        "Rolling Kick|Skull Bash|Snore|Strength|Submission|Take Down|Thief|Thrash|"
        "Thunderpunch|Vital Throw"},
    {"Machoke",
        "Body Slam|Dig|Double-Edge|Earthquake|Fire Blast|Karate Chop|Low Kick|Mega Kick|"
        "Mega Punch|Rage|Rock Slide|Skull Bash|Strength|Submission|Take Down",
        "Body Slam|Cross Chop|Dig|Double-Edge|Dynamicpunch|Earthquake|False Swipe|"
        "Fire Blast|Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|Karate Chop|"
        "Low Kick|Mega Kick|Mega Punch|Mud-Slap|Rage|Return|Rock Slide|Rock Smash|"
        "Rolling Kick|Skull Bash|Snore|Strength|Submission|Take Down|Thief|Thrash|"
        "Thunderpunch|Vital Throw"},
    {"Machamp",
        "Body Slam|Dig|Double-Edge|Earthquake|Fire Blast|Hyper Beam|Karate Chop|Low Kick|"
        "Mega Kick|Mega Punch|Rage|Rock Slide|Skull Bash|Strength|Submission|Take Down",
        "Body Slam|Cross Chop|Dig|Double-Edge|Dynamicpunch|Earthquake|False Swipe|"
        "Fire Blast|Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Punch|"
        "Karate Chop|Low Kick|Mega Kick|Mega Punch|Mud-Slap|Rage|Return|Rock Slide|"
        "Rock Smash|Rolling Kick|Skull Bash|Snore|Strength|Submission|Take Down|Thief|"
        "Thrash|Thunderpunch|Vital Throw"},
    {"Bellsprout",
        "Acid|Cut|Double-Edge|Mega Drain|Rage|Razor Leaf|Slam|Solar Beam|Take Down|"
        "Vine Whip|Wrap",
        "Acid|Cut|Double-Edge|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Leech Life|Mega Drain|Rage|"
        "Razor Leaf|Return|Slam|Sludge Bomb|Snore|Solar Beam|Take Down|Vine Whip|Wrap"},
    {"Weepinbell",
        "Acid|Cut|Double-Edge|Mega Drain|Rage|Razor Leaf|Slam|Solar Beam|Take Down|"
        "Vine Whip|Wrap",
        "Acid|Cut|Double-Edge|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Leech Life|Mega Drain|Rage|"
        "Razor Leaf|Return|Slam|Sludge Bomb|Snore|Solar Beam|Take Down|Vine Whip|Wrap"},
    {"Victreebel",
        "Acid|Body Slam|Cut|Double-Edge|Hyper Beam|Mega Drain|Rage|Razor Leaf|Slam|"
        "Solar Beam|Take Down|Vine Whip|Wrap",
        "Acid|Body Slam|Cut|Double-Edge|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Leech Life|Mega Drain|"
        "Rage|Razor Leaf|Return|Slam|Sludge Bomb|Snore|Solar Beam|Take Down|Vine Whip|"
        "Wrap"},
    {"Tentacool",
        "Acid|Blizzard|Bubblebeam|Constrict|Cut|Double-Edge|Hydro Pump|Ice Beam|"
        "Mega Drain|Poison Sting|Rage|Skull Bash|Surf|Take Down|Water Gun|Wrap",
        "Acid|Aurora Beam|Blizzard|Bubblebeam|Constrict|Cut|Double-Edge|Frustration|"
        "Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hydro Pump|Ice Beam|Icy Wind|Mega Drain|Poison Sting|Rage|Rapid Spin|"
        "Return|Skull Bash|Sludge Bomb|Snore|Surf|Take Down|Water Gun|Whirlpool|Wrap"},
    {"Tentacruel",
        "Acid|Blizzard|Bubblebeam|Constrict|Cut|Double-Edge|Hydro Pump|Hyper Beam|"
        "Ice Beam|Mega Drain|Poison Sting|Rage|Skull Bash|Surf|Take Down|Water Gun|Wrap",
        "Acid|Aurora Beam|Blizzard|Bubblebeam|Constrict|Cut|Double-Edge|Frustration|"
        "Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hydro Pump|Hyper Beam|Ice Beam|Icy Wind|Mega Drain|Poison Sting|Rage|"
        "Rapid Spin|Return|Skull Bash|Sludge Bomb|Snore|Surf|Take Down|Water Gun|"
        "Whirlpool|Wrap"},
    {"Geodude",
        "Body Slam|Dig|Double-Edge|Earthquake|Explosion|Fire Blast|Mega Punch|Rage|"
        "Rock Slide|Rock Throw|Self Destruct|Strength|Submission|Tackle|Take Down",
        "Body Slam|Dig|Double-Edge|Dynamicpunch|Earthquake|Explosion|Fire Blast|"
        "Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Magnitude|Mega Punch|Mud-Slap|"
        "Rage|Rapid Spin|Return|Rock Slide|Rock Smash|Rock Throw|Rollout|Self Destruct|"
        "Snore|Strength|Submission|Tackle|Take Down"},
    {"Graveler",
        "Body Slam|Dig|Double-Edge|Earthquake|Explosion|Fire Blast|Mega Punch|Rage|"
        "Rock Slide|Rock Throw|Self Destruct|Strength|Submission|Tackle|Take Down",
        "Body Slam|Dig|Double-Edge|Dynamicpunch|Earthquake|Explosion|Fire Blast|"
        "Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Magnitude|Mega Punch|Mud-Slap|"
        "Rage|Rapid Spin|Return|Rock Slide|Rock Smash|Rock Throw|Rollout|Self Destruct|"
        "Snore|Strength|Submission|Tackle|Take Down"},
    {"Golem",
        "Body Slam|Dig|Double-Edge|Earthquake|Explosion|Fire Blast|Hyper Beam|Mega Kick|"
        "Mega Punch|Rage|Rock Slide|Rock Throw|Self Destruct|Strength|Submission|Tackle|"
        "Take Down",
        "Body Slam|Dig|Double-Edge|Dynamicpunch|Earthquake|Explosion|Fire Blast|"
        "Fire Punch|Flamethrower|Frustration|Fury Cutter|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Magnitude|"
        "Mega Kick|Mega Punch|Mud-Slap|Rage|Rapid Spin|Return|Rock Slide|Rock Smash|"
        "Rock Throw|Rollout|Self Destruct|Snore|Strength|Submission|Tackle|Take Down"},
    {"Ponyta",
        "Body Slam|Double-Edge|Ember|Fire Blast|Fire Spin|Rage|Skull Bash|Stomp|Swift|"
        "Take Down",
        "Body Slam|Double Kick|Double-Edge|Ember|Fire Blast|Fire Spin|Flame Wheel|"
        "Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Low Kick|Quick Attack|Rage|"
        "Return|Skull Bash|Snore|Stomp|Swift|Tackle|Take Down|Thrash"},
    {"Rapidash",
        "Body Slam|Double-Edge|Ember|Fire Blast|Fire Spin|Hyper Beam|Pay Day|Rage|"
        "Skull Bash|Stomp|Swift|Take Down",
        "Body Slam|Double Kick|Double-Edge|Ember|Fire Blast|Fire Spin|Flame Wheel|"
        "Flamethrower|Frustration|Fury Attack|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|Low Kick|"
        "Pay Day|Quick Attack|Rage|Return|Skull Bash|Snore|Stomp|Swift|Tackle|Take Down|"
        "Thrash"},
    {"Slowpoke",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Dig|Double-Edge|Earthquake|Fire Blast|"
        "Head Butt|Ice Beam|Pay Day|Psychic|Rage|Skull Bash|Strength|Surf|Swift|"
        "Take Down|Tri Attack|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Dig|Double-Edge|Dream Eater|Earthquake|"
        "Fire Blast|Flamethrower|Frustration|Future Sight|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|Icy Wind|"
        "Iron Tail|Mud-Slap|Pay Day|Psychic|Rage|Return|Shadow Ball|Skull Bash|Snore|"
        "Stomp|Strength|Surf|Swift|Tackle|Take Down|Tri Attack|Water Gun|Zap Cannon"},
    {"Slowbro",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Dig|Double-Edge|Earthquake|Fire Blast|"
        "Head Butt|Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Pay Day|Psychic|Rage|"
        "Skull Bash|Strength|Submission|Surf|Swift|Take Down|Tri Attack|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Dig|Double-Edge|Dream Eater|"
        "Dynamicpunch|Earthquake|Fire Blast|Flamethrower|Frustration|Fury Cutter|"
        "Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mega Kick|"
        "Mega Punch|Mud-Slap|Pay Day|Psychic|Rage|Return|Rock Smash|Shadow Ball|"
        "Skull Bash|Snore|Stomp|Strength|Submission|Surf|Swift|Tackle|Take Down|"
        "Tri Attack|Water Gun|Zap Cannon"},
    {"Magnemite",
        "Double-Edge|Rage|Swift|Tackle|Take Down|Thunder|Thunderbolt|Thundershock",
        "Double-Edge|Frustration|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Rage|Return|Rollout|Snore|Swift|Tackle|Take Down|"
        "Thunder|Thunderbolt|Thundershock|Zap Cannon"},
    {"Magneton",
        "Double-Edge|Hyper Beam|Rage|Swift|Tackle|Take Down|Thunder|Thunderbolt|"
        "Thundershock",
        "Double-Edge|Frustration|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Hyper Beam|Rage|Return|Rollout|Snore|Swift|Tackle|"
        "Take Down|Thunder|Thunderbolt|Thundershock|Tri Attack|Zap Cannon"},
    {"Farfetch'd",
        "Body Slam|Cut|Double-Edge|Fly|Fury Attack|Peck|Rage|Razor Wind|Skull Bash|Slash|"
        "Swift|Take Down",
        "Body Slam|Cut|Double-Edge|False Swipe|Flail|Fly|Frustration|Fury Attack|"
        "Fury Cutter|Gust|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Iron Tail|Mud-Slap|Peck|Quick Attack|Rage|Razor Wind|"
        "Return|Skull Bash|Slash|Snore|Steel Wing|Swift|Take Down|Thief"},
    {"Doduo",
        "Body Slam|Double-Edge|Drill Peck|Fly|Fury Attack|Peck|Rage|Skull Bash|"
        "Sky Attack|Take Down|Tri Attack",
        "Body Slam|Double-Edge|Drill Peck|Faint Attack|Flail|Fly|Frustration|Fury Attack|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Low Kick|Mud-Slap|Peck|Pursuit|Quick Attack|Rage|Return|Skull Bash|Sky Attack|"
        "Snore|Steel Wing|Swift|Take Down|Thief|Tri Attack"},
    {"Dodrio",
        "Body Slam|Double-Edge|Drill Peck|Fly|Fury Attack|Hyper Beam|Peck|Rage|"
        "Skull Bash|Sky Attack|Take Down|Tri Attack",
        "Body Slam|Double-Edge|Drill Peck|Faint Attack|Flail|Fly|Frustration|Fury Attack|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hyper Beam|Low Kick|Mud-Slap|Peck|Pursuit|Quick Attack|Rage|Return|Skull Bash|"
        "Sky Attack|Snore|Steel Wing|Swift|Take Down|Thief|Tri Attack"},
    {"Seel",
        "Aurora Beam|Blizzard|Body Slam|Bubblebeam|Double-Edge|Head Butt|Ice Beam|"
        "Pay Day|Rage|Skull Bash|Strength|Surf|Take Down|Water Gun",
        "Aurora Beam|Blizzard|Body Slam|Bubblebeam|Double-Edge|Flail|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Ice Beam|Icy Wind|Lick|Pay Day|Peck|Rage|Return|Skull Bash|Slam|Snore|"
        "Strength|Surf|Take Down|Water Gun|Waterfall|Whirlpool"},
    {"Dewgong",
        "Aurora Beam|Blizzard|Body Slam|Bubblebeam|Double-Edge|Head Butt|Hyper Beam|"
        "Ice Beam|Pay Day|Rage|Skull Bash|Strength|Surf|Take Down|Water Gun",
        "Aurora Beam|Blizzard|Body Slam|Bubblebeam|Double-Edge|Flail|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Ice Beam|Icy Wind|Lick|Pay Day|Peck|Rage|Return|Skull Bash|"
        "Slam|Snore|Strength|Surf|Take Down|Water Gun|Waterfall|Whirlpool"},
    {"Grimer",
        "Body Slam|Explosion|Fire Blast|Mega Drain|Pound|Rage|Self Destruct|Sludge|"
        "Thunder|Thunderbolt",
        "Body Slam|Dynamicpunch|Explosion|Fire Blast|Fire Punch|Flamethrower|Frustration|"
        "Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Ice Punch|Lick|Mega Drain|Mud-Slap|Pound|Rage|Return|Self Destruct|"
        "Sludge|Sludge Bomb|Snore|Thief|Thunder|Thunderbolt|Thunderpunch|Zap Cannon"},
    {"Muk",
        "Body Slam|Explosion|Fire Blast|Hyper Beam|Mega Drain|Pound|Rage|Self Destruct|"
        "Sludge|Thunder|Thunderbolt",
        "Body Slam|Dynamicpunch|Explosion|Fire Blast|Fire Punch|Flamethrower|Frustration|"
        "Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Ice Punch|Lick|Mega Drain|Mud-Slap|Pound|Rage|Return|"
        "Self Destruct|Sludge|Sludge Bomb|Snore|Thief|Thunder|Thunderbolt|Thunderpunch|"
        "Zap Cannon"},
    {"Shellder",
        "Aurora Beam|Blizzard|Bubblebeam|Clamp|Double-Edge|Explosion|Ice Beam|Rage|"
        "Self Destruct|Surf|Swift|Tackle|Take Down|Tri Attack|Water Gun",
        "Aurora Beam|Blizzard|Bubblebeam|Clamp|Double-Edge|Explosion|Frustration|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|"
        "Icy Wind|Rage|Rapid Spin|Return|Self Destruct|Snore|Surf|Swift|Tackle|Take Down|"
        "Tri Attack|Water Gun|Whirlpool"},
    {"Cloyster",
        "Aurora Beam|Blizzard|Bubblebeam|Clamp|Double-Edge|Explosion|Hyper Beam|Ice Beam|"
        "Rage|Self Destruct|Spike Cannon|Surf|Swift|Tackle|Take Down|Tri Attack|Water Gun",
        "Aurora Beam|Blizzard|Bubblebeam|Clamp|Double-Edge|Explosion|Frustration|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Ice Beam|Icy Wind|Rage|Rapid Spin|Return|Self Destruct|Snore|Spike Cannon|Surf|"
        "Swift|Tackle|Take Down|Tri Attack|Water Gun|Whirlpool"},
    {"Gastly",
        "Dream Eater|Explosion|Lick|Mega Drain|Psychic|Rage|Self Destruct|Thunder|"
        "Thunderbolt",
        "Dream Eater|Explosion|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Lick|Mega Drain|Psychic|Rage|"
        "Return|Self Destruct|Shadow Ball|Snore|Thief|Thunder|Thunderbolt|Zap Cannon"},
    {"Haunter",
        "Dream Eater|Explosion|Lick|Mega Drain|Psychic|Rage|Self Destruct|Thunder|"
        "Thunderbolt",
        "Dream Eater|Explosion|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Lick|Mega Drain|Psychic|Rage|"
        "Return|Self Destruct|Shadow Ball|Snore|Thief|Thunder|Thunderbolt|Zap Cannon"},
    {"Gengar",
        "Body Slam|Double-Edge|Dream Eater|Explosion|Hyper Beam|Lick|Mega Drain|"
        "Mega Kick|Mega Punch|Psychic|Rage|Self Destruct|Skull Bash|Strength|Submission|"
        "Take Down|Thunder|Thunderbolt",
        "Body Slam|Double-Edge|Dream Eater|Dynamicpunch|Explosion|Fire Punch|Frustration|"
        "Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Punch|Lick|Mega Drain|Mega Kick|Mega Punch|"
        "Psychic|Rage|Return|Rock Smash|Self Destruct|Shadow Ball|Skull Bash|Snore|"
        "Strength|Submission|Take Down|Thief|Thunder|Thunderbolt|Thunderpunch|Zap Cannon"},
    {"Onix",
        "Bind|Body Slam|Dig|Double-Edge|Earthquake|Explosion|Rage|Rock Slide|Rock Throw|"
        "Self Destruct|Skull Bash|Slam|Strength|Tackle|Take Down",
        "Bind|Body Slam|Dig|Double-Edge|Earthquake|Explosion|Flail|Frustration|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Iron Tail|Mud-Slap|Rage|Return|Rock Slide|Rock Smash|Rock Throw|Self Destruct|"
        "Skull Bash|Slam|Snore|Strength|Tackle|Take Down"},
    {"Drowzee",
        "Body Slam|Confusion|Double-Edge|Dream Eater|Head Butt|Mega Kick|Mega Punch|"
        "Pound|Psychic|Rage|Skull Bash|Submission|Take Down|Tri Attack",
        "Body Slam|Confusion|Double-Edge|Dream Eater|Dynamicpunch|Fire Punch|Frustration|"
        "Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Ice Punch|Mega Kick|Mega Punch|Pound|Psychic|Rage|Return|"
        "Shadow Ball|Skull Bash|Snore|Submission|Take Down|Thunderpunch|Tri Attack|"
        "Zap Cannon"},
    {"Hypno",
        "Body Slam|Confusion|Double-Edge|Dream Eater|Head Butt|Hyper Beam|Mega Kick|"
        "Mega Punch|Pound|Psychic|Rage|Skull Bash|Submission|Take Down|Tri Attack",
        "Body Slam|Confusion|Double-Edge|Dream Eater|Dynamicpunch|Fire Punch|Frustration|"
        "Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Punch|Mega Kick|Mega Punch|Pound|Psychic|Rage|"
        "Return|Shadow Ball|Skull Bash|Snore|Submission|Take Down|Thunderpunch|"
        "Tri Attack|Zap Cannon"},
    {"Krabby",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Crabhammer|Cut|Double-Edge|Ice Beam|Rage|"
        "Stomp|Strength|Surf|Take Down|Vicegrip|Water Gun",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Crabhammer|Cut|Dig|Double-Edge|Flail|"
        "Frustration|Fury Cutter|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Ice Beam|Icy Wind|Metal Claw|Mud-Slap|Rage|Return|"
        "Rock Smash|Slam|Snore|Stomp|Strength|Surf|Take Down|Thief|Vicegrip|Water Gun|"
        "Whirlpool"},
    {"Kingler",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Crabhammer|Cut|Double-Edge|Hyper Beam|"
        "Ice Beam|Rage|Stomp|Strength|Surf|Take Down|Vicegrip|Water Gun",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Crabhammer|Cut|Dig|Double-Edge|Flail|"
        "Frustration|Fury Cutter|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|Metal Claw|Mud-Slap|Rage|"
        "Return|Rock Smash|Slam|Snore|Stomp|Strength|Surf|Take Down|Thief|Vicegrip|"
        "Water Gun|Whirlpool"},
    {"Voltorb",
        "Explosion|Rage|Self Destruct|Swift|Tackle|Take Down|Thunder|Thunderbolt",
        "Explosion|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Rage|Return|Rollout|Self Destruct|Snore|"
        "Swift|Tackle|Take Down|Thunder|Thunderbolt|Zap Cannon"},
    {"Electrode",
        "Explosion|Hyper Beam|Rage|Self Destruct|Skull Bash|Swift|Tackle|Take Down|"
        "Thunder|Thunderbolt",
        "Explosion|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Rage|Return|Rollout|"
        "Self Destruct|Skull Bash|Snore|Swift|Tackle|Take Down|Thunder|Thunderbolt|"
        "Zap Cannon"},
    {"Exeggcute",
        "Barrage|Double-Edge|Egg Bomb|Explosion|Psychic|Rage|Self Destruct|Solar Beam|"
        "Take Down",
        "Ancient Power|Barrage|Confusion|Double-Edge|Dream Eater|Egg Bomb|Explosion|"
        "Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Mega Drain|Psychic|Rage|Return|Rollout|Self Destruct|"
        "Sludge Bomb|Snore|Solar Beam|Strength|Take Down|Thief"},
    {"Exeggutor",
        "Barrage|Double-Edge|Egg Bomb|Explosion|Hyper Beam|Mega Drain|Psychic|Rage|"
        "Self Destruct|Solar Beam|Stomp|Strength|Take Down",
        "Ancient Power|Barrage|Confusion|Double-Edge|Dream Eater|Egg Bomb|Explosion|"
        "Frustration|Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mega Drain|Psychic|Rage|Return|"
        "Rollout|Self Destruct|Sludge Bomb|Snore|Solar Beam|Stomp|Strength|Take Down|"
        "Thief"},
    {"Cubone",
        "Blizzard|Body Slam|Bone Club|Bonemerang|Bubblebeam|Dig|Double-Edge|Earthquake|"
        "Fire Blast|Head Butt|Ice Beam|Mega Kick|Mega Punch|Rage|Skull Bash|Strength|"
        "Submission|Take Down|Thrash|Water Gun",
        "Ancient Power|Blizzard|Body Slam|Bone Club|Bonemerang|Bone Rush|Bubblebeam|Dig|"
        "Double-Edge|Dynamicpunch|Earthquake|False Swipe|Fire Blast|Fire Punch|"
        "Flamethrower|Frustration|Fury Attack|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|Icy Wind|Iron Tail|"
        "Mega Kick|Mega Punch|Mud-Slap|Rage|Return|Rock Slide|Rock Smash|Skull Bash|"
        "Snore|Strength|Submission|Take Down|Thief|Thrash|Thunderpunch|Water Gun"},
    {"Marowak",
        "Blizzard|Body Slam|Bone Club|Bonemerang|Bubblebeam|Dig|Double-Edge|Earthquake|"
        "Fire Blast|Head Butt|Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Rage|Skull Bash|"
        "Strength|Submission|Take Down|Thrash|Water Gun",
        "Ancient Power|Blizzard|Body Slam|Bone Club|Bonemerang|Bone Rush|Bubblebeam|Dig|"
        "Double-Edge|Dynamicpunch|Earthquake|False Swipe|Fire Blast|Fire Punch|"
        "Flamethrower|Frustration|Fury Attack|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|"
        "Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Rage|Return|Rock Slide|Rock Smash|"
        "Skull Bash|Snore|Strength|Submission|Take Down|Thief|Thrash|Thunderpunch|"
        "Water Gun"},
    {"Hitmonlee",
        "Body Slam|Double Kick|Double-Edge|Hi Jump Kick|Jump Kick|Mega Kick|Mega Punch|"
        "Rage|Rolling Kick|Skull Bash|Strength|Submission|Swift|Take Down",
        "Body Slam|Dizzy Punch|Double Kick|Double-Edge|Dynamicpunch|Frustration|"
        "Head Butt|Hi Jump Kick|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Jump Kick|Mach Punch|Mega Kick|Mega Punch|Mud-Slap|Rage|"
        "Rapid Spin|Return|Reversal|Rock Smash|Rolling Kick|Skull Bash|Snore|Strength|"
        "Submission|Swift|Tackle|Take Down|Thief"},
    {"Hitmonchan",
        "Body Slam|Comet Punch|Double-Edge|Fire Punch|Ice Punch|Mega Kick|Mega Punch|"
        "Rage|Skull Bash|Strength|Submission|Swift|Take Down|Thunderpunch",
        "Body Slam|Comet Punch|Dizzy Punch|Double-Edge|Dynamicpunch|Fire Punch|"
        "Frustration|Head Butt|Hi Jump Kick|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|Mach Punch|Mega Kick|Mega Punch|"
        "Mud-Slap|Pursuit|Rage|Rapid Spin|Return|Rock Smash|Skull Bash|Snore|Strength|"
        "Submission|Swift|Tackle|Take Down|Thief|Thunderpunch"},
    {"Lickitung",
        "Blizzard|Body Slam|Bubblebeam|Cut|Double-Edge|Earthquake|Fire Blast|Hyper Beam|"
        "Ice Beam|Mega Kick|Mega Punch|Rage|Skull Bash|Slam|Stomp|Strength|Submission|"
        "Surf|Take Down|Thunder|Thunderbolt|Water Gun|Wrap",
        "Blizzard|Body Slam|Bubblebeam|Cut|Double-Edge|DoubleSlap|Dream Eater|"
        "Dynamicpunch|Earthquake|Fire Blast|Fire Punch|Flamethrower|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Lick|Magnitude|"
        "Mega Kick|Mega Punch|Mud-Slap|Rage|Return|Rock Smash|Rollout|Shadow Ball|"
        "Skull Bash|Slam|Snore|Stomp|Strength|Submission|Surf|Take Down|Thief|Thunder|"
        "Thunderbolt|Thunderpunch|Water Gun|Wrap"},
    {"Koffing",
        "Explosion|Fire Blast|Rage|Self Destruct|Sludge|Smog|Tackle|Thunder|Thunderbolt",
        "Explosion|Fire Blast|Flamethrower|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Psybeam|Rage|Return|Rollout|"
        "Self Destruct|Sludge|Sludge Bomb|Smog|Snore|Tackle|Thief|Thunder|Thunderbolt|"
        "Zap Cannon"},
    {"Weezing",
        "Explosion|Fire Blast|Hyper Beam|Rage|Self Destruct|Sludge|Smog|Tackle|Thunder|"
        "Thunderbolt",
        "Explosion|Fire Blast|Flamethrower|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Psybeam|Rage|Return|"
        "Rollout|Self Destruct|Sludge|Sludge Bomb|Smog|Snore|Tackle|Thief|Thunder|"
        "Thunderbolt|Zap Cannon"},
    {"Rhyhorn",
        "Body Slam|Dig|Double-Edge|Earthquake|Fire Blast|Fury Attack|Horn Attack|Rage|"
        "Rock Slide|Skull Bash|Stomp|Strength|Take Down|Thunder|Thunderbolt",
        "Blizzard|Body Slam|Crunch|Dig|Double-Edge|Earthquake|Fire Blast|Flamethrower|"
        "Frustration|Fury Attack|Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|Icy Wind|Iron Tail|"
        "Magnitude|Mud-Slap|Pursuit|Rage|Return|Reversal|Rock Slide|Rock Smash|Rollout|"
        "Skull Bash|Snore|Stomp|Strength|Take Down|Thrash|Thunder|Thunderbolt|Zap Cannon"},
    {"Rhydon",
        "Blizzard|Body Slam|Bubblebeam|Dig|Double-Edge|Earthquake|Fire Blast|Fury Attack|"
        "Horn Attack|Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Pay Day|Rage|Rock Slide|"
        "Skull Bash|Stomp|Strength|Submission|Surf|Take Down|Thunder|Thunderbolt|"
        "Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Crunch|Dig|Double-Edge|Dynamicpunch|Earthquake|"
        "Fire Blast|Fire Punch|Flamethrower|Frustration|Fury Attack|Fury Cutter|"
        "Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|Iron Tail|Magnitude|Mega Kick|"
        "Mega Punch|Mud-Slap|Pay Day|Pursuit|Rage|Return|Reversal|Rock Slide|Rock Smash|"
        "Rollout|Skull Bash|Snore|Stomp|Strength|Submission|Surf|Take Down|Thrash|"
        "Thunder|Thunderbolt|Thunderpunch|Water Gun|Zap Cannon"},
    {"Chansey",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|DoubleSlap|Egg Bomb|Fire Blast|"
        "Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Pound|Psychic|Rage|Skull Bash|"
        "Solar Beam|Strength|Submission|Take Down|Thunder|Thunderbolt|Tri Attack|"
        "Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|DoubleSlap|Dream Eater|Dynamicpunch|"
        "Egg Bomb|Fire Blast|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|"
        "Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Pound|Psychic|Rage|Return|Rock Smash|"
        "Rollout|Shadow Ball|Skull Bash|Snore|Solar Beam|Strength|Submission|Take Down|"
        "Thunder|Thunderbolt|Tri Attack|Water Gun|Zap Cannon"},
    {"Tangela",
        "Absorb|Bind|Body Slam|Constrict|Cut|Double-Edge|Hyper Beam|Mega Drain|Rage|"
        "Skull Bash|Slam|Solar Beam|Take Down|Vine Whip",
        "Absorb|Bind|Body Slam|Confusion|Constrict|Cut|Double-Edge|Flail|Frustration|"
        "Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Mega Drain|Rage|Return|Skull Bash|Slam|Sludge Bomb|"
        "Snore|Solar Beam|Take Down|Thief|Vine Whip"},
    {"Kangaskhan",
        "Bite|Blizzard|Body Slam|Bubblebeam|Comet Punch|Dizzy Punch|Double-Edge|"
        "Earthquake|Fire Blast|Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Rage|Rock Slide|"
        "Skull Bash|Strength|Submission|Surf|Take Down|Thunder|Thunderbolt|Water Gun",
        "Bite|Blizzard|Body Slam|Bubblebeam|Comet Punch|Dizzy Punch|Double-Edge|"
        "Dynamicpunch|Earthquake|Faint Attack|Fire Blast|Fire Punch|Flamethrower|"
        "Frustration|Fury Cutter|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|"
        "Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Rage|Return|Reversal|Rock Slide|"
        "Rock Smash|Shadow Ball|Skull Bash|Snore|Stomp|Strength|Submission|Surf|"
        "Take Down|Thunder|Thunderbolt|Thunderpunch|Water Gun|Zap Cannon"},
    {"Horsea",
        "Blizzard|Bubble|Bubblebeam|Double-Edge|Hydro Pump|Ice Beam|Rage|Skull Bash|Surf|"
        "Swift|Take Down|Water Gun",
        "Aurora Beam|Blizzard|Bubble|Bubblebeam|Double-Edge|Dragonbreath|Flail|"
        "Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hydro Pump|Ice Beam|Icy Wind|Octazooka|Rage|Return|Skull Bash|"
        "Snore|Surf|Swift|Take Down|Twister|Water Gun|Waterfall|Whirlpool"},
    {"Seadra",
        "Blizzard|Bubble|Bubblebeam|Double-Edge|Hydro Pump|Hyper Beam|Ice Beam|Rage|"
        "Skull Bash|Surf|Swift|Take Down|Water Gun",
        "Aurora Beam|Blizzard|Bubble|Bubblebeam|Double-Edge|Dragonbreath|Flail|"
        "Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Icy Wind|Octazooka|Rage|Return|"
        "Skull Bash|Snore|Surf|Swift|Take Down|Twister|Water Gun|Waterfall|Whirlpool"},
    {"Goldeen",
        "Blizzard|Bubblebeam|Double-Edge|Fury Attack|Horn Attack|Ice Beam|Peck|Rage|"
        "Skull Bash|Surf|Swift|Take Down|Water Gun|Waterfall",
        "Blizzard|Bubblebeam|Double-Edge|Flail|Frustration|Fury Attack|Horn Attack|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hydro Pump|Ice Beam|Icy Wind|Peck|Psybeam|Rage|Return|Skull Bash|Snore|Surf|"
        "Swift|Take Down|Water Gun|Waterfall"},
    {"Seaking",
        "Blizzard|Bubblebeam|Double-Edge|Fury Attack|Horn Attack|Hyper Beam|Ice Beam|"
        "Peck|Rage|Skull Bash|Surf|Swift|Take Down|Water Gun|Waterfall",
        "Blizzard|Bubblebeam|Double-Edge|Flail|Frustration|Fury Attack|Horn Attack|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hydro Pump|Hyper Beam|Ice Beam|Icy Wind|Peck|Psybeam|Rage|Return|Skull Bash|"
        "Snore|Surf|Swift|Take Down|Water Gun|Waterfall"},
    {"Staryu",
        "Blizzard|Bubblebeam|Double-Edge|Hydro Pump|Ice Beam|Psychic|Rage|Skull Bash|"
        "Surf|Swift|Tackle|Take Down|Thunder|Thunderbolt|Tri Attack|Water Gun",
        "Blizzard|Bubblebeam|Double-Edge|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|Icy Wind|"
        "Psychic|Rage|Rapid Spin|Return|Skull Bash|Snore|Surf|Swift|Tackle|Take Down|"
        "Thunder|Thunderbolt|Tri Attack|Twister|Water Gun|Waterfall|Whirlpool|Zap Cannon"},
    {"Starmie",
        "Blizzard|Bubblebeam|Double-Edge|Hydro Pump|Hyper Beam|Ice Beam|Psychic|Rage|"
        "Skull Bash|Surf|Swift|Tackle|Take Down|Thunder|Thunderbolt|Tri Attack|Water Gun",
        "Blizzard|Bubblebeam|Double-Edge|Dream Eater|Frustration|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|"
        "Ice Beam|Icy Wind|Psychic|Rage|Rapid Spin|Return|Skull Bash|Snore|Surf|Swift|"
        "Tackle|Take Down|Thunder|Thunderbolt|Tri Attack|Twister|Water Gun|Waterfall|"
        "Whirlpool|Zap Cannon"},
    {"Mr. Mime",
        "Body Slam|Confusion|Double-Edge|DoubleSlap|Hyper Beam|Mega Kick|Mega Punch|"
        "Psychic|Rage|Skull Bash|Solar Beam|Submission|Take Down|Thunder|Thunderbolt",
        "Body Slam|Confusion|Double-Edge|DoubleSlap|Dream Eater|Dynamicpunch|Fire Punch|"
        "Frustration|Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Punch|Mega Kick|Mega Punch|"
        "Mud-Slap|Psybeam|Psychic|Rage|Return|Shadow Ball|Skull Bash|Snore|Solar Beam|"
        "Submission|Take Down|Thief|Thunder|Thunderbolt|Thunderpunch|Zap Cannon"},
    {"Scyther",
        "Cut|Double-Edge|Hyper Beam|Quick Attack|Rage|Skull Bash|Slash|Swift|Take Down|"
        "Wing Attack",
        "Cut|Double-Edge|False Swipe|Frustration|Fury Cutter|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Pursuit|"
        "Quick Attack|Rage|Razor Wind|Return|Reversal|Rock Smash|Skull Bash|Slash|Snore|"
        "Steel Wing|Swift|Take Down|Thief|Wing Attack"},
    {"Jynx",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|DoubleSlap|Hyper Beam|Ice Beam|"
        "Ice Punch|Lick|Mega Kick|Mega Punch|Pound|Psychic|Rage|Skull Bash|Submission|"
        "Take Down|Thrash|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Dizzy Punch|Double-Edge|DoubleSlap|"
        "Dream Eater|Dynamicpunch|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Ice Punch|"
        "Icy Wind|Lick|Mega Kick|Mega Punch|Mud-Slap|Petal Dance|Pound|Powder Snow|"
        "Psychic|Rage|Return|Shadow Ball|Skull Bash|Snore|Submission|Take Down|Thief|"
        "Thrash|Water Gun"},
    {"Electabuzz",
        "Body Slam|Double-Edge|Hyper Beam|Mega Kick|Mega Punch|Psychic|Quick Attack|Rage|"
        "Skull Bash|Strength|Submission|Swift|Take Down|Thunder|Thunderbolt|Thunderpunch|"
        "Thundershock",
        "Body Slam|Cross Chop|Dizzy Punch|Double-Edge|Dynamicpunch|Fire Punch|"
        "Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Punch|Iron Tail|Karate Chop|Mega Kick|"
        "Mega Punch|Mud-Slap|Psychic|Pursuit|Quick Attack|Rage|Return|Rock Smash|"
        "Rolling Kick|Skull Bash|Snore|Strength|Submission|Swift|Take Down|Thief|Thunder|"
        "Thunderbolt|Thunderpunch|Thundershock|Zap Cannon"},
    {"Magamar",
        "Body Slam|Double-Edge|Ember|Fire Blast|Fire Punch|Flamethrower|Hyper Beam|"
        "Mega Kick|Mega Punch|Psychic|Rage|Skull Bash|Smog|Strength|Submission|Take Down",
        "Body Slam|Cross Chop|Dizzy Punch|Double-Edge|Dynamicpunch|Ember|Faint Attack|"
        "Fire Blast|Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|"
        "Karate Chop|Mega Kick|Mega Punch|Mud-Slap|Psychic|Rage|Return|Rock Smash|"
        "Skull Bash|Smog|Snore|Strength|Submission|Take Down|Thief|Thunderpunch"},
    {"Pinsir",
        "Bind|Body Slam|Cut|Double-Edge|Hyper Beam|Rage|Slash|Strength|Submission|"
        "Take Down|Vicegrip",
        "Bind|Body Slam|Cut|Double-Edge|Flail|Frustration|Fury Attack|Fury Cutter|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Rage|Return|Rock Smash|Rock Throw|Slash|Snore|Strength|"
        "Submission|Take Down|Thief|Vicegrip"},
    {"Tauros",
        "Blizzard|Body Slam|Double-Edge|Earthquake|Fire Blast|Hyper Beam|Ice Beam|Rage|"
        "Skull Bash|Stomp|Strength|Tackle|Take Down|Thunder|Thunderbolt",
        "Blizzard|Body Slam|Double-Edge|Earthquake|Fire Blast|Flamethrower|Frustration|"
        "Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|Iron Tail|Pursuit|Quick Attack|"
        "Rage|Return|Rock Smash|Skull Bash|Snore|Stomp|Strength|Surf|Tackle|Take Down|"
        "Thrash|Thunder|Thunderbolt|Zap Cannon"},
    {"Magikarp",
        "Tackle",
        "Bubble|Flail|Reversal|Tackle"},
    {"Gyarados",
        "Bite|Blizzard|Body Slam|Bubblebeam|Double-Edge|Fire Blast|Hydro Pump|Hyper Beam|"
        "Ice Beam|Rage|Skull Bash|Strength|Surf|Tackle|Take Down|Thunder|Thunderbolt|"
        "Water Gun",
        "Bite|Blizzard|Body Slam|Bubble|Bubblebeam|Double-Edge|Dragonbreath|Fire Blast|"
        "Flail|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Icy Wind|"
        "Rage|Return|Reversal|Rock Smash|Skull Bash|Snore|Strength|Surf|Tackle|Take Down|"
        "Thrash|Thunder|Thunderbolt|Twister|Water Gun|Waterfall|Whirlpool|Zap Cannon"},
    {"Lapras",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Hydro Pump|Hyper Beam|Ice Beam|"
        "Psychic|Rage|Skull Bash|Solar Beam|Strength|Surf|Take Down|Thunder|Thunderbolt|"
        "Water Gun",
        "Aurora Beam|Bite|Blizzard|Body Slam|Bubblebeam|Double-Edge|Dragonbreath|"
        "Dream Eater|Frustration|Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|"
        "Icy Wind|Iron Tail|Psychic|Rage|Return|Rock Smash|Skull Bash|Snore|Solar Beam|"
        "Strength|Surf|Take Down|Thunder|Thunderbolt|Water Gun|Whirlpool|Zap Cannon"},
    {"Ditto",
        "",
        ""},
    {"Eevee",
        "Bite|Body Slam|Double-Edge|Quick Attack|Rage|Skull Bash|Swift|Tackle|Take Down",
        "Bite|Body Slam|Double-Edge|Flail|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Mud-Slap|Quick Attack|"
        "Rage|Return|Shadow Ball|Skull Bash|Snore|Swift|Tackle|Take Down"},
    {"Vaporeon",
        "Aurora Beam|Bite|Blizzard|Body Slam|Bubblebeam|Double-Edge|Hydro Pump|"
        "Hyper Beam|Ice Beam|Quick Attack|Rage|Skull Bash|Surf|Swift|Tackle|Take Down|"
        "Water Gun",
        "Aurora Beam|Bite|Blizzard|Body Slam|Bubblebeam|Double-Edge|Flail|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hydro Pump|Hyper Beam|Ice Beam|Icy Wind|Iron Tail|Mud-Slap|"
        "Quick Attack|Rage|Return|Shadow Ball|Skull Bash|Snore|Surf|Swift|Tackle|"
        "Take Down|Water Gun|Waterfall|Whirlpool"},
    {"Jolteon",
        "Bite|Body Slam|Double Kick|Double-Edge|Hyper Beam|Pin Missile|Quick Attack|Rage|"
        "Skull Bash|Swift|Tackle|Take Down|Thunder|Thunderbolt|Thundershock",
        "Bite|Body Slam|Double Kick|Double-Edge|Flail|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Iron Tail|Mud-Slap|Pin Missile|Quick Attack|Rage|Return|Shadow Ball|Skull Bash|"
        "Snore|Swift|Tackle|Take Down|Thunder|Thunderbolt|Thundershock|Zap Cannon"},
    {"Flareon",
        "Bite|Body Slam|Double-Edge|Ember|Fire Blast|Fire Spin|Flamethrower|Hyper Beam|"
        "Quick Attack|Rage|Skull Bash|Smog|Swift|Tackle|Take Down",
        "Bite|Body Slam|Double-Edge|Ember|Fire Blast|Fire Spin|Flail|Flamethrower|"
        "Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Iron Tail|Mud-Slap|Quick Attack|Rage|Return|"
        "Shadow Ball|Skull Bash|Smog|Snore|Swift|Tackle|Take Down|Zap Cannon"},
    {"Porygon",
        "Blizzard|Double-Edge|Hyper Beam|Ice Beam|Psybeam|Psychic|Rage|Skull Bash|Swift|"
        "Tackle|Take Down|Thunder|Thunderbolt|Tri Attack",
        "Blizzard|Double-Edge|Dream Eater|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|"
        "Iron Tail|Psybeam|Psychic|Rage|Return|Skull Bash|Snore|Swift|Tackle|Take Down|"
        "Thief|Thunder|Thunderbolt|Tri Attack|Zap Cannon"},
    {"Omanyte",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Horn Attack|Hydro Pump|Ice Beam|Rage|"
        "Spike Cannon|Surf|Take Down|Water Gun",
        "Ancient Power|Aurora Beam|Bite|Blizzard|Body Slam|Bubblebeam|Constrict|"
        "Double-Edge|Frustration|Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|Icy Wind|"
        "Rage|Return|Rock Smash|Rock Throw|Rollout|Slam|Snore|Spike Cannon|Surf|"
        "Take Down|Thief|Water Gun|Whirlpool"},
    {"Omastar",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Horn Attack|Hydro Pump|Hyper Beam|"
        "Ice Beam|Rage|Skull Bash|Spike Cannon|Submission|Surf|Take Down|Water Gun",
        "Ancient Power|Aurora Beam|Bite|Blizzard|Body Slam|Bubblebeam|Constrict|"
        "Double-Edge|Frustration|Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|"
        "Icy Wind|Rage|Return|Rock Smash|Rock Throw|Rollout|Skull Bash|Slam|Snore|"
        "Spike Cannon|Submission|Surf|Take Down|Thief|Water Gun|Whirlpool"},
    {"Kabuto",
        "Absorb|Blizzard|Body Slam|Bubblebeam|Double-Edge|Hydro Pump|Ice Beam|Rage|"
        "Scratch|Slash|Surf|Take Down|Water Gun",
        "Absorb|Ancient Power|Aurora Beam|Blizzard|Body Slam|Bubblebeam|Dig|Double-Edge|"
        "Flail|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|Icy Wind|Mega Drain|Rage|"
        "Rapid Spin|Return|Rock Smash|Rock Throw|Rollout|Scratch|Slash|Snore|Surf|"
        "Take Down|Thief|Water Gun"},
    {"Kabutops",
        "Absorb|Blizzard|Body Slam|Bubblebeam|Cut|Double-Edge|Hydro Pump|Hyper Beam|"
        "Ice Beam|Mega Kick|Rage|Razor Wind|Scratch|Skull Bash|Slash|Submission|Surf|"
        "Take Down|Water Gun",
        "Absorb|Ancient Power|Aurora Beam|Blizzard|Body Slam|Bubblebeam|Cut|Dig|"
        "Double-Edge|Flail|Frustration|Fury Cutter|Giga Drain|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|"
        "Ice Beam|Icy Wind|Mega Drain|Mega Kick|Rage|Rapid Spin|Razor Wind|Return|"
        "Rock Smash|Rock Throw|Rollout|Scratch|Skull Bash|Slash|Snore|Submission|Surf|"
        "Take Down|Thief|Water Gun|Whirlpool"},
    {"Aerodactyl",
        "Bite|Double-Edge|Fire Blast|Fly|Hyper Beam|Rage|Razor Wind|Sky Attack|Swift|"
        "Take Down|Wing Attack",
        "Ancient Power|Bite|Double-Edge|Dragonbreath|Earthquake|Fire Blast|Flamethrower|"
        "Fly|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|Pursuit|Rage|Razor Wind|Return|"
        "Rock Smash|Rock Throw|Sky Attack|Snore|Steel Wing|Swift|Take Down|Wing Attack"},
    {"Snorlax",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Earthquake|Fire Blast|Head Butt|"
        "Hyper Beam|Ice Beam|Mega Kick|Mega Punch|Pay Day|Psychic|Rage|Rock Slide|"
        "Self Destruct|Skull Bash|Solar Beam|Strength|Submission|Surf|Take Down|Thunder|"
        "Thunderbolt|Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Dynamicpunch|Earthquake|Fire Blast|"
        "Fire Punch|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Ice Punch|"
        "Icy Wind|Lick|Mega Kick|Mega Punch|Mud-Slap|Pay Day|Psychic|Rage|Return|"
        "Rock Slide|Rock Smash|Rollout|Self Destruct|Shadow Ball|Skull Bash|Snore|"
        "Solar Beam|Strength|Submission|Surf|Tackle|Take Down|Thunder|Thunderbolt|"
        "Thunderpunch|Water Gun|Zap Cannon"},
    {"Articuno",
        "Blizzard|Bubblebeam|Double-Edge|Fly|Hyper Beam|Ice Beam|Peck|Rage|Razor Wind|"
        "Sky Attack|Swift|Take Down|Water Gun",
        "Blizzard|Bubblebeam|Double-Edge|Fly|Frustration|Gust|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|"
        "Mud-Slap|Peck|Powder Snow|Rage|Razor Wind|Return|Rock Smash|Sky Attack|Snore|"
        "Steel Wing|Swift|Take Down|Water Gun"},
    {"Zapdos",
        "Double-Edge|Drill Peck|Fly|Hyper Beam|Rage|Razor Wind|Sky Attack|Swift|"
        "Take Down|Thunder|Thunderbolt|Thundershock",
        "Double-Edge|Drill Peck|Fly|Frustration|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mud-Slap|Peck|Rage|Razor Wind|"
        "Return|Rock Smash|Sky Attack|Snore|Steel Wing|Swift|Take Down|Thunder|"
        "Thunderbolt|Thundershock|Zap Cannon"},
    {"Moltres",
        "Double-Edge|Fire Blast|Fire Spin|Fly|Hyper Beam|Peck|Rage|Razor Wind|Sky Attack|"
        "Swift|Take Down",
        "Double-Edge|Ember|Fire Blast|Fire Spin|Flamethrower|Fly|Frustration|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Mud-Slap|Peck|Rage|Razor Wind|Return|Rock Smash|Sky Attack|Snore|Steel Wing|"
        "Swift|Take Down|Wing Attack"},
    {"Dratini",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Fire Blast|Hyper Beam|Ice Beam|Rage|"
        "Skull Bash|Slam|Surf|Swift|Take Down|Thunder|Thunderbolt|Water Gun|Wrap",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Dragonbreath|Extremespeed|Fire Blast|"
        "Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Icy Wind|"
        "Iron Tail|Outrage|Rage|Return|Skull Bash|Slam|Snore|Surf|Swift|Take Down|"
        "Thunder|Thunderbolt|Twister|Water Gun|Waterfall|Wrap|Zap Cannon"},
    {"Dragonair",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Fire Blast|Hyper Beam|Ice Beam|Rage|"
        "Skull Bash|Slam|Surf|Swift|Take Down|Thunder|Thunderbolt|Water Gun|Wrap",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Dragonbreath|Extremespeed|Fire Blast|"
        "Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Icy Wind|"
        "Iron Tail|Outrage|Rage|Return|Skull Bash|Slam|Snore|Surf|Swift|Take Down|"
        "Thunder|Thunderbolt|Twister|Water Gun|Waterfall|Wrap|Zap Cannon"},
    {"Dragonite",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Fire Blast|Hyper Beam|Ice Beam|Rage|"
        "Razor Wind|Skull Bash|Slam|Strength|Surf|Swift|Take Down|Thunder|Thunderbolt|"
        "Water Gun|Wrap",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|Dragonbreath|Dynamicpunch|"
        "Extremespeed|Fire Blast|Fire Punch|Flamethrower|Fly|Frustration|Fury Cutter|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hydro Pump|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mud-Slap|"
        "Outrage|Rage|Razor Wind|Return|Rock Smash|Skull Bash|Slam|Snore|Steel Wing|"
        "Strength|Surf|Swift|Take Down|Thunder|Thunderbolt|Thunderpunch|Twister|"
        "Water Gun|Waterfall|Whirlpool|Wing Attack|Wrap|Zap Cannon"},
    {"Mewtwo",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Double-Edge|Fire Blast|Hyper Beam|"
        "Ice Beam|Mega Kick|Mega Punch|Pay Day|Psychic|Rage|Self Destruct|Skull Bash|"
        "Solar Beam|Strength|Submission|Swift|Take Down|Thunder|Thunderbolt|Tri Attack|"
        "Water Gun",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Double-Edge|Dream Eater|Dynamicpunch|"
        "Fire Blast|Fire Punch|Flamethrower|Frustration|Future Sight|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Pay Day|"
        "Psychic|Rage|Return|Rock Smash|Self Destruct|Shadow Ball|Skull Bash|Snore|"
        "Solar Beam|Strength|Submission|Swift|Take Down|Thunder|Thunderbolt|Thunderpunch|"
        "Tri Attack|Water Gun|Zap Cannon"},
    {"Mew",
        "Blizzard|Body Slam|Bubblebeam|Cut|Dig|Double-Edge|Dream Eater|Earthquake|"
        "Egg Bomb|Explosion|Fire Blast|Fly|Hyper Beam|Ice Beam|Mega Drain|Mega Kick|"
        "Mega Punch|Pay Day|Pound|Psychic|Rage|Razor Wind|Rock Slide|Self Destruct|"
        "Skull Bash|Sky Attack|Solar Beam|Strength|Submission|Surf|Swift|Take Down|"
        "Thunder|Thunderbolt|Tri Attack|Water Gun",
        "Ancient Power|Blizzard|Body Slam|Bubblebeam|Cut|Dig|Double-Edge|Dragonbreath|"
        "Dream Eater|Dynamicpunch|Earthquake|Egg Bomb|Explosion|Fire Blast|Fire Punch|"
        "Flamethrower|Fly|Frustration|Fury Cutter|Giga Drain|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|"
        "Ice Punch|Icy Wind|Iron Tail|Mega Drain|Mega Kick|Mega Punch|Mud-Slap|Pay Day|"
        "Pound|Psychic|Rage|Razor Wind|Return|Rock Slide|Rock Smash|Rollout|"
        "Self Destruct|Shadow Ball|Skull Bash|Sky Attack|Sludge Bomb|Snore|Solar Beam|"
        "Steel Wing|Strength|Submission|Surf|Swift|Take Down|Thief|Thunder|Thunderbolt|"
        "Thunderpunch|Tri Attack|Water Gun|Waterfall|Whirlpool|Zap Cannon"},
    {"Chikorita",
        "",
        "Ancient Power|Body Slam|Cut|Flail|Frustration|Giga Drain|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|"
        "Mud-Slap|Petal Dance|Razor Leaf|Return|Snore|Solar Beam|Tackle|Vine Whip"},
    {"Bayleef",
        "",
        "Ancient Power|Body Slam|Cut|Flail|Frustration|Fury Cutter|Giga Drain|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Iron Tail|Mud-Slap|Petal Dance|Razor Leaf|Return|Rock Smash|Snore|Solar Beam|"
        "Strength|Tackle|Vine Whip"},
    {"Meganium",
        "",
        "Ancient Power|Body Slam|Cut|Earthquake|Flail|Frustration|Fury Cutter|Giga Drain|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Iron Tail|Mud-Slap|Petal Dance|Razor Leaf|Return|Rock Smash|"
        "Snore|Solar Beam|Strength|Tackle|Vine Whip"},
    {"Cyndaquil",
        "",
        "Cut|Dig|Double-Edge|Ember|Fire Blast|Flame Wheel|Flamethrower|Frustration|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Iron Tail|Mud-Slap|Quick Attack|Return|Reversal|Rollout|Snore|"
        "Submission|Swift|Tackle|Thrash"},
    {"Quilava",
        "",
        "Cut|Dig|Double-Edge|Ember|Fire Blast|Flame Wheel|Flamethrower|Frustration|"
        "Fury Cutter|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Mud-Slap|Quick Attack|Return|"
        "Reversal|Rock Smash|Rollout|Snore|Strength|Submission|Swift|Tackle|Thrash"},
    {"Typhlosion",
        "",
        "Cut|Dig|Double-Edge|Dynamicpunch|Earthquake|Ember|Fire Blast|Fire Punch|"
        "Flame Wheel|Flamethrower|Frustration|Fury Cutter|Fury Swipes|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Iron Tail|Mud-Slap|Quick Attack|Return|Reversal|Rock Smash|Rollout|Snore|"
        "Strength|Submission|Swift|Tackle|Thrash|Thunderpunch"},
    {"Totodile",
        "",
        "Ancient Power|Bite|Blizzard|Crunch|Cut|Dig|Dynamicpunch|Frustration|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hydro Pump|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mud-Slap|Rage|Razor Wind|"
        "Return|Rock Slide|Scratch|Slash|Snore|Submission|Surf|Thrash|Water Gun|Whirlpool"},
    {"Croconaw",
        "",
        "Ancient Power|Bite|Blizzard|Crunch|Cut|Dig|Dynamicpunch|Frustration|Fury Cutter|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hydro Pump|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mud-Slap|Rage|"
        "Razor Wind|Return|Rock Slide|Rock Smash|Scratch|Slash|Snore|Strength|Submission|"
        "Surf|Thrash|Water Gun|Whirlpool"},
    {"Feraligatr",
        "",
        "Ancient Power|Bite|Blizzard|Crunch|Cut|Dig|Dynamicpunch|Earthquake|Frustration|"
        "Fury Cutter|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Iron Tail|"
        "Mud-Slap|Rage|Razor Wind|Return|Rock Slide|Rock Smash|Scratch|Slash|Snore|"
        "Strength|Submission|Surf|Thrash|Water Gun|Whirlpool"},
    {"Sentret",
        "",
        "Cut|Dig|Dizzy Punch|Double-Edge|Dynamicpunch|Fire Punch|Frustration|Fury Cutter|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Ice Punch|Iron Tail|Mud-Slap|Pursuit|Quick Attack|Return|"
        "Reversal|Rollout|Shadow Ball|Slam|Slash|Snore|Surf|Swift|Tackle|Thief|"
        "Thunderpunch"},
    {"Furret",
        "",
        "Cut|Dig|Dizzy Punch|Double-Edge|Dynamicpunch|Fire Punch|Frustration|Fury Cutter|"
        "Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Punch|Iron Tail|Mud-Slap|Pursuit|Quick Attack|"
        "Return|Reversal|Rollout|Scratch|Shadow Ball|Slam|Slash|Snore|Strength|Surf|"
        "Swift|Tackle|Thief|Thunderpunch"},
    {"Hoothoot",
        "",
        "Confusion|Dream Eater|Faint Attack|Fly|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mud-Slap|Peck|Return|Sky Attack|"
        "Snore|Steel Wing|Swift|Tackle|Take Down|Thief|Wing Attack"},
    {"Noctowl",
        "",
        "Confusion|Dream Eater|Faint Attack|Fly|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mud-Slap|Peck|Return|"
        "Sky Attack|Snore|Steel Wing|Swift|Tackle|Take Down|Thief|Wing Attack"},
    {"Ledyba",
        "",
        "Comet Punch|Dig|Double-Edge|Dynamicpunch|Frustration|Giga Drain|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Ice Punch|Psybeam|Return|Rollout|Snore|Solar Beam|Swift|Tackle|Thief|"
        "Thunderpunch"},
    {"Ledian",
        "",
        "Comet Punch|Dig|Double-Edge|Dynamicpunch|Frustration|Giga Drain|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hyper Beam|Ice Punch|Psybeam|Return|Rollout|Snore|Solar Beam|Swift|Tackle|Thief|"
        "Thunderpunch"},
    {"Spinarak",
        "",
        "Constrict|Dig|Frustration|Fury Swipes|Giga Drain|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Leech Life|Poison Sting|Psybeam|"
        "Psychic|Pursuit|Return|Sludge Bomb|Snore|Solar Beam|Thief"},
    {"Ariados",
        "",
        "Constrict|Dig|Frustration|Fury Swipes|Giga Drain|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Leech Life|"
        "Poison Sting|Psybeam|Psychic|Pursuit|Return|Sludge Bomb|Snore|Solar Beam|Thief"},
    {"Crobat",
        "",
        "Bite|Double-Edge|Faint Attack|Flail|Fly|Frustration|Giga Drain|Gust|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Leech Life|Mega Drain|Pursuit|Quick Attack|Rage|Razor Wind|Return|Snore|"
        "Steel Wing|Swift|Take Down|Thief|Wing Attack"},
    {"Chinchou",
        "",
        "Bubble|Flail|Frustration|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|Return|Snore|Spark|Surf|Take Down|"
        "Thunder|Thunderbolt|Water Gun|Waterfall|Whirlpool|Zap Cannon"},
    {"Lanturn",
        "",
        "Bubble|Flail|Frustration|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Return|Snore|Spark|"
        "Surf|Take Down|Thunder|Thunderbolt|Water Gun|Waterfall|Whirlpool|Zap Cannon"},
    {"Pichu",
        "",
        "Dizzy Punch|DoubleSlap|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Mud-Slap|Petal Dance|"
        "Return|Reversal|Rollout|Snore|Swift|Thunder|Thunderbolt|Thundershock|Zap Cannon"},
    {"Cleffa",
        "",
        "Dizzy Punch|Dream Eater|Fire Blast|Flamethrower|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Icy Wind|"
        "Iron Tail|Mud-Slap|Petal Dance|Pound|Psychic|Return|Rollout|Shadow Ball|Snore|"
        "Solar Beam|Swift|Zap Cannon"},
    {"Igglybuff",
        "",
        "Dizzy Punch|Dream Eater|Faint Attack|Fire Blast|Flamethrower|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Icy Wind|Mud-Slap|Petal Dance|Pound|Psychic|Return|Rollout|Shadow Ball|"
        "Snore|Solar Beam|Zap Cannon"},
    {"Togepi",
        "",
        "Double-Edge|Dream Eater|Fire Blast|Flamethrower|Frustration|Future Sight|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Mud-Slap|Peck|Psychic|Return|Rock Smash|Rollout|Shadow Ball|Snore|"
        "Solar Beam|Swift|Zap Cannon"},
    {"Togetic",
        "",
        "Double-Edge|Dream Eater|Fire Blast|Flamethrower|Fly|Frustration|Future Sight|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Mud-Slap|Peck|Psychic|Return|Rock Smash|Rollout|Shadow Ball|"
        "Snore|Solar Beam|Steel Wing|Swift|Zap Cannon"},
    {"Natu",
        "",
        "Dream Eater|Drill Peck|Faint Attack|Frustration|Future Sight|Giga Drain|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Peck|Psychic|"
        "Quick Attack|Return|Snore|Solar Beam|Steel Wing|Swift|Thief"},
    {"Xatu",
        "",
        "Dream Eater|Drill Peck|Faint Attack|Fly|Frustration|Future Sight|Giga Drain|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hyper Beam|Peck|Psychic|Quick Attack|Return|Snore|Solar Beam|Steel Wing|Swift|"
        "Thief"},
    {"Mareep",
        "",
        "Body Slam|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Return|Snore|Swift|Tackle|"
        "Take Down|Thunder|Thunderbolt|Thundershock|Zap Cannon"},
    {"Flaaffy",
        "",
        "Body Slam|Dynamicpunch|Fire Punch|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Return|"
        "Rock Smash|Snore|Strength|Swift|Tackle|Take Down|Thunder|Thunderbolt|"
        "Thunderpunch|Thundershock|Zap Cannon"},
    {"Ampharos",
        "",
        "Body Slam|Dynamicpunch|Fire Punch|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|"
        "Return|Rock Smash|Snore|Strength|Swift|Tackle|Take Down|Thunder|Thunderbolt|"
        "Thunderpunch|Thundershock|Zap Cannon"},
    {"Bellossom",
        "",
        "Absorb|Acid|Cut|Double-Edge|Flail|Frustration|Giga Drain|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mega Drain|"
        "Petal Dance|Rage|Razor Leaf|Return|Sludge Bomb|Snore|Solar Beam|Take Down"},
    {"Marill",
        "",
        "Blizzard|Bubblebeam|Dizzy Punch|Double-Edge|Dynamicpunch|Frustration|"
        "Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hydro Pump|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mud-Slap|"
        "Return|Rollout|Snore|Surf|Swift|Tackle|Water Gun|Waterfall|Whirlpool"},
    {"Azumarill",
        "",
        "Blizzard|Bubblebeam|Dizzy Punch|Double-Edge|Dynamicpunch|Frustration|"
        "Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Iron Tail|"
        "Mud-Slap|Return|Rock Smash|Rollout|Snore|Strength|Surf|Swift|Tackle|Water Gun|"
        "Waterfall|Whirlpool"},
    {"Sudowoodo",
        "",
        "Dig|Dynamicpunch|Earthquake|Faint Attack|Fire Punch|Flail|Frustration|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Ice Punch|Low Kick|Mud-Slap|Return|Rock Slide|Rock Smash|Rock Throw|Rollout|"
        "Self Destruct|Slam|Snore|Strength|Thief|Thunderpunch"},
    {"Politoed",
        "",
        "Blizzard|Body Slam|Bubble|Bubblebeam|Double-Edge|DoubleSlap|Dynamicpunch|"
        "Earthquake|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Ice Punch|"
        "Icy Wind|Mega Kick|Mega Punch|Mud-Slap|Psychic|Rage|Return|Rock Smash|"
        "Skull Bash|Snore|Strength|Submission|Surf|Take Down|Thief|Water Gun|Waterfall|"
        "Whirlpool"},
    {"Hoppip",
        "",
        "Confusion|Double-Edge|Frustration|Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mega Drain|Pay Day|Return|Snore|"
        "Solar Beam|Tackle"},
    {"Skiploom",
        "",
        "Confusion|Double-Edge|Frustration|Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mega Drain|Pay Day|Return|Snore|"
        "Solar Beam|Tackle"},
    {"Jumpluff",
        "",
        "Confusion|Double-Edge|Frustration|Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mega Drain|Pay Day|"
        "Return|Snore|Solar Beam|Tackle"},
    {"Aipom",
        "",
        "Beat Up|Cut|DoubleSlap|Dream Eater|Dynamicpunch|Fire Punch|Frustration|"
        "Fury Cutter|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|Iron Tail|Mud-Slap|Pursuit|"
        "Return|Rock Smash|Scratch|Shadow Ball|Slam|Snore|Strength|Swift|Thief|Thunder|"
        "Thunderbolt|Thunderpunch|Zap Cannon"},
    {"Sunkern",
        "",
        "Absorb|Cut|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Mega Drain|Return|Sludge Bomb|Snore|"
        "Solar Beam"},
    {"Sunflora",
        "",
        "Absorb|Cut|Frustration|Giga Drain|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mega Drain|Petal Dance|Pound|"
        "Razor Leaf|Return|Sludge Bomb|Snore|Solar Beam"},
    {"Yanma",
        "",
        "Frustration|Giga Drain|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Leech Life|Quick Attack|Return|Reversal|"
        "Snore|Solar Beam|Steel Wing|Swift|Tackle|Thief|Wing Attack"},
    {"Wooper",
        "",
        "Ancient Power|Body Slam|Dig|Dynamicpunch|Earthquake|Frustration|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Ice Beam|Ice Punch|Iron Tail|Mud-Slap|Return|Rock Smash|Rollout|Slam|"
        "Sludge Bomb|Snore|Surf|Water Gun|Whirlpool"},
    {"Quagsire",
        "",
        "Ancient Power|Body Slam|Dig|Dynamicpunch|Earthquake|Frustration|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hyper Beam|Ice Beam|Ice Punch|Iron Tail|Mud-Slap|Return|Rock Smash|Rollout|Slam|"
        "Sludge Bomb|Snore|Strength|Surf|Water Gun|Whirlpool"},
    {"Espeon",
        "",
        "Bite|Body Slam|Confusion|Cut|Double-Edge|Dream Eater|Flail|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Iron Tail|Mud-Slap|Psybeam|Psychic|Quick Attack|Rage|Return|"
        "Shadow Ball|Skull Bash|Snore|Swift|Tackle|Take Down|Zap Cannon"},
    {"Umbreon",
        "",
        "Bite|Body Slam|Cut|Double-Edge|Dream Eater|Faint Attack|Flail|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Hyper Beam|Iron Tail|Mud-Slap|Psychic|Pursuit|Quick Attack|Rage|Return|"
        "Shadow Ball|Skull Bash|Snore|Swift|Tackle|Take Down|Zap Cannon"},
    {"Murkrow",
        "",
        "Beat Up|Dream Eater|Drill Peck|Faint Attack|Fly|Frustration|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Icy Wind|Mud-Slap|Peck|"
        "Pursuit|Quick Attack|Return|Shadow Ball|Sky Attack|Snore|Steel Wing|Swift|Thief|"
        "Wing Attack"},
    {"Slowking",
        "",
        "Blizzard|Body Slam|Bubblebeam|Confusion|Dig|Double-Edge|Dream Eater|"
        "Dynamicpunch|Earthquake|Fire Blast|Flamethrower|Frustration|Fury Cutter|"
        "Future Sight|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mud-Slap|"
        "Pay Day|Psychic|Rage|Return|Rock Smash|Shadow Ball|Skull Bash|Snore|Stomp|"
        "Strength|Surf|Swift|Tackle|Take Down|Tri Attack|Water Gun|Whirlpool|Zap Cannon"},
    {"Misdreavus",
        "",
        "Dream Eater|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Psybeam|Psychic|Return|Shadow Ball|Snore|"
        "Swift|Thief|Thunder|Thunderbolt|Zap Cannon"},
    {"Unown",
        "",
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water"},
    {"Wobbuffet",
        "",
        ""},
    {"Girafarig",
        "",
        "Beat Up|Confusion|Crunch|Dream Eater|Earthquake|Frustration|Future Sight|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Iron Tail|Mud-Slap|Psybeam|Psychic|Return|Rock Smash|Shadow Ball|Snore|"
        "Stomp|Strength|Swift|Tackle|Take Down|Thief|Thunder|Thunderbolt|Zap Cannon"},
    {"Pineco",
        "",
        "Double-Edge|Explosion|Flail|Frustration|Giga Drain|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Pin Missile|Rapid Spin|"
        "Return|Rock Smash|Rollout|Self Destruct|Snore|Solar Beam|Strength|Swift|Tackle|"
        "Take Down"},
    {"Forretress",
        "",
        "Double-Edge|Explosion|Flail|Frustration|Giga Drain|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Pin Missile|"
        "Rapid Spin|Return|Rock Smash|Rollout|Self Destruct|Snore|Solar Beam|Strength|"
        "Swift|Tackle|Take Down"},
    {"Dunsparce",
        "",
        "Ancient Power|Bite|Dig|Dream Eater|Flamethrower|Frustration|Fury Attack|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Iron Tail|Mud-Slap|Pursuit|Rage|Return|Rock Slide|Rock Smash|Rollout|"
        "Snore|Solar Beam|Strength|Take Down|Thief|Thunder|Thunderbolt|Zap Cannon"},
    {"Gligar",
        "",
        "Cut|Earthquake|Faint Attack|Frustration|Fury Cutter|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Metal Claw|"
        "Poison Sting|Quick Attack|Razor Wind|Return|Rock Smash|Slash|Sludge Bomb|Snore|"
        "Strength|Swift|Thief|Wing Attack"},
    {"Steelix",
        "",
        "Bind|Body Slam|Crunch|Cut|Dig|Double-Edge|Dragonbreath|Earthquake|Explosion|"
        "Flail|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|"
        "HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|"
        "HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|Mud-Slap|Rage|Return|Rock Slide|"
        "Rock Smash|Rock Throw|Rollout|Self Destruct|Skull Bash|Slam|Snore|Strength|"
        "Tackle|Take Down"},
    {"Snubbull",
        "",
        "Bite|Crunch|Dynamicpunch|Faint Attack|Fire Punch|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|Lick|"
        "Mud-Slap|Rage|Return|Rock Smash|Shadow Ball|Sludge Bomb|Snore|Strength|Tackle|"
        "Take Down|Thief|Thunder|Thunderbolt|Thunderpunch|Zap Cannon"},
    {"Granbull",
        "",
        "Bite|Crunch|Dynamicpunch|Faint Attack|Fire Punch|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Ice Punch|Lick|Mud-Slap|Rage|Return|Rock Smash|Shadow Ball|Sludge Bomb|Snore|"
        "Strength|Tackle|Take Down|Thief|Thunder|Thunderbolt|Thunderpunch|Zap Cannon"},
    {"Qwilfish",
        "",
        "Blizzard|Bubblebeam|Double-Edge|Flail|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|"
        "Icy Wind|Pin Missile|Poison Sting|Return|Rollout|Sludge Bomb|Snore|Surf|Swift|"
        "Tackle|Take Down|Water Gun|Waterfall|Whirlpool"},
    {"Scizor",
        "",
        "Cut|Double-Edge|False Swipe|Frustration|Fury Cutter|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Metal Claw|"
        "Pursuit|Quick Attack|Rage|Razor Wind|Return|Reversal|Rock Smash|Skull Bash|"
        "Slash|Snore|Steel Wing|Strength|Swift|Take Down|Thief|Wing Attack"},
    {"Shuckle",
        "",
        "Constrict|Dig|Earthquake|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mud-Slap|Return|Rock Smash|"
        "Rollout|Sludge Bomb|Snore|Strength|Wrap"},
    {"Heracross",
        "",
        "Cut|Earthquake|Flail|Frustration|Fury Attack|Fury Cutter|Head Butt|Horn Attack|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Megahorn|Return|Reversal|Rock Smash|Snore|Strength|Tackle|Take Down|Thief"},
    {"Sneasel",
        "",
        "Beat Up|Bite|Blizzard|Cut|Dig|Dream Eater|Dynamicpunch|Faint Attack|Frustration|"
        "Fury Cutter|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|Ice Punch|Icy Wind|Iron Tail|"
        "Metal Claw|Mud-Slap|Quick Attack|Return|Rock Smash|Scratch|Shadow Ball|Slash|"
        "Snore|Strength|Surf|Swift|Thief"},
    {"Teddiursa",
        "",
        "Crunch|Cut|Dig|Dynamicpunch|Earthquake|Faint Attack|Fire Punch|Frustration|"
        "Fury Cutter|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|Lick|Metal Claw|Mud-Slap|Return|"
        "Rock Smash|Rollout|Scratch|Slash|Snore|Strength|Swift|Take Down|Thief|Thrash|"
        "Thunderpunch|Zap Cannon"},
    {"Ursaring",
        "",
        "Crunch|Cut|Dig|Dynamicpunch|Earthquake|Faint Attack|Fire Punch|Frustration|"
        "Fury Cutter|Fury Swipes|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Punch|Lick|Metal Claw|"
        "Mud-Slap|Return|Rock Smash|Rollout|Scratch|Slash|Snore|Strength|Swift|Take Down|"
        "Thief|Thrash|Thunderpunch|Zap Cannon"},
    {"Slugma",
        "",
        "Body Slam|Ember|Fire Blast|Flamethrower|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mud-Slap|Return|Rock Slide|"
        "Rock Smash|Rock Throw|Rollout|Smog|Snore"},
    {"Magcargo",
        "",
        "Body Slam|Earthquake|Ember|Fire Blast|Flamethrower|Frustration|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mud-Slap|"
        "Return|Rock Slide|Rock Smash|Rock Throw|Rollout|Smog|Snore|Strength"},
    {"Swinub",
        "",
        "Ancient Power|Bite|Blizzard|Body Slam|Earthquake|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|"
        "Icy Wind|Mud-Slap|Powder Snow|Return|Rock Slide|Rock Smash|Snore|Strength|"
        "Tackle|Take Down"},
    {"Piloswine",
        "",
        "Ancient Power|Bite|Blizzard|Body Slam|Earthquake|Frustration|Fury Attack|"
        "Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|Mud-Slap|Powder Snow|Return|"
        "Rock Slide|Rock Smash|Snore|Strength|Tackle|Take Down"},
    {"Corsola",
        "",
        "Ancient Power|Bubble|Bubblebeam|Earthquake|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|Mud-Slap|Psychic|"
        "Return|Rock Slide|Rock Smash|Rollout|Snore|Spike Cannon|Strength|Surf|Tackle|"
        "Whirlpool"},
    {"Remoraid",
        "",
        "Aurora Beam|Bubblebeam|Flamethrower|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Mud-Slap|"
        "Octazooka|Psybeam|Return|Snore|Surf|Swift|Thief|Water Gun|Whirlpool"},
    {"Octillery",
        "",
        "Aurora Beam|Bubblebeam|Constrict|Flamethrower|Frustration|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|"
        "Mud-Slap|Octazooka|Psybeam|Return|Snore|Surf|Swift|Thief|Water Gun|Whirlpool"},
    {"Delibird",
        "",
        "Aurora Beam|Blizzard|Fly|Frustration|Future Sight|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|Icy Wind|"
        "Mud-Slap|Pay Day|Quick Attack|Rapid Spin|Return|Snore|Swift|Thief"},
    {"Mantine",
        "",
        "Blizzard|Bubble|Bubblebeam|Frustration|Gust|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Ice Beam|Icy Wind|"
        "Mud-Slap|Return|Slam|Snore|Surf|Swift|Tackle|Take Down|Twister|Waterfall|"
        "Whirlpool|Wing Attack"},
    {"Skarmory",
        "",
        "Cut|Drill Peck|Fly|Frustration|Fury Attack|Fury Cutter|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mud-Slap|Peck|Pursuit|Return|"
        "Sky Attack|Snore|Steel Wing|Swift|Thief"},
    {"Houndour",
        "",
        "Beat Up|Bite|Crunch|Dream Eater|Ember|Faint Attack|Fire Blast|Fire Spin|"
        "Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Mud-Slap|Pursuit|Rage|Return|"
        "Reversal|Rock Smash|Shadow Ball|Sludge Bomb|Smog|Snore|Solar Beam|Swift|Thief"},
    {"Houndoom",
        "",
        "Beat Up|Bite|Crunch|Dream Eater|Ember|Faint Attack|Fire Blast|Fire Spin|"
        "Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|Mud-Slap|Pursuit|Rage|"
        "Return|Reversal|Rock Smash|Shadow Ball|Sludge Bomb|Smog|Snore|Solar Beam|"
        "Strength|Swift|Thief"},
    {"Kingdra",
        "",
        "Aurora Beam|Blizzard|Bubble|Bubblebeam|Double-Edge|Dragonbreath|Flail|"
        "Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|"
        "HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|"
        "HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|Icy Wind|Octazooka|Rage|Return|"
        "Skull Bash|Snore|Surf|Swift|Take Down|Twister|Water Gun|Waterfall|Whirlpool"},
    {"Phanpy",
        "",
        "Absorb|Ancient Power|Body Slam|Double-Edge|Earthquake|Flail|Frustration|"
        "Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|"
        "HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|"
        "HP Water|Mud-Slap|Return|Rock Smash|Rollout|Snore|Strength|Tackle|Take Down|"
        "Water Gun"},
    {"Donphan",
        "",
        "Absorb|Ancient Power|Body Slam|Double-Edge|Earthquake|Flail|Frustration|"
        "Fury Attack|Head Butt|Horn Attack|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mud-Slap|Rapid Spin|Return|"
        "Rock Smash|Rollout|Snore|Strength|Tackle|Take Down|Water Gun"},
    {"Porygon 2",
        "",
        "Blizzard|Double-Edge|Dream Eater|Frustration|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|"
        "Iron Tail|Psybeam|Psychic|Rage|Return|Skull Bash|Snore|Swift|Tackle|Take Down|"
        "Thief|Thunder|Thunderbolt|Tri Attack|Zap Cannon"},
    {"Stantler",
        "",
        "Bite|Dream Eater|Earthquake|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mud-Slap|Psychic|Return|Snore|"
        "Stomp|Swift|Tackle|Take Down|Thief"},
    {"Smeargle",
        "",
        "Absorb|Acid|Aeroblast|Ancient Power|Aurora Beam|Barrage|Beat Up|Bind|Bite|"
        "Blizzard|Body Slam|Bone Club|Bonemerang|Bone Rush|Bubble|Bubblebeam|Clamp|"
        "Comet Punch|Confusion|Constrict|Crabhammer|Cross Chop|Crunch|Cut|Dig|"
        "Dizzy Punch|Double Kick|Double-Edge|DoubleSlap|Dragonbreath|Dream Eater|"
        "Drill Peck|Dynamicpunch|Earthquake|Egg Bomb|Ember|Explosion|Extremespeed|"
        "Faint Attack|False Swipe|Fire Blast|Fire Punch|Fire Spin|Flail|Flame Wheel|"
        "Flamethrower|Fly|Frustration|Fury Attack|Fury Cutter|Fury Swipes|Future Sight|"
        "Giga Drain|Gust|Head Butt|Hi Jump Kick|Horn Attack|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Hyper Fang|"
        "Ice Beam|Ice Punch|Icy Wind|Iron Tail|Jump Kick|Karate Chop|Leech Life|Lick|"
        "Low Kick|Mach Punch|Magnitude|Mega Drain|Megahorn|Mega Kick|Mega Punch|"
        "Metal Claw|Mud-Slap|Octazooka|Outrage|Pay Day|Peck|Petal Dance|Pin Missile|"
        "Poison Sting|Pound|Powder Snow|Psybeam|Psychic|Pursuit|Quick Attack|Rage|"
        "Rapid Spin|Razor Leaf|Razor Wind|Return|Reversal|Rock Slide|Rock Smash|"
        "Rock Throw|Rolling Kick|Rollout|Sacred Fire|Scratch|Self Destruct|Shadow Ball|"
        "Skull Bash|Sky Attack|Slam|Slash|Sludge|Sludge Bomb|Smog|Snore|Solar Beam|Spark|"
        "Spike Cannon|Steel Wing|Stomp|Strength|Submission|Surf|Swift|Tackle|Take Down|"
        "Thief|Thrash|Thunder|Thunderbolt|Thunderpunch|Thundershock|Tri Attack|"
        "Triple Kick|Twineedle|Twister|Vicegrip|Vine Whip|Vital Throw|Water Gun|"
        "Waterfall|Whirlpool|Wing Attack|Wrap|Zap Cannon"},
    {"Tyrogue",
        "",
        "Dizzy Punch|Frustration|Head Butt|Hi Jump Kick|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mach Punch|Mud-Slap|Rage|"
        "Rapid Spin|Return|Rock Smash|Snore|Strength|Swift|Tackle|Thief"},
    {"Hitmontop",
        "",
        "Dig|Dizzy Punch|Frustration|Head Butt|Hi Jump Kick|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Mach Punch|Mud-Slap|Pursuit|"
        "Quick Attack|Rage|Rapid Spin|Return|Rock Smash|Rolling Kick|Snore|Strength|"
        "Swift|Tackle|Thief|Triple Kick"},
    {"Smoochum",
        "",
        "Blizzard|Confusion|Dizzy Punch|Dream Eater|Dynamicpunch|Frustration|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Beam|"
        "Ice Punch|Icy Wind|Lick|Mud-Slap|Petal Dance|Pound|Powder Snow|Psychic|Return|"
        "Shadow Ball|Snore|Thief"},
    {"Elekid",
        "",
        "Cross Chop|Dizzy Punch|Dynamicpunch|Fire Punch|Frustration|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Ice Punch|"
        "Karate Chop|Mud-Slap|Psychic|Pursuit|Quick Attack|Return|Rolling Kick|Snore|"
        "Swift|Thief|Thunder|Thunderbolt|Thunderpunch|Zap Cannon"},
    {"Magby",
        "",
        "Cross Chop|Dizzy Punch|Dynamicpunch|Ember|Faint Attack|Fire Blast|Fire Punch|"
        "Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Iron Tail|Karate Chop|Mega Punch|Mud-Slap|"
        "Psychic|Return|Smog|Snore|Thief|Thunderpunch"},
    {"Miltank",
        "",
        "Blizzard|Body Slam|Dynamicpunch|Earthquake|Fire Punch|Frustration|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hyper Beam|Ice Beam|Ice Punch|Icy Wind|Iron Tail|Mega Kick|Mud-Slap|Return|"
        "Reversal|Rock Smash|Rollout|Shadow Ball|Snore|Stomp|Strength|Surf|Tackle|"
        "Thunder|Thunderbolt|Thunderpunch|Zap Cannon"},
    {"Blissey",
        "",
        "Blizzard|Body Slam|Bubblebeam|Double-Edge|DoubleSlap|Dream Eater|Dynamicpunch|"
        "Egg Bomb|Fire Blast|Flamethrower|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Ice Beam|Icy Wind|"
        "Iron Tail|Mega Kick|Mega Punch|Mud-Slap|Pound|Psychic|Rage|Return|Rock Smash|"
        "Rollout|Shadow Ball|Skull Bash|Snore|Solar Beam|Strength|Submission|Take Down|"
        "Thunder|Thunderbolt|Tri Attack|Water Gun|Zap Cannon"},
    {"Raikou",
        "",
        "Bite|Crunch|Cut|Dig|Frustration|Head Butt|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Iron Tail|Mud-Slap|Quick Attack|"
        "Return|Rock Smash|Snore|Spark|Strength|Swift|Thunder|Thunderbolt|Thundershock|"
        "Zap Cannon"},
    {"Entei",
        "",
        "Bite|Cut|Dig|Ember|Fire Blast|Fire Spin|Flamethrower|Frustration|Head Butt|"
        "HP Bug|HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|"
        "HP Grass|HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|"
        "Hyper Beam|Iron Tail|Mud-Slap|Return|Rock Smash|Snore|Solar Beam|Stomp|Strength|"
        "Swift"},
    {"Suicune",
        "",
        "Aurora Beam|Bite|Blizzard|Bubblebeam|Cut|Dig|Frustration|Gust|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|"
        "Hyper Beam|Ice Beam|Icy Wind|Iron Tail|Mud-Slap|Return|Rock Smash|Snore|Surf|"
        "Swift|Water Gun|Waterfall|Whirlpool"},
    {"Larvitar",
        "",
        "Ancient Power|Bite|Crunch|Dig|Earthquake|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mud-Slap|"
        "Outrage|Pursuit|Rage|Return|Rock Slide|Snore|Stomp|Thrash"},
    {"Pupitar",
        "",
        "Ancient Power|Bite|Crunch|Dig|Earthquake|Frustration|Head Butt|HP Bug|HP Dark|"
        "HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|"
        "HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mud-Slap|"
        "Outrage|Pursuit|Rage|Return|Rock Slide|Snore|Stomp|Thrash"},
    {"Tyranitar",
        "",
        "Ancient Power|Bite|Crunch|Cut|Dig|Dragonbreath|Dynamicpunch|Earthquake|"
        "Fire Blast|Fire Punch|Flamethrower|Frustration|Fury Cutter|Head Butt|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Ice Beam|Iron Tail|Mud-Slap|Outrage|Pursuit|Rage|Return|Rock Slide|Rock Smash|"
        "Snore|Stomp|Strength|Surf|Thrash|Thunderbolt"},
    {"Lugia",
        "",
        "Aeroblast|Ancient Power|Blizzard|Dragonbreath|Dream Eater|Earthquake|Fly|"
        "Frustration|Future Sight|Giga Drain|Gust|Head Butt|HP Bug|HP Dark|HP Dragon|"
        "HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|"
        "HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hydro Pump|Hyper Beam|Ice Beam|"
        "Icy Wind|Iron Tail|Mud-Slap|Psychic|Return|Rock Smash|Shadow Ball|Snore|"
        "Steel Wing|Strength|Surf|Swift|Thunder|Thunderbolt|Waterfall|Whirlpool|"
        "Zap Cannon"},
    {"Ho-oh",
        "",
        "Ancient Power|Dragonbreath|Dream Eater|Earthquake|Fire Blast|Flamethrower|Fly|"
        "Frustration|Future Sight|Giga Drain|Gust|HP Bug|HP Dark|HP Dragon|HP Electric|"
        "HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|HP Ground|HP Ice|HP Poison|"
        "HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|Mud-Slap|Psychic|Return|"
        "Rock Smash|Sacred Fire|Shadow Ball|Snore|Solar Beam|Steel Wing|Strength|Swift|"
        "Thunder|Thunderbolt|Zap Cannon"},
    {"Celebi",
        "",
        "Ancient Power|Confusion|Dream Eater|Frustration|Future Sight|Giga Drain|HP Bug|"
        "HP Dark|HP Dragon|HP Electric|HP Fighting|HP Fire|HP Flying|HP Ghost|HP Grass|"
        "HP Ground|HP Ice|HP Poison|HP Psychic|HP Rock|HP Steel|HP Water|Hyper Beam|"
        "Mud-Slap|Psychic|Return|Shadow Ball|Snore|Solar Beam|Swift"},
}};
// clang-format on

constexpr bool FollowsTheRoster() {
    // Compares names position by position and stops at the first difference. A row left out of the
    // table is caught as well: the rows after it move up by one and no longer match, and the
    // unfilled last row has an empty name.
    for (std::size_t i = 0; i < kSpeciesCount; ++i)
        if (kLearnsets[i].Species != kSpeciesRoster[i]) return false;
    // Says only that the names and their order agree; the move lists themselves are not examined.
    return true;
}
// Learnset takes the species id as a row number, so a misplaced row would silently give one
// species the moves of another. Checking at compile time turns that into a build error: with the
// rows of Bulbasaur and Ivysaur exchanged, the comparison already fails at i = 0.
static_assert(FollowsTheRoster(), "one row per species, in roster order");

}  // namespace

// Finds the row by position, with no search by name, and wraps the text of the chosen generation
// for iteration. The table is built at compile time and lives as long as the program, so the
// wrapped text needs no owner.
LearnsetNames Learnset(SpeciesId species, LearnsetGeneration generation) {
    // Ids run from 0 to kSpeciesCount - 1. Anything above gets a list made from an empty text, the
    // same as for a species without moves, so a caller cannot tell the two apart and has to check
    // the id itself if the difference matters.
    if (species.Index >= kSpeciesCount) return LearnsetNames({});
    // The index is used as it is, without an offset: id 24 is the 25th row, Pikachu. The reference
    // avoids copying the row and is valid for good, as the table is static.
    const LearnsetRow& row = kLearnsets[species.Index];
    // Generation1 picks the first text and any other value the second. For a species that
    // generation 1 does not have, such as Chikorita, the first text is empty, so asking for it
    // gives an empty list and not the moves of generation 2.
    return LearnsetNames(generation == LearnsetGeneration::Generation1 ? row.Generation1
                                                                        : row.Generation2);
}

// Walks through the list from Learnset until the name turns up, so the cost grows with the number
// of moves; Smeargle's generation-2 list is a long one. The match is exact in case and spacing:
// "Head Butt" is found where the list has it, "Headbutt" is not. An id outside the roster gives
// false because its list is made from an empty text.
bool Learns(SpeciesId species, LearnsetGeneration generation, std::string_view move) {
    // Compares whole names, which a plain search in the joined text would not do: Magby's
    // generation-2 list has "Thunderpunch" but not "Thunder", and a substring search would wrongly
    // report the latter. The list returned by Learnset is a temporary that the range-based loop
    // keeps alive until it ends.
    for (const std::string_view name : Learnset(species, generation))
        if (name == move) return true;
    // Also the answer for a move name that is on no list at all, so a misspelt move looks the same
    // as one that the species cannot learn.
    return false;
}

}  // namespace vantorel

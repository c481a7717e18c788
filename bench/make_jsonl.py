#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes varied request lines for measuring `vantorel-calc --jsonl`.

    bench/make_jsonl.py [lines, default 100000] [--heavy] [--details] > requests.jsonl

The lines are the same for the same count (fixed seed): mostly complete calculations with
typed stats and every kind of battle condition, some that fill the maximum stats first, some
that stop at a message and a few that are errors (unknown keys, wrong types, bad JSON).
--heavy gives the costlier mix: half the lines have a second move and a third fill the
maximum stats first. --details makes every request ask for the damage rolls and knock-out
chances too.
"""

import argparse
import json
import random
import sys

SPECIES = ["Pikachu", "Onix", "Mewtwo", "Chansey", "Snorlax", "Gengar", "Starmie", "Tauros",
           "Alakazam", "Zapdos", "Exeggutor", "Lapras", "Typhlosion", "Magneton", "Marowak",
           "Cubone", "Skarmory", "Blissey", "Tyranitar", "Heracross", "Umbreon", "Ditto",
           "Misdreavus", "Steelix", "Kingdra", "Machamp", "Rhydon", "Cloyster", "Jolteon",
           "Nidoking", "Suicune", "Raikou", "Entei", "Lugia", "Ho-oh", "Celebi", "Mew"]
MOVES = ["Thunderbolt", "Psychic", "Body Slam", "Earthquake", "Surf", "Ice Beam", "Fire Blast",
         "Hyper Beam", "Explosion", "Self Destruct", "Thunder", "Blizzard", "Bite", "Karate Chop",
         "Return", "Frustration", "Flail", "Reversal", "Rollout", "Fury Cutter", "Magnitude",
         "Triple Kick", "Struggle", "Future Sight", "Crunch", "Cross Chop", "Megahorn",
         "Sludge Bomb", "Rock Slide", "Shadow Ball", "Giga Drain", "Drill Peck", "Rage",
         "Double-Edge", "Dig", "Sacred Fire", "Aeroblast", "Zap Cannon", "Dynamicpunch"]
ITEMS = ["None", "Black Belt", "Black Glasses", "Charcoal", "Dragon Fang", "Hard Stone",
         "Light Ball", "Magnet", "Metal Coat", "Miracle Seed", "Mystic Water", "Nevermelt Ice",
         "Pink Bow", "Poison Barb", "Polkadot Bow", "Sharp Beak", "Silver Powder", "Soft Sand",
         "Spell Tag", "Thick Club", "Twisted Spoon"]
WEATHER = ["None", "Sunny Day", "Rain Dance"]
FLAGS = ["Burned", "DittoMetalPowder", "Reflect", "LightScreen", "BadgeEffect", "DefCurl"]
STAGES = ["AttackStage", "SpecialAttackStage", "DefenseStage", "SpecialDefenseStage"]


def stat(rng, low=50, high=500):
    value = rng.randint(low, high)
    return str(value) if rng.random() < 0.8 else value  # JSON numbers are accepted too


def conditions(rng, request):
    if rng.random() < 0.5:
        request["Skill2"] = rng.choice(MOVES)
    elif HEAVY and rng.random() < HEAVY_SKILL2:
        request["Skill2"] = rng.choice(MOVES)
    for flag in FLAGS:
        if rng.random() < 0.2:
            request[flag] = True
    for stage in STAGES:
        if rng.random() < 0.3:
            request[stage] = str(rng.randint(-6, 6))
    if rng.random() < 0.3:
        request["Item"] = rng.choice(ITEMS)
    if rng.random() < 0.3:
        request["Weather"] = rng.choice(WEATHER)
    if rng.random() < 0.2:
        request["GameMode"] = "Stadium"
    request["Repeat"] = str(rng.randint(1, 5))
    request["Magnitude"] = str(rng.randint(4, 10))
    request["Turn"] = str(rng.randint(1, 3))
    request["Happiness"] = str(rng.randint(1, 255))
    if rng.random() < 0.3:
        request["RageBuilds"] = str(rng.randint(0, 8))


def typed(rng):
    request = {"AttackPokemon": rng.choice(SPECIES), "DefendPokemon": rng.choice(SPECIES),
               "Skill": rng.choice(MOVES), "Level": stat(rng, 1, 100), "HP": stat(rng),
               "CurrentHP": stat(rng, 1, 300), "Attack": stat(rng), "SpecialAttack": stat(rng),
               "SpecialRBY": stat(rng), "EnemyHP": stat(rng), "Defense": stat(rng),
               "SpecialDefense": stat(rng), "EnemySpecialRBY": stat(rng)}
    conditions(rng, request)
    return request


def max_stats(rng):
    request = {"AttackPokemon": rng.choice(SPECIES), "DefendPokemon": rng.choice(SPECIES),
               "Skill": rng.choice(MOVES), "FillMaxStats": "both"}
    if rng.random() < 0.5:
        request["Level"] = str(rng.randint(1, 100))
        request["EnemyLevel"] = str(rng.randint(1, 100))
    conditions(rng, request)
    return request


def refused(rng):
    request = typed(rng)
    change = rng.randrange(4)
    if change == 0:
        del request["Attack"]
    elif change == 1:
        request["EnemyHP"] = "0"
    elif change == 2:
        request["Level"] = "20000"
    else:
        request["Skill"] = "Flail"
        request["HP"] = "0"
    return request


def error_line(rng):
    return rng.choice(['{"Atack": "318"}', '{"Burned": "yes"}', '{"Skill": 5}',
                       '{"AttackPokemon": "Pikachu",', '[1, 2]', '{"Level": null}'])


# The default mix by line kind, and the heavy one: a third "FillMaxStats" lines.
MIXES = {False: (0.70, 0.85, 0.97), True: (0.55, 0.88, 0.97)}
HEAVY = False
# Error lines never have a second move, so the others get one a little more often than half.
HEAVY_SKILL2 = 0.031


def main():
    global HEAVY
    parser = argparse.ArgumentParser(description="Request lines for vantorel-calc --jsonl.")
    parser.add_argument("lines", nargs="?", type=int, default=100000)
    parser.add_argument("--heavy", action="store_true",
                        help="half the lines with a second move, a third with FillMaxStats")
    parser.add_argument("--details", action="store_true",
                        help="every request asks for the rolls and knock-out chances")
    args = parser.parse_args()
    HEAVY = args.heavy
    typed_until, max_stats_until, refused_until = MIXES[HEAVY]
    rng = random.Random(20240611)
    out = sys.stdout

    def request(fields):
        if args.details:
            fields["Details"] = True
        out.write(json.dumps(fields, separators=(",", ":")))

    for _ in range(args.lines):
        kind = rng.random()
        if kind < typed_until:
            request(typed(rng))
        elif kind < max_stats_until:
            request(max_stats(rng))
        elif kind < refused_until:
            request(refused(rng))
        else:
            out.write(error_line(rng))
        out.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the fuzz targets' seed corpus into fuzz/corpus/<target>/.

Each seed is one realistic request in the target's input format (see fuzz/fuzz_input.h):
texts are a length byte and the bytes, a list choice is either such a text (control byte below
0x80) or two bytes 0x80|high, low picking an entry by position.
"""

import json
import pathlib
import shutil

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "corpus"


def text(value):
    data = value.encode("utf-8") if isinstance(value, str) else bytes(value)
    assert len(data) < 0x80
    return bytes([len(data)]) + data


def pick(position):
    return bytes([0x80 | (position >> 8), position & 0xFF])


# BattleInputs' boxes in the target's order.
BOXES = ["Level", "HP", "CurrentHP", "Attack", "SpecialAttack", "SpecialRBY", "EnemyHP",
         "Defense", "SpecialDefense", "EnemySpecialRBY", "AttackStage", "SpecialAttackStage",
         "DefenseStage", "SpecialDefenseStage", "Repeat", "Magnitude", "Turn", "Happiness",
         "RageBuilds"]
DEFAULTS = {"AttackStage": "0", "SpecialAttackStage": "0", "DefenseStage": "0",
            "SpecialDefenseStage": "0", "Repeat": "1", "Magnitude": "4", "Turn": "1"}
FLAGS = ["Burned", "DittoMetalPowder", "Reflect", "LightScreen", "BadgeEffect", "DefCurl",
         "Stadium", "CartridgeRules"]

MAX_STATS = {  # level-100 maximum stats: HP, Attack, Defense, Sp. Attack, Sp. Defense, Special
    "Pikachu": (274, 229, 174, 218, 198, 218), "Onix": (274, 189, 419, 158, 188, 158),
    "Mewtwo": (415, 318, 278, 406, 278, 406), "Chansey": (703, 58, 58, 168, 308, 308),
    "Typhlosion": (359, 294, 280, 350, 295, 0), "Magneton": (303, 240, 288, 338, 262, 338),
    "Marowak": (324, 258, 318, 198, 258, 198), "Snorlax": (523, 318, 228, 228, 318, 228),
}


def calculation(attacker, defender, skill, skill2="", item="None", weather="None", flags=(),
                **boxes):
    a, d = MAX_STATS.get(attacker, MAX_STATS["Snorlax"]), MAX_STATS.get(defender,
                                                                         MAX_STATS["Snorlax"])
    values = {"Level": "100", "HP": str(a[0]), "CurrentHP": str(a[0]), "Attack": str(a[1]),
              "SpecialAttack": str(a[3]), "SpecialRBY": str(a[5] or a[3]), "EnemyHP": str(d[0]),
              "Defense": str(d[2]), "SpecialDefense": str(d[4]),
              "EnemySpecialRBY": str(d[5] or d[4])}
    values.update(DEFAULTS)
    values.update(boxes)
    flag_byte = sum(1 << FLAGS.index(f) for f in flags)
    data = bytes([flag_byte])
    for choice in (attacker, defender, skill, skill2, item, weather):
        data += pick(choice) if isinstance(choice, int) else text(choice)
    for box in BOXES:
        data += text(values.get(box, ""))
    return data


CALCULATION_SEEDS = {
    "thunderbolt_into_onix": calculation("Pikachu", "Onix", "Thunderbolt"),
    "psychic_into_chansey": calculation("Mewtwo", "Chansey", "Psychic", "Body Slam"),
    "every_condition": calculation(
        "Typhlosion", "Magneton", "Fire Blast", "Rollout", item="Charcoal", weather="Sunny Day",
        flags=FLAGS[:-1], AttackStage="2", SpecialAttackStage="-1", DefenseStage="-3",
        SpecialDefenseStage="4", Repeat="3", Happiness="200", RageBuilds="2", CurrentHP="120"),
    "cartridge_rules": calculation(
        "Marowak", "Chansey", "Explosion", "Fire Punch", item="Charcoal",
        flags=("Burned", "DittoMetalPowder", "Reflect", "CartridgeRules"), AttackStage="-1",
        DefenseStage="1", RageBuilds="1.5"),
    "flail_low_hp": calculation("Snorlax", "Chansey", "Flail", "Reversal", CurrentHP="5"),
    "flail_without_hp": calculation("Snorlax", "Chansey", "Flail", HP="0"),
    "frustration_and_return": calculation("Snorlax", "Onix", "Frustration", "Return",
                                          Happiness="3"),
    "magnitude_triple_kick": calculation("Onix", "Pikachu", "Magnitude", "Triple Kick",
                                         Magnitude="10", Turn="3", weather="Rain Dance"),
    "thick_club_explosion": calculation("Marowak", "Snorlax", "Bone Club", "Explosion",
                                        item="Thick Club", flags=("Reflect",)),
    "light_ball_bite": calculation("Pikachu", "Mewtwo", "Thunder", "Bite", item="Light Ball",
                                   flags=("LightScreen", "Stadium")),
    "huge_rage": calculation("Snorlax", "Chansey", "Rage", "Hyper Beam", Attack="32767",
                             Defense="1", RageBuilds="32000", Level="16383"),
    "odd_texts": calculation("Mewtwo", "Onix", "Psychic", Level=" 50.5abc", HP="1e3",
                             Attack="-12", SpecialAttack=".5", EnemyHP="+300",
                             Defense="0x10", RageBuilds="-0.5"),
    "picked_by_position": calculation(24, 94, 159, 30, 6, 1, HP="", CurrentHP="-7"),
    "stage_out_of_range": calculation("Mewtwo", "Chansey", "Psychic", DefenseStage="7"),
    "unknown_names": calculation("Missingno", "Glitch", "Struggle", "Future Sight",
                                 item="Bogus", weather="Hail"),
    "nothing_chosen": calculation("", "", "", Level=""),
}


def max_stat(side, species, level):
    return bytes([side]) + (pick(species) if isinstance(species, int) else text(species)) + \
        text(level)


MAX_STAT_SEEDS = {
    "attacker_level_100": max_stat(0, "Pikachu", "100"),
    "defender_empty_level": max_stat(1, "Chansey", ""),
    "fraction_and_spaces": max_stat(0, "Mewtwo", "  50.5 "),
    "negative_level": max_stat(1, "Onix", "-3"),
    "out_of_range": max_stat(0, "Snorlax", "40000"),
    "not_a_number": max_stat(1, "Onix", "1e2"),
    "no_species": max_stat(0, "", "100"),
    "unknown_species": max_stat(1, "Missingno", "+7"),
    "picked_by_position": max_stat(0, 250, "9.99"),
    "cartridge_rules": max_stat(3, "Mewtwo", "99"),  # bit 1: the cartridge's rules
}


def line(request):
    return json.dumps(request, separators=(",", ":")).encode("utf-8")


CLI_SEEDS = {
    "calculation": line({"AttackPokemon": "Pikachu", "DefendPokemon": "Onix",
                         "Skill": "Thunderbolt", "FillMaxStats": "both"}),
    "two_moves_and_conditions": line({
        "AttackPokemon": "Typhlosion", "DefendPokemon": "Magneton", "Skill": "Fire Blast",
        "Skill2": "Rollout", "FillMaxStats": "both", "Item": "Charcoal", "Weather": "Sunny Day",
        "AttackStage": "2", "DefenseStage": "-3", "Repeat": "3", "Burned": True,
        "Reflect": True, "DefCurl": True, "GameMode": "Stadium", "RageBuilds": 2,
        "Happiness": "200"}),
    "typed_stats": line({"AttackPokemon": "Mewtwo", "DefendPokemon": "Chansey",
                         "Skill": "Psychic", "Level": 100, "HP": "415", "Attack": "318",
                         "SpecialAttack": 406, "SpecialRBY": "406", "EnemyHP": 703.5,
                         "Defense": "108", "SpecialDefense": "308", "EnemySpecialRBY": "308"}),
    "message": line({"AttackPokemon": "Mewtwo", "Skill": "Psychic"}),
    "cartridge_rules": line({"AttackPokemon": "Tauros", "DefendPokemon": "Snorlax",
                             "Skill": "Body Slam", "FillMaxStats": "both", "Rules": "Cartridge",
                             "Details": True}),
    "max_stat_message": line({"AttackPokemon": "Mewtwo", "DefendPokemon": "Onix",
                              "Skill": "Psychic", "FillMaxStats": "defender",
                              "EnemyLevel": "abc"}),
    "unknown_key": line({"Atack": "318"}),
    "wrong_type": line({"Burned": "yes", "Skill": 5}),
    "empty_object": b"{}",
    "malformed": b'{"AttackPokemon": "Pikachu",',
    "nested": b'{"AttackPokemon": {"a": [1, 2]}, "Skill": null}',
    "escapes_and_bad_utf8": b'{"Level": "\\u0000\\ud800", "HP": "\xff\xfe"}',
    "duplicate_key": b'{"Skill": "Psychic", "Skill": "Tackle"}',
    "not_an_object": b' [1, "two", null] ',
    # A first byte 0x01: a request built from the bytes that follow (see fuzz_cli_line.cpp).
    "structured": bytes([1, 4, 0, 7, 0x80, 24, 1, 7, 0x80, 94, 2, 7, 0x80, 159, 33, 5, 0]),
}


SET_TEXT_SEEDS = {
    "marowak": b"Nickname (Marowak) (M) @ Thick Club\nLevel: 74\nHappiness: 0\n"
               b"EVs: 252 HP / 252 Atk / 252 Def / 252 Spe / 252 SpA\nIVs: 26 Atk / 26 Def\n"
               b"- Earthquake\n- Hidden Power [Bug]\n- Frustration\n- Swords Dance\n",
    "team_with_header": b"=== [gen2ou] Sample ===\n\nSnorlax @ Leftovers\n- Body Slam\n\n"
                        b"Zapdos\nIVs: 30 HP / 26 Atk\n- Hidden Power Ice\n\nDitto @ Metal Powder\n",
    "gen1_crlf": b"Tauros\r\nEVs: 255 HP / 255 Atk / 255 Def / 255 Spc / 255 Spe\r\n- Body Slam\r\n",
    "error_iv": b"Pikachu\nIVs: 32 Atk\n",
    "disagreeing_special": b"Porygon2\nEVs: 252 SpA / 4 SpD\n",
    "hp_prefix_outside_the_list": b"Pikachu\n- HP Thunder Punch\n- Hidden Power [Pink]\n",
    "modern_names": b"Nidoran\xe2\x99\x80 @ NeverMeltIce\n- Thunder Punch\n- Vise Grip\n",
}


def write(target, seeds):
    directory = CORPUS / target
    shutil.rmtree(directory, ignore_errors=True)
    directory.mkdir(parents=True)
    for name, data in seeds.items():
        (directory / name).write_bytes(data)


def main():
    write("fuzz_calculation_run", CALCULATION_SEEDS)
    write("fuzz_max_stat", MAX_STAT_SEEDS)
    write("fuzz_cli_line", CLI_SEEDS)
    write("fuzz_set_text", SET_TEXT_SEEDS)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes request lines that probe the JSON reader's edges, for comparing two builds of
`vantorel-calc --jsonl` (see compare_cli.sh).

    bench/edge_lines.py [mutated lines, default 200000] > edges.jsonl

First a fixed list of hand-picked lines (numbers of every form, escapes, byte order mark,
duplicates, nesting, lines that are not objects, malformed JSON of many kinds), then the test
suite's request lines, then the given number of random byte edits of those and as many well-formed objects of request
keys with values of every JSON type and form (fixed seed).
"""

import random
import sys

DEEP = 5000

HAND_PICKED = [
    # numbers as the boxes take them
    '{"Level":50}', '{"Level":50.0}', '{"Level":5e1}', '{"Level":5E+1}', '{"Level":500e-1}',
    '{"Level":-0}', '{"Level":-0.0}', '{"Level":0.1}', '{"Level":1e-400}', '{"Level":-1e-400}',
    '{"Level":1e400}', '{"Level":-1e400}', '{"Level":1.7976931348623157e308}',
    '{"Level":18446744073709551615}', '{"Level":18446744073709551616}',
    '{"Level":9223372036854775807}', '{"Level":-9223372036854775808}',
    '{"Level":-9223372036854775809}', '{"Level":123456789012345678901234567890}',
    '{"Level":' + '9' * 400 + '}', '{"Level":0.' + '1' * 400 + '}',
    '{"Level":01}', '{"Level":1.}', '{"Level":.5}', '{"Level":-}', '{"Level":+1}',
    '{"Level":1e}', '{"Level":1e+}', '{"Level":0x10}', '{"Level":NaN}', '{"Level":Infinity}',
    '{"Level":1 2}', '{"Level":12abc}', '{"AttackStage":-6}', '{"AttackStage":-6.0}',
    '{"AttackStage":6e0}', '{"Repeat":5}', '{"Repeat":"5"}', '{"Happiness":255.5}',
    # strings and escapes
    '{"Level":"\\u0035\\u0030"}', '{"Level":"\\ud83d\\ude00"}', '{"Level":"\\ud800"}',
    '{"Level":"\\udc00"}', '{"Level":"\\ud800\\u0041"}', '{"Level":"\\x41"}',
    '{"Level":"\\u00"}', '{"Level":"\\"\\\\\\/\\b\\f\\n\\r\\t"}', '{"Level":"\x01"}',
    '{"Level":"\x7f"}', '{"Skill":"Thunder\\u0062olt"}', '{"Sk\\u0069ll":"Tackle"}',
    '{"Skill":"\xc3\xa9"}', '{"Skill":"\xe9"}', '{"Skill":"\xed\xa0\x80"}',
    '{"Skill":"\xf4\x90\x80\x80"}', '{"Skill":"\xc0\xaf"}', '{"Skill":"abc',
    '{"Skill":"' + 'x' * 5000 + '"}', '{"' + 'K' * 3000 + '":1}',
    # literals
    '{"Burned":true}', '{"Burned":false}', '{"Burned":null}', '{"Burned":tru}',
    '{"Burned":truex}', '{"Burned":True}', '{"Burned":nul}', '{"Burned":nullx}',
    '{"Level":null}', '{"Level":true}',
    # structure
    '', ' ', '\t', '\r', '{}', ' {} ', '{}\r', '\t{ }\t', '{} {}', '{}x', '{},', '{}]', '}',
    '{', '[', ']', '[]', '[{}]', '[1,2]', '[1,,2]', '[1,]', '5', '-5', '5 5', '"x"', '"x" "y"',
    'true', 'false', 'null', 'nul', '{"Level":}', '{"Level"}', '{"Level" 1}', '{,}',
    '{"Level":1,}', '{"Level":1,,"HP":2}', '{"Level":1 "HP":2}', "{'Level':1}", '{Level:1}',
    '\xef\xbb\xbf{}', '\xef\xbb\xbf{"Level":50}', '\xef\xbb{}', '\xef\xbb\xbf', '{}\xef\xbb\xbf',
    '{"Level":"50","Level":"60"}', '{"Atack":1,"Level":[1,,]}', '{"Atack":1,"Level":}',
    '{"Atack":1,"Atack":2}', '{"Burned":"yes","Level":1e400}', '{"HP":[1,{"a":[null,true]}]}',
    '{"HP":{"a":{"b":{"c":[]}}}}', '{"HP":{"a":1,}}', '{"HP":{"a"}}', '{"HP":[1 2]}',
    '{"HP":[{"a":"\\x"}]}', '{"HP":["\xff"]}', '{"Atack":[1e400]}', '{"HP":[01]}',
    '{"HP":' + '[' * DEEP + ']' * DEEP + '}', '[' * DEEP + ']' * DEEP,
    '{"HP":' + '[' * DEEP + ']' * (DEEP - 1) + '}', '{"HP":' + '{"a":' * DEEP + '1' + '}' * DEEP + '}',
    '{"HP":' + '[' * DEEP + '1,' + ']' * DEEP + '}',
    '{"HP":1:2}', '{"HP":"a":1,}}', '{"HP":"a":{"b":1}}}', '{"Level":"5":1}', '{"Burned":true:1}',
    '{"Level":null:1}', '{"Atack":1:2}', '[1:2]', '{"HP":[1:2]}', '{"HP":{"a":1:2}}',
    '\x00', '{"Level":"5\x000"}', '{"Level":"5\\u00000"}', '{\x00}',
    # the test suite's request lines
    '{"AttackPokemon":"Pikachu","DefendPokemon":"Onix","Skill":"Thunderbolt","Level":50,'
    '"Attack":"90","SpecialAttack":90,"SpecialRBY":90.0,"EnemyHP":"100","Defense":160,'
    '"SpecialDefense":45,"EnemySpecialRBY":30}',
    '{"AttackPokemon":"Mewtwo","FillMaxStats":"attacker"}',
    '{"FillMaxStats":"attacker","Skill":"Tackle"}',
    '{"DefendPokemon":"Chansey","EnemyLevel":"abc","FillMaxStats":"defender"}',
    '{"AttackPokemon":"Mewtwo","FillMaxStats":"both"}',
    '{"AttackStage":-6,"DefenseStage":"6","Repeat":5.0,"Magnitude":"10","Turn":3,'
    '"Burned":true,"DefCurl":false,"Item":"Magnet","Weather":"Rain Dance","GameMode":"Stadium"}',
    '{"Level":', '{"Skill":"\xff"}', '"Pikachu"', '{"Atack":1}', '{"level":"50"}',
    '{"AttackPokemon":"Pikachoo"}', '{"DefendPokemon":"onix "}', '{"Skill2":"Thunder bolt"}',
    '{"Item":"Magnett"}', '{"Item":""}', '{"Weather":"Rain"}', '{"AttackStage":"+1"}',
    '{"SpecialAttackStage":"01"}', '{"DefenseStage":" 1"}', '{"SpecialDefenseStage":7}',
    '{"AttackStage":1.5}', '{"Repeat":"6"}', '{"Magnitude":3}', '{"Turn":"0"}',
    '{"Reflect":1}', '{"HP":[1]}', '{"AttackStage":{"n":1}}', '{"AttackPokemon":25}',
    '{"GameMode":true}', '{"GameMode":"Cart"}', '{"FillMaxStats":"Both"}', '{"Turn":4}',
    '{"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic",'
    '"Skill2":"Body Slam","FillMaxStats":"both"}',
    '{"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic","Level":"100",'
    '"Attack":"318","SpecialAttack":"406","SpecialRBY":"406","EnemyHP":-50,"Defense":"108",'
    '"SpecialDefense":"308","EnemySpecialRBY":"308"}',
    '{"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic","Skill2":"Body Slam",'
    '"FillMaxStats":"both","AttackStage":"2","Item":"TwistedSpoon","Weather":"Sunny Day"}',
    '{"Level":"\\u00e9\\u0000\\ud83d\\ude00","HP":[1,{"a":null}],"Burned":false}',
    '{"Skill":"\\u0001\\t"}', '{"Happiness":"' + '7' * 100000 + '"}',
]

KEYS = ["AttackPokemon", "DefendPokemon", "Skill", "Skill2", "Level", "HP", "CurrentHP",
        "Attack", "SpecialAttack", "SpecialRBY", "EnemyHP", "Defense", "SpecialDefense",
        "EnemySpecialRBY", "AttackStage", "SpecialAttackStage", "DefenseStage",
        "SpecialDefenseStage", "Repeat", "Magnitude", "Turn", "Happiness", "RageBuilds", "Burned",
        "DittoMetalPowder", "Reflect", "LightScreen", "BadgeEffect", "DefCurl", "Item", "Weather",
        "GameMode", "EnemyLevel", "FillMaxStats", "level", "Atack", ""]
TEXTS = ["Pikachu", "Onix", "Mewtwo", "Thunderbolt", "Psychic", "Body Slam", "Magnet", "None",
         "Rain Dance", "Stadium", "CartGame", "both", "attacker", "defender", "50", "-6", "6",
         "05", "+1", " 1", "", "abc", "100", "9999999", r"P\u0069kachu", r"\u00e9",
         r"\ud83d\ude00", r"\n\t\\\"", r"\u0000"]


def number(rng):
    forms = [lambda: str(rng.randint(-20, 300)), lambda: str(rng.randint(-2**70, 2**70)),
             lambda: "%d.%d" % (rng.randint(0, 300), rng.randint(0, 99)),
             lambda: "%de%d" % (rng.randint(0, 9), rng.randint(-5, 5)),
             lambda: "%d.0E+%d" % (rng.randint(0, 9), rng.randint(0, 3)),
             lambda: rng.choice(["-0", "-0.0", "0", "1e-400", "1e308", "9" * 25, "-9" * 1])]
    return rng.choice(forms)()


def value(rng, depth=0):
    kind = rng.randrange(10)
    if kind < 3:
        return '"' + rng.choice(TEXTS) + '"'
    if kind < 6:
        return number(rng)
    if kind < 8:
        return rng.choice(["true", "false", "null"])
    if depth > 3:
        return "[]"
    if kind == 8:
        return "[" + ",".join(value(rng, depth + 1) for _ in range(rng.randrange(3))) + "]"
    return "{" + ",".join('"%s":%s' % (rng.choice(KEYS), value(rng, depth + 1))
                          for _ in range(rng.randrange(3))) + "}"


def well_formed(rng, count):
    """Objects of request keys with values of every JSON type and form."""
    space = ["", " ", "\t", "\r"]
    for _ in range(count):
        members = []
        for _ in range(rng.randrange(8)):
            key = rng.choice(KEYS)
            if rng.random() < 0.05:
                key = key[:1] + "\\u%04x" % ord(key[1]) + key[2:] if len(key) > 2 else key
            members.append('"%s"%s:%s%s' % (key, rng.choice(space), rng.choice(space),
                                             value(rng)))
        yield ("{" + ",".join(members) + "}").encode()


BYTES = b'{}[]":,.-+0123456789eEtrufalsn\\ \t\r\x00\x01\x7f\xc3\xa9\xef\xbb\xbf\xed\xa0\xff'


def mutated(rng, seeds, count):
    for _ in range(count):
        line = bytearray(rng.choice(seeds))
        for _ in range(rng.randint(1, 4)):
            at = rng.randrange(len(line) + 1)
            byte = rng.choice(BYTES) if rng.random() < 0.7 else rng.randrange(256)
            edit = rng.randrange(4)
            if edit == 0:
                line.insert(at, byte)
            elif edit == 1 and at < len(line):
                line[at] = byte
            elif edit == 2 and at < len(line):
                del line[at]
            else:
                line = line[:at]
        yield bytes(line).replace(b"\n", b" ")


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
    out = sys.stdout.buffer
    seeds = [line.encode("latin-1") for line in HAND_PICKED if len(line) < 1000]
    for line in HAND_PICKED:
        out.write(line.encode("latin-1") + b"\n")
    rng = random.Random(20261222)
    for line in mutated(rng, seeds, count):
        out.write(line + b"\n")
    for line in well_formed(rng, count):
        out.write(line + b"\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares the tables of two vantorel-calc programs byte for byte: against every defender
# (--against all, --against-team), against every attacker (--attackers all, --attackers-team,
# --best-only), team against team (--matchup), as text, CSV and JSON Lines, with refusals and
# unreadable teams; standard output, standard error and the exit status of each.
#   bench/compare_tables.sh OLD NEW
set -uo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: bench/compare_tables.sh OLD-vantorel-calc NEW-vantorel-calc" >&2
    exit 2
fi
old=$1
new=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/team.txt" <<'TEAM'
Snorlax @ Leftovers
Level: 100
- Body Slam

Chansey
Level: 50
EVs: 252 HP
- Softboiled

Ditto @ Metal Powder

Skarmory @ Banana
- Drill Peck

Tyranitar
- Rock Slide
TEAM
cat >"$work/team2.txt" <<'TEAM'
Zapdos @ Magnet
- Thunderbolt
- Drill Peck
- Hidden Power [Ice]

Exeggutor
- Psychic
- Giga Drain
- Explosion

Nidoking @ Thick Club
- Double Kick
- Earthquake
TEAM
cat >"$work/multihit.txt" <<'TEAM'
Nidoking
- Fury Attack
- Pin Missile
- Comet Punch
- Fury Swipes
TEAM
cat >"$work/marowak.txt" <<'TEAM'
Marowak @ Thick Club
IVs: 30 Atk
- Earthquake
- Rock Slide
- Hidden Power [Bug]
- Frustration
TEAM
printf 'Pikachoo\n' >"$work/bad.txt"
printf '\n' >"$work/empty.txt"

cases=(
    "--attacker Tauros --move Body Slam --move2 Earthquake --max-stats attacker --against all"
    "--attacker Tauros --move Body Slam --move2 Earthquake --max-stats attacker --against all --csv"
    "--attacker-set $work/multihit.txt --against all"
    "--attacker-set $work/marowak.txt --against all --enemy-level 50"
    "--attacker-set $work/marowak.txt --against-team $work/team.txt"
    "--attacker-set $work/marowak.txt --against-team $work/team.txt --csv"
    "--attacker Mewtwo --move Psychic --move2 Ice Beam --max-stats attacker --against all --defender-status Poison --sandstorm"
    "--attacker Mewtwo --move Psychic --max-stats attacker --against all --defender-item Leftovers --reflect --rules Cartridge"
    "--attacker Tyranitar --move Rock Slide --move2 Crunch --max-stats attacker --against all --weather Sunny Day"
    "--attacker Pikachu --level 50 --move Thunderbolt --item Light Ball --max-stats attacker --against-team $work/team2.txt"
    "--attacker Pikachu --move Thunderbolt --max-stats attacker --against-team $work/bad.txt"
    "--attacker Pikachu --move Thunderbolt --max-stats attacker --against-team $work/empty.txt"
    "--move Thunderbolt --against all"
    "--attacker Pikachu --max-stats attacker --against all"
    "--attacker Pikachu --level 0 --move Thunderbolt --against all"
    "--attacker Chansey --move Seismic Toss --move2 Night Shade --max-stats attacker --against all --metal-powder --stadium"
    "--defender Snorlax --max-stats defender --attackers all"
    "--defender Snorlax --max-stats defender --attackers all --best-only --csv"
    "--defender Skarmory --defender-item Leftovers --max-stats defender --attackers all --best-only"
    "--defender Alakazam --max-stats defender --attackers-team $work/team2.txt"
    "--defender Alakazam --max-stats defender --attackers-team $work/team2.txt --best-only --csv"
    "--defender Alakazam --max-stats defender --attackers-team $work/bad.txt"
    "--attackers all"
    "--matchup $work/team.txt $work/team2.txt"
    "--matchup $work/team2.txt $work/marowak.txt --csv"
)
lines=(
    '{"AttackPokemon":"Tauros","Skill":"Body Slam","Skill2":"Earthquake","MaxStats":"attacker","Against":"all"}'
    '{"AttackPokemon":"Gengar","Skill":"Thunderbolt","Skill2":"Ice Punch","MaxStats":"attacker","Against":"Snorlax\n\nChansey @ Leftovers\n\nDitto @ Metal Powder\n"}'
    '{"AttackPokemon":"Gengar","Skill":"Thunderbolt","Against":"Pikachoo\n"}'
    '{"Skill":"Thunderbolt","Against":"all"}'
    '{"AttackPokemon":"Pikachu","Level":"0","Skill":"Thunderbolt","Against":"all"}'
    '{"DefendPokemon":"Snorlax","MaxStats":"defender","Attackers":"all","BestOnly":true}'
    '{"DefendPokemon":"Snorlax","MaxStats":"both","AttackersTeam":"Zapdos\n- Thunderbolt\n\nGengar\n- Psychic\n- Thunderbolt\n"}'
    '{"Matchup":["Zapdos\n- Thunderbolt\n","Snorlax\n- Body Slam\n\nGengar\n- Psychic\n"]}'
)

status=0
same=0
compare() {  # the case's name; compares $work/a with $work/b
    if cmp -s "$work/a" "$work/b"; then
        same=$((same + 1))
    else
        status=1
        echo "different: $1"
        diff "$work/a" "$work/b" | head -8
    fi
}
run() {  # program, then the case's words; prints stdout, stderr and the status
    local program=$1
    shift
    "$program" "$@" >"$work/out" 2>"$work/err"
    echo "status $?"
    cat "$work/out"
    echo "-- stderr"
    cat "$work/err"
}
for case in "${cases[@]}"; do
    # Words split at " --": an option's value may hold spaces ("Body Slam").
    args=()
    rest=" $case"
    while [[ -n $rest ]]; do
        rest=${rest# --}
        word=${rest%% --*}
        rest=${rest:${#word}}
        option=${word%% *}
        value=${word#"$option"}
        value=${value# }
        args+=("--$option")
        if [[ $word == *" "* ]]; then
            read -r -a files <<<"$value"
            if [[ $option == matchup ]]; then args+=("${files[@]}"); else args+=("$value"); fi
        fi
    done
    run "$old" "${args[@]}" >"$work/a"
    run "$new" "${args[@]}" >"$work/b"
    compare "$case"
done
printf '%s\n' "${lines[@]}" >"$work/lines.jsonl"
"$old" --jsonl <"$work/lines.jsonl" >"$work/a" 2>&1
"$new" --jsonl <"$work/lines.jsonl" >"$work/b" 2>&1
compare "JSON Lines"
echo "tables: $((${#cases[@]} + 1)) cases, $same the same"
exit $status

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a finished build and checks it: lintian finds no error, every
# file is in it, both programs run from an unpacked copy, the manual pages name every option and
# only real JSON Lines keys, and the desktop entry and the software centre's entry are valid.
#   scripts/check-package.sh [build folder]     (default build/default, already built)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/vantorel_${version}_amd64.deb
app_id=org.example.Vantorel
failures=0
fail() {
    echo "check-package: $*" >&2
    failures=$((failures + 1))
}

rm -f "$deb"
if ! cpack_log=$(cd "$build" && cpack -G DEB 2>&1); then
    echo "$cpack_log" >&2
    exit 1
fi
echo "Package: $deb"

lintian_options=(--fail-on error --display-info --pedantic)
if [[ $(id -u) -eq 0 ]]; then lintian_options+=(--allow-root); fi
echo "lintian:"
if ! lintian "${lintian_options[@]}" "$deb"; then fail "lintian reports errors"; fi

expected=(
    usr/bin/vantorel
    usr/bin/vantorel-calc
    "usr/share/applications/$app_id.desktop"
    usr/share/icons/hicolor/scalable/apps/vantorel.svg
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/man/man1/vantorel.1.gz
    usr/share/man/man1/vantorel-calc.1.gz
    usr/share/doc/vantorel/copyright
    usr/share/doc/vantorel/changelog.gz
)
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in "${expected[@]}"; do
    grep -qxF "./$file" <<<"$contents" || fail "the package lacks /$file"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg -x "$deb" "$unpacked"
bin=$unpacked/usr/bin

[[ $("$bin/vantorel-calc" --version) == "vantorel-calc $version" ]] ||
    fail "vantorel-calc --version does not print $version"
request='{"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic","FillMaxStats":"both"}'
answer='{"RBYMinDamage":130,"RBYAvgDamage":141,"RBYMaxDamage":153,"RBYCHMinDamage":257,"RBYCHAvgDamage":280,"RBYCHMaxDamage":303,"GSCMinDamage":130,"GSCAvgDamage":141,"GSCMaxDamage":153,"GSCCHMinDamage":257,"GSCCHAvgDamage":280,"GSCCHMaxDamage":303,"EnemyHP":703,"AttackPokemon":"Mewtwo","DefendPokemon":"Chansey","Skill":"Psychic","Skill2":"","Texts":{"RBYMinDamage":"130, 18%","RBYAvgDamage":"141, 20%","RBYMaxDamage":"153, 21%","RBYCHMinDamage":"257, 36%","RBYCHAvgDamage":"280, 39%","RBYCHMaxDamage":"303, 43%","GSCMinDamage":"130, 18%","GSCAvgDamage":"141, 20%","GSCMaxDamage":"153, 21%","GSCCHMinDamage":"257, 36%","GSCCHAvgDamage":"280, 39%","GSCCHMaxDamage":"303, 43%"},"MaxStats":{"Text1":"100","Text2":"415","Text3":"318","Text5":"406","Text12":"406","Text28":"100","Text30":"703","Text25":"108","Text24":"308","Text21":"308"}}'
[[ $("$bin/vantorel-calc" --jsonl <<<"$request") == "$answer" ]] ||
    fail "vantorel-calc --jsonl gives another answer"
[[ $(QT_QPA_PLATFORM=offscreen "$bin/vantorel" --version) == "Vantorel $version" ]] ||
    fail "vantorel --version does not print $version"
# The window itself, with one of Qt's own options: still running after a second means that it
# started (the offscreen platform shows nothing and never closes it).
status=0
timeout 1 "$bin/vantorel" -platform offscreen 2>/dev/null || status=$?
[[ $status -eq 124 ]] || fail "vantorel -platform offscreen ended with status $status"

# The pages' roff writes a hyphen as \-.
page_text() { zcat "$unpacked/usr/share/man/man1/$1.1.gz" | sed 's/\\-/-/g'; }
calc_page=$(page_text vantorel-calc)
for option in $("$bin/vantorel-calc" --help | grep -oE -- '--[a-z0-9-]+' | sort -u); do
    grep -qF -- "\\fB$option\\fR" <<<"$calc_page" || fail "vantorel-calc(1) lacks $option"
done
# Every key the page lists (the terms of its Keys list) is one the program knows; the cli tests
# check the other way round. A null value gets a type error, an unknown key another one.
keys=$(awk '/^\.SS/ { in_keys = ($2 == "Keys") } in_keys && term { print } { term = /^\.TP/ }' \
    <<<"$calc_page" | grep -oE '\\fB[A-Za-z0-9]+\\fR' | sed 's/\\fB//; s/\\fR//')
[[ -n $keys ]] || fail "vantorel-calc(1) lists no keys"
for key in $keys; do
    key_answer=$("$bin/vantorel-calc" --jsonl <<<"{\"$key\": null}" || true)
    [[ $key_answer != *'"unknown key'* ]] || fail "vantorel-calc(1) lists $key, which is no key"
done
[[ $(page_text vantorel) == *'\fB--version\fR'* ]] || fail "vantorel(1) lacks --version"

desktop-file-validate "$unpacked/usr/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$unpacked" >/dev/null || fail "appstreamcli validate-tree"

if [[ $failures -ne 0 ]]; then
    echo "check-package: $failures problems" >&2
    exit 1
fi
echo "check-package: the package is complete and valid"

#!/bin/sh
# The tools refuse a named pipe or a device as input with a message, at once, instead of waiting on
# it or reading it without end: zarnovek-script and zarnovek-map for their script, zarnovek-map for a
# fixture, zarnovek-levelbau for a description and for the map and briefing it names.
# Arguments: zarnovek-script zarnovek-map zarnovek-levelbau data-folder content/levels scratch-folder
set -u
script=$1 map=$2 levelbau=$3 data=$4 levels=$5 tmp=$6
rm -rf "$tmp" && mkdir -p "$tmp" && mkfifo "$tmp/pipe" || exit 1
fehler=0

# COMMAND... must end within 20 s with a non-zero code and say why on standard error.
pruefe() {
    was=$1 erwartet=$2
    shift 2
    timeout 20 "$@" >"$tmp/out" 2>"$tmp/err"
    code=$?
    if [ "$code" -eq 124 ]; then
        echo "FAIL $was: still waiting after 20 s"; fehler=1
    elif [ "$code" -eq 0 ]; then
        echo "FAIL $was: exit code 0"; fehler=1
    elif ! grep -q "$erwartet" "$tmp/err"; then
        echo "FAIL $was: no \"$erwartet\" in:"; cat "$tmp/err"; fehler=1
    else
        echo "ok   $was: $(head -n 1 "$tmp/err")"
    fi
}

for eingabe in "$tmp/pipe" /dev/zero; do
    pruefe "zarnovek-script $eingabe" "not a regular file" \
        "$script" --data "$data" --user "$tmp/user" --out "$tmp/out-script" "$eingabe"
    pruefe "zarnovek-map $eingabe" "not a regular file" "$map" --out "$tmp/out-map" "$eingabe"
    printf 'fixture %s\n' "$eingabe" >"$tmp/fixture.lab"
    pruefe "zarnovek-map fixture $eingabe" "not a regular file" "$map" --out "$tmp/out-map" "$tmp/fixture.lab"
    pruefe "zarnovek-levelbau $eingabe" "not a regular file" \
        "$levelbau" --data "$data" --out "$tmp/out-levels" "$eingabe"
    printf 'art mission 0 0\ntitel Rohr\nwelt karte %s\nbriefing %s\nendjahr 1964\n' \
        "$eingabe" "$levels/briefings/m1_0.txt" >"$tmp/m0_0.txt"
    pruefe "zarnovek-levelbau welt karte $eingabe" "not a regular file" \
        "$levelbau" --data "$data" --out "$tmp/out-levels" "$tmp/m0_0.txt"
    printf 'art mission 0 0\ntitel Rohr\nwelt karte %s\nbriefing %s\nendjahr 1964\n' \
        "$levels/welten/tutorial.karte" "$eingabe" >"$tmp/m0_0.txt"
    pruefe "zarnovek-levelbau briefing $eingabe" "not a regular file" \
        "$levelbau" --data "$data" --out "$tmp/out-levels" "$tmp/m0_0.txt"
done
# A file past the size cap is named as such, without being read.
truncate -s 17M "$tmp/gross.zs"
pruefe "zarnovek-script 17 MB" "larger than" \
    "$script" --data "$data" --user "$tmp/user" --out "$tmp/out-script" "$tmp/gross.zs"
rm -rf "$tmp"
exit $fehler

#!/usr/bin/env bash
# output-hashes.sh BUILD OUT: runs what writes level files — the content proofs (the level builder with
# every proof played), the rivals' year runs of the long tests as map lab runs that save every year (worlds
# 1..4 over ten years from 1960, world 1 over fifteen from 1985, a rival saved mid-line, loaded and run on)
# and every play script of tests/scripts — with the programs of BUILD (an optimised build of
# zarnovek-levelbau, zarnovek-map, zarnovek-script and zarnovek-data), into OUT, and writes
# OUT/manifest.txt: a SHA-256 per file written (levels, saves, the lab's reports, screenshots) and per file
# of the data set. Two builds behave alike where their manifests are the same: `diff A/manifest.txt
# B/manifest.txt`. Exits 1 when a program failed (OUT/status.txt says which).
set -uo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
out=$2
rm -rf "$out" && mkdir -p "$out" && out=$(realpath "$out")
export TMPDIR=$out/tmp
mkdir -p "$TMPDIR" "$out/lab" "$out/jahre" "$out/spiel"
export out build karte=$build/tools/zarnovek-map skript=$build/src/zarnovek-script

"$build/tools/zarnovek-levelbau" --beweis --karrieren --data "$build/data" --out "$out/beweise" "$src/content/levels" \
  > "$out/beweise.log" 2>&1
echo "levelbau rc $?" > "$out/status.txt"

rivalen() { echo "seed $1"; echo "generate 1"; echo "datum $2 0"; for s in 0 1 2; do echo "gegner $s $s"; done; }
for saat in 1 2 3 4; do
  { rivalen "$saat" 1960; for j in $(seq 1960 1969); do echo "jahre 1"; echo "save welt${saat}_$j.lvl"; done; } \
    > "$out/lab/welt$saat.lab"
done
{ rivalen 1 1985; for j in $(seq 1985 1999); do echo "jahre 1"; echo "save ab1985_$j.lvl"; done; } > "$out/lab/ab1985.lab"
{ rivalen 1 1960; echo "bis_zustand 0 190"; echo "save mitte.lvl"; echo "bis_zustand 0 1000"; echo "save ende.lvl"
  echo "load mitte.lvl"; echo "bis_zustand 0 1000"; echo "save geladen_ende.lvl"; } > "$out/lab/mitte.lab"
lab() {
  local n
  n=$(basename "$1" .lab)
  mkdir -p "$out/jahre/$n"
  "$karte" --rewrite --out "$out/jahre/$n" "$1" > "$out/jahre/$n.txt" 2>&1
  echo "lab $n rc $?"
}
spiel() {
  local n=$(basename "$1" .zs)
  local u=$out/spiel/user/$n o=$out/spiel/out/$n
  mkdir -p "$u" "$o"
  if [ -f "${1%.zs}.lab" ]; then "$karte" --out "$u" "${1%.zs}.lab" > "$out/spiel/$n.lab.log" 2>&1 || echo "lab $n.lab rc 1"; fi
  "$skript" --data "$build/data" --user "$u" --out "$o" "$1" > "$out/spiel/$n.log" 2>&1
  echo "script $n rc $?"
}
export -f lab spiel
ls "$out"/lab/*.lab | xargs -P3 -I{} bash -c 'lab {}' >> "$out/status.txt"
ls "$src"/tests/scripts/*.zs | xargs -P3 -I{} bash -c 'spiel {}' >> "$out/status.txt"
sort -o "$out/status.txt" "$out/status.txt"

{
  (cd "$out" && find beweise jahre spiel -type f ! -name '*.log' -print0 | sort -z | xargs -0 sha256sum)
  (cd "$build/data" && find . -type f ! -path './galerie/*' ! -name '.stamp*' -print0 | sort -z | xargs -0 sha256sum |
     sed 's|  \./|  data/|')
} > "$out/manifest.txt"
echo "$(wc -l < "$out/manifest.txt") files in $out/manifest.txt"
if grep -v " rc 0$" "$out/status.txt"; then exit 1; fi

#!/usr/bin/env bash
# kanten_pruefen.sh clears the inputs the last run found before it runs, so they cannot stand in for a
# seed that was lost. A stand-in fuzzer reports as its edges the number of inputs it is given: with its
# seed the run passes; with the seed gone and an earlier run's input left behind, it must fall below the
# floor.
# Usage: kanten_pruefen_test.sh kanten_pruefen.sh WORK_FOLDER
set -uo pipefail
skript=$1
ordner=$2
rm -rf "$ordner"
mkdir -p "$ordner/saaten" "$ordner/neu"
echo 1 >"$ordner/probe.kanten"
export ZARNOVEK_FUZZ_KANTEN_SETZEN=0
lauf() {
  bash "$skript" "$ordner/probe.kanten" "$ordner/neu" \
    bash -c 'echo "#2 INITED cov: $(find "$@" -type f | wc -l) ft: 1 corp: 1/1b"' fuzzer "$ordner/neu" "$ordner/saaten" \
    >"$ordner/log" 2>&1
}
touch "$ordner/saaten/saat"
if ! lauf; then
  echo "kanten_pruefen_test.sh: a run with its seed failed:" >&2
  cat "$ordner/log" >&2
  exit 1
fi
rm "$ordner/saaten/saat"
touch "$ordner/neu/vom_letzten_lauf"
if lauf || ! grep -q "below the floor" "$ordner/log"; then
  echo "kanten_pruefen_test.sh: a run whose seed is lost did not fall below its floor:" >&2
  cat "$ordner/log" >&2
  exit 1
fi
echo "kanten_pruefen_test.sh: an earlier run's inputs are cleared"

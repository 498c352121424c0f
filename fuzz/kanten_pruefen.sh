#!/usr/bin/env bash
# One bounded fuzz run of ctest (fuzz.NAME): the fuzzer as given, then its coverage held against the
# floor kept beside the target's seed corpus, fuzz/corpus/NAME.kanten. The measure is libFuzzer's
# "INITED cov: N", the edges reached once every corpus input has run and before the timed mutations
# begin: nearly the same on every run, however busy the machine. A target below its floor no longer
# reaches code it reached before: a reader moved out of the libraries built with coverage, or seeds lost.
# The inputs the last run found are cleared first, so every run starts from the seeds alone, as on a
# fresh clone. With ZARNOVEK_FUZZ_KANTEN_SETZEN=1 the run writes the floor anew instead, a small margin
# below what it reached.
# Usage: kanten_pruefen.sh corpus/NAME.kanten NEW_INPUTS_FOLDER FUZZER NAME [libFuzzer options and folders]
set -uo pipefail
boden_datei=$1
neue_eingaben=$2
name=$(basename "$boden_datei" .kanten)
shift 2
mkdir -p "$neue_eingaben"
find "$neue_eingaben" -mindepth 1 -delete
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [[ $status -ne 0 ]]; then
  exit "$status"
fi
kanten=$(sed -n 's/.*INITED cov: \([0-9]*\).*/\1/p' "$log" | head -n 1)
if [[ -z $kanten ]]; then
  echo "kanten_pruefen.sh: $name: libFuzzer reported no \"INITED cov:\"" >&2
  exit 1
fi
neu_setzen="ZARNOVEK_FUZZ_KANTEN_SETZEN=1 ctest --test-dir build-asan -R '^fuzz\\.$name\$'"
if [[ ${ZARNOVEK_FUZZ_KANTEN_SETZEN:-} == 1 ]]; then
  echo $((kanten * 98 / 100)) >"$boden_datei"
  echo "kanten_pruefen.sh: $name: $kanten edges; floor $(<"$boden_datei") written to $boden_datei"
  exit 0
fi
if [[ ! -f $boden_datei ]]; then
  echo "kanten_pruefen.sh: $name: $kanten edges, but no floor in $boden_datei; a new target gets one by" \
       "running $neu_setzen" >&2
  exit 1
fi
boden=$(<"$boden_datei")
if [[ ! $boden =~ ^[0-9]+$ ]]; then
  echo "kanten_pruefen.sh: $name: $boden_datei holds \"$boden\", not a number of edges" >&2
  exit 1
fi
if ((kanten < boden)); then
  echo "kanten_pruefen.sh: $name: $kanten edges after the corpus, below the floor of $boden in" \
       "$boden_datei. Code the target reached is no longer seen: is it outside the libraries built with" \
       "coverage (fuzz/CMakeLists.txt), or were seeds removed? If the drop is meant, set the floor anew:" \
       "$neu_setzen" >&2
  exit 1
fi
echo "kanten_pruefen.sh: $name: $kanten edges after the corpus, floor $boden"

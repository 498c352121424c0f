#!/usr/bin/env bash
# Checks that the C++ lines a change touches are laid out as .clang-format says (clang-format 14), and
# prints what it would change; the tree is never reformatted as a whole. The change is everything since
# BASE, the first argument (a developer: `tools/format-check.sh main`, uncommitted edits included);
# without one, everything since .clang-format last changed. A clean clone (CI) holds no other mark of
# where the landed change starts, and as every landing passes this same check, the lines that differ
# since then and are not yet laid out are the ones the landings since the last green main brought.
# One proposal is passed over: the break clang-format 14 always puts between adjacent string literals,
# which the code keeps on one line where an escape meets a hex letter ("Geb\x1d" "ude").
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-$(git log -1 --format=%H -- .clang-format)}
if [ -z "$base" ] || ! git rev-parse -q --verify "$base^{commit}" > /dev/null; then
  echo "format-check: no commit ${base:-with .clang-format} to compare with, nothing checked"
  exit 0
fi
vorschlag=$(git clang-format-14 --binary clang-format-14 --extensions cpp,h --diff "$base" -- || true)
abweichungen=$(python3 -c '
import re, sys
def nur_literale_getrennt(hunk):
    zeilen = hunk.splitlines()[1:]
    alt = "".join(z[1:] for z in zeilen if z.startswith("-"))
    neu = [z[1:] for z in zeilen if z.startswith("+")]
    ohne_raum = lambda s: re.sub(r"\s", "", s)
    return ohne_raum(alt) == ohne_raum("".join(neu)) and re.search(r"\"\s*\n\s*\"", "\n".join(neu))
for datei in re.split(r"(?m)^(?=diff --git )", sys.stdin.read()):
    kopf, *hunks = re.split(r"(?m)^(?=@@ )", datei)
    bleiben = [h for h in hunks if not nur_literale_getrennt(h)]
    if bleiben:
        print(kopf + "".join(bleiben), end="")
' <<< "$vorschlag")
if [ -n "$abweichungen" ]; then
  echo "$abweichungen"
  echo "format-check: the lines above, changed since $(git rev-parse --short "$base"), are not laid out as .clang-format says;" \
       "git clang-format-14 $(git rev-parse --short "$base") applies it"
  exit 1
fi
echo "format-check: the C++ lines changed since $(git rev-parse --short "$base") are formatted"

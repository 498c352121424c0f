#!/usr/bin/env bash
# The README's Play command exactly as written (the first sh block under "## Play"), run as a new
# player runs it, with the game on SDL's dummy video and audio drivers: it must build, reach the start
# menu and end cleanly. ZARNOVEK_QUIT_AFTER_MENU closes the game once the start menu has painted;
# `timeout` bounds it should it hang. The options it saves go to a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
command=$(awk '/^## / { play = /^## Play/ } play && /^```/ { if (open) exit; open = 1; next } open' README.md)
build=${command% && *}
game=${command##* && }
if [[ -z $command || $build == "$command" || $game != ./* ]]; then
  echo "readme_play.sh: README.md has no Play command of the form 'BUILD && ./GAME'" >&2
  exit 1
fi
echo "readme_play.sh: $command"
# A failure inside an && list does not stop a `set -e` script by itself.
eval "$build" || { echo "readme_play.sh: the build failed" >&2; exit 1; }
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
start=$SECONDS
env -u DISPLAY -u WAYLAND_DISPLAY -u ZARNOVEK_CD -u ZARNOVEK_DATA SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ZARNOVEK_QUIT_AFTER_MENU=1 XDG_DATA_HOME="$user" timeout --kill-after=10 120 bash -c "$game"
# Only the game's own end writes the options.
if [ ! -f "$user/zarnovek/zarnovek.ini" ]; then
  echo "readme_play.sh: the game ended without its own end (no zarnovek.ini written)" >&2
  exit 1
fi
echo "readme_play.sh: the game reached the start menu and ended cleanly after $((SECONDS - start)) s"

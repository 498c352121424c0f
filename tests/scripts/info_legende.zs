# The overview legend at 1024 x 768 in a free game with one rival: with the back tool in the overview
# the panel shows a row for each switch, the inactive rivals 2 and 3 switched off. A click on rival 3's
# row leaves it off; a click on the player's row takes the player's buildings and ways off the map and
# strikes the row through; a second click (half a second later, not a double click) brings them back.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
click 620 240
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/objekte.karte
expect-no-box
view zoom 16 rotation 0
view tool 85
expect-dump-line ansicht zoom 16
click 80 300
wait 10
expect-pixel 151 276 195
expect-pixel 151 306 197
screenshot info_legende.png
click 80 275
wait 10
expect-pixel 151 276 197
screenshot info_legende_ohne_spieler.png
wait 600
click 80 275
wait 10
expect-pixel 151 276 195
screenshot info_legende_mit_spieler.png
expect-no-box
close
wait 10
expect-exit 0

# The info area and the cost lines at 1024 x 768 on the fixture of everything that stands on the map,
# in a free game with one rival. Each object is brought under the middle of the view and clicked with
# the info tool (half a second apart, so that no two clicks make a double click): a road, a crossing,
# a rail, a rail of the rival (the fixture gives rival 1 the rail north of its station), a city house, a city street, an amenity, a truck terminal.
# Then, with the tools of the panel's demolition page, the bulldozer's cost line over a road field and over a dragged rectangle, and the raise/lower
# cost line over the road and over open ground. Moves reach the view every 250 ms, hence the waits.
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
map karten/objekte.karte karten/gegnergleis.karte
expect-no-box
# The info tool from the panel's info button: its page labels the rename row.
click 145 88
wait 50
expect-dump-line panel seite 9
expect-dump-line panel werkzeug 20
view zoom 1 rotation 0 scroll -14.5 100.5
wait 600
click 593 384
wait 10
expect-dump-line panel info 23 108 137 - -
screenshot info_strasse.png
view zoom 1 rotation 0 scroll -12.5 102.5
wait 600
click 593 384
wait 10
expect-dump-line panel info 23 112 137 - -
screenshot info_kreuzung.png
view zoom 1 rotation 0 scroll -15.5 108.5
wait 600
click 593 384
wait 10
expect-dump-line panel info 23 115 146 - -
screenshot info_schiene.png
view zoom 1 rotation 0 scroll -8 109
wait 600
click 593 384
wait 10
expect-dump-line panel info 23 123 139 - -
screenshot info_gegnergleis.png
view zoom 1 rotation 0 scroll -9.5 120.5
wait 600
click 593 384
wait 10
expect-dump-line panel info 21 133 152 - -
expect-dump-line panel zeile 0 40281 0 Stadt umbenennen
screenshot info_haus.png
view zoom 1 rotation 0 scroll -11 124
wait 600
click 593 384
wait 10
expect-dump-line panel info 22 135 157 - -
screenshot info_stadtstrasse.png
view zoom 1 rotation 0 scroll -14 93
wait 600
click 593 384
wait 10
expect-dump-line panel info 15 101 129 gebaeude -
screenshot info_einrichtung.png
view zoom 1 rotation 0 scroll -18 98
wait 600
click 593 384
wait 10
expect-dump-line panel info 16 102 138 gebaeude -
expect-dump-line panel zeile 0 40281 0 Terminal umbenennen
screenshot info_station.png
# The bulldozer over the road at (108, 137): one field, 220; dragged from (107, 137) to (110, 137) over four road fields, 880.
view zoom 1 rotation 0 scroll -14.5 100.5
# The bulldozer from the panel's demolition page, which clears the info area.
click 113 120
wait 50
click 80 152
wait 50
expect-dump-line panel werkzeug 1
move 500 300
wait 400
move 593 384
wait 400
expect-dump-line panel abriss_vorschau_kosten 220
screenshot info_abriss_feld.png
drag 561 368 657 400 hold 400
wait 10
expect-dump-line panel abriss_vorschau_kosten 880
screenshot info_abriss_rechteck.png
# Raise and lower over the road corner is refused both ways; over open ground it has a price.
click 80 172
wait 50
expect-dump-line panel werkzeug 0
move 500 300
wait 400
move 593 384
wait 400
screenshot info_heben_strasse.png
move 593 300
wait 400
screenshot info_heben_wiese.png
expect-no-box
close
wait 10
expect-exit 0

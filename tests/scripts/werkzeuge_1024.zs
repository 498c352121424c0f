# The map tools at 1024 x 768 on the fixture map, chosen as the control panel will choose them: a road
# drag and the built road, the bridge and tunnel modes, raising and lowering a corner, demolition
# wider than its limit and cancelled with shift, info clicks, and the click back from the overview.
# A field (x, y) of the flat ground lies at about (400 + 32 (x - y), 300 + 16 (x + y - 242)).
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line window SPIEL_FELD overlay 162 0 1024 768 visible
map karten/kartenansicht.karte
view zoom 1 rotation 0 scroll 3 101

# A road from (130, 132) to (135, 132); the mouse rests at the end before the release, so the preview
# reaches it.
view tool 12
move 336 620
wait 300
expect-dump-line ansicht feld 130 132
expect-dump-line clock 3660
drag 336 620 496 700 hold 300
expect-dump-line ansicht zug -1 -1
# The preview during the hold: the route's fields outlined.
screenshot-at 3800 werkzeuge_strasse_vorschau.png
screenshot werkzeuge_strasse.png

# Bridge mode: a drag over the lake from (137, 131) to (143, 131), the lake in the middle of the view;
# the mode ends with the build.
view zoom 1 rotation 0 scroll 2 112
view tool 12 bridge
expect-dump-line ansicht bruecke 1 tunnel 0
move 656 364
wait 300
expect-dump-line ansicht feld 137 131
drag 656 364 848 460 hold 300
expect-dump-line ansicht feld 143 131
expect-dump-line ansicht bruecke 0 tunnel 0
screenshot werkzeuge_bruecke.png
view zoom 1 rotation 0 scroll 3 101
# Tunnel mode: one click on the hill's slope.
view tool 3 tunnel
expect-dump-line ansicht bruecke 0 tunnel 1
click 560 140
wait 10
expect-dump-line ansicht bruecke 0 tunnel 0
screenshot werkzeuge_tunnel.png
expect-no-box

# Raise a corner with brush 1, lower it again with a right click.
view tool 0 brush 1
move 368 700
wait 300
click 368 700
wait 10
screenshot werkzeuge_heben.png
move 368 690
wait 300
click 368 690 right
wait 10
screenshot werkzeuge_senken.png

# Demolition: the city street of row 118 dragged over 16 fields loses ten; the monorail of row 126
# dragged with shift held keeps all.
view tool 1
move 464 236
wait 300
drag 464 236 944 476 hold 300
screenshot werkzeuge_abriss.png
move 208 364
wait 300
drag 208 364 336 428 hold 300 shift
screenshot werkzeuge_abriss_umschalt.png
expect-no-box

# Info clicks: a road of another company, a city street.
view tool 20
click 464 364
wait 10
expect-dump-line ansicht feld 124 122
expect-dump-line ansicht info_art 23
click 848 428
wait 10
expect-dump-line ansicht feld 132 118
expect-dump-line ansicht info_art 22

# Back from the overview: zoom 2 around the clicked field.
view zoom 16 rotation 0
view tool 85
view zoom_wahl 16
click 593 384
wait 10
expect-dump-line ansicht zoom 16
view zoom_wahl 2
wait 1000
click 593 384
wait 10
expect-dump-line ansicht zoom 2
screenshot werkzeuge_zurueck.png
expect-no-box
close
wait 10
expect-exit 0

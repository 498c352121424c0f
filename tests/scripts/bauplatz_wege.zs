# Way previews at 1024 x 768 in a free game on the building-site map: a road dragged over seven fields
# of open land (7 x 220), a tunnel through the hill from its western ramp (169, 133) to its eastern one
# (176, 133) (8 x 1760), and a bridge over the channel from (184, 105) to (189, 105) (6 x 880), each
# with its marks and "Wegbaukosten:" on the panel while the mouse is held.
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
map karten/bauplaetze.karte
expect-no-box
geld 0 300000
wait 100
click 81 120
wait 20
click 81 153
wait 20
expect-dump-line panel werkzeug 12
view zoom 1 rotation 0 scroll -3.5 114.5
move 497 336
wait 300
expect-dump-line ansicht feld 130 140
expect-dump-line clock 3804
drag 497 336 689 432 hold 600
screenshot-at 4400 bauplatz_strasse_vorschau.png
expect-dump-line panel wegbaukosten 1540
# The tunnel button, then the mouse over the hill's western ramp: no drag, the preview follows the mouse.
click 81 213
wait 20
expect-dump-line ansicht bruecke 0 tunnel 1
view zoom 1 rotation 0 scroll 18 129
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 169 133
expect-dump-line panel wegbaukosten 14080
screenshot bauplatz_tunnel_vorschau.png
# The bridge button and a drag over the channel.
click 81 193
wait 20
expect-dump-line ansicht bruecke 1 tunnel 0
view zoom 1 rotation 0 scroll 39.5 122.5
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 184 105
expect-dump-line clock 5906
drag 593 384 753 452 hold 600
screenshot-at 6500 bauplatz_bruecke_vorschau.png
expect-dump-line panel wegbaukosten 5280
expect-dump-line ansicht bruecke 0 tunnel 0
screenshot bauplatz_bruecke.png
close
wait 10
expect-exit 0

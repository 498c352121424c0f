# Placing stations at 1024 x 768 in a free game on the building-site map: a truck terminal chosen in the
# building shop shows its footprint and catchment where it fits and its footprint red where it does not;
# Space turns it; a click builds it for 4000, named after the nearest city, and the info tool shows its
# catchment; a refused click builds nothing.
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
click 49 120
wait 50
expect-dump-line gebaeude_kauf reiter 0
click 394 538
wait 50
expect-dump-line bau_typ 0
expect-dump-line panel werkzeug 11
# Field (130, 112): open land east of the city.
view zoom 1 rotation 0 scroll 9 99
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 130 112
screenshot bauplatz_lkw_passt.png
# Four fields from the truck terminal at (124, 108): red.
view zoom 1 rotation 0 scroll 8 96
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 126 110
screenshot bauplatz_lkw_passt_nicht.png
# A refused click builds nothing.
click 593 384
wait 50
expect-dump-line gebaeude anzahl 2
expect-dump-line geld 0 300000
# Space turns it; a click on the open field builds it.
view zoom 1 rotation 0 scroll 9 99
move 600 390
wait 300
move 593 384
wait 300
key Space
wait 50
expect-dump-line bau_drehung 1
click 593 384
wait 50
expect-dump-line geld 0 296000
expect-dump-line gebaeude 3 code 1 besitzer 0 bei 130 112 name "Sternau Sued"
# The info tool on it shows its catchment.
click 145 88
wait 50
click 593 384
wait 50
expect-dump-line panel info 16 130 112 gebaeude -
screenshot bauplatz_lkw_info.png
# A rail terminal beside the houses south of the main street, turned to grow north (field 99, 110).
click 49 120
wait 50
click 81 153
wait 50
expect-dump-line window FS_GEBAUDE_KAUF overlay 0 0 1024 768 visible active
click 692 324
wait 20
click 394 538
wait 50
expect-dump-line bau_typ 6
view zoom 1 rotation 0 scroll -5.5 82.5
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 99 110
screenshot bauplatz_bahnterminal.png
click 593 384
wait 50
expect-dump-line geld 0 292000
expect-dump-line gebaeude 4 code 6 besitzer 0 bei 99 111 spuren 1 name "Sternau West"
# The platform tool on it: the next track's strip holds houses.
click 81 120
wait 20
click 81 233
wait 20
expect-dump-line panel werkzeug 28
move 600 390
wait 300
move 593 384
wait 300
click 593 384
wait 50
expect-dump-line panel bauhindernis 2
expect-dump-line gebaeude 4 code 6 besitzer 0 bei 99 111 spuren 1 name "Sternau West"
screenshot bauplatz_bahnsteig_gebaeude_im_weg.png
# "Neuer Bahnsteig" again: back to the rail tool, the line cleared.
click 81 233
wait 20
expect-dump-line panel werkzeug 3
expect-dump-line panel bauhindernis 0
screenshot bauplatz_bahnsteig_zurueck.png
# The terminal in the open grows to four tracks; a fifth is refused.
wait 600
click 81 233
wait 20
expect-dump-line panel werkzeug 28
view zoom 1 rotation 0 scroll -25.5 93.5
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 90 141
click 593 384
wait 600
click 593 384
wait 600
click 593 384
wait 600
expect-dump-line gebaeude 2 code 6 besitzer 0 bei 90 141 spuren 4 name "Sternau Ost"
expect-dump-line panel bauhindernis 0
click 593 384
wait 600
expect-dump-line panel bauhindernis 1
expect-dump-line geld 0 286000
screenshot bauplatz_bahnsteig_maximal.png
wait 600
click 81 233
wait 20
expect-dump-line panel bauhindernis 0
# A harbour takes the orientation of each coast of the lake.
click 49 120
wait 50
click 81 153
wait 50
click 692 358
wait 20
click 394 538
wait 50
expect-dump-line bau_typ 33
view zoom 1 rotation 0 scroll 19 97
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 138 100
expect-dump-line bau_drehung 0
screenshot bauplatz_hafen_west.png
view zoom 1 rotation 0 scroll 29.5 107.5
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 159 100
expect-dump-line bau_drehung 2
view zoom 1 rotation 0 scroll 31 97
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 150 88
expect-dump-line bau_drehung 3
view zoom 1 rotation 0 scroll 19.5 108.5
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 150 111
expect-dump-line bau_drehung 1
screenshot bauplatz_hafen_sued.png
click 593 384
wait 50
expect-dump-line gebaeude 5 code 34 besitzer 0 bei 150 111 name "Sternau Mitte"
expect-dump-line geld 0 191000
close
wait 10
expect-exit 0

# City buildings at 1024 x 768 in a free game on the building-site map: a swimming pool on the plot
# beside Sternau's main street is built; a second one in the same city is refused; a toy shop held over the city
# shows its customers: the houses of its 8 x 8 square north of the main street (two of class 3, three of
# class 2, two of class 1: 298), south of it (two of class 3, one of class 2, two of class 1: 218) and
# along the cross street's east side (three of class 3, two of class 2: 320), 836 in all.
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
# The swimming pool from the shop's city page.
click 49 120
wait 50
click 692 277
wait 20
click 692 341
wait 20
click 394 538
wait 50
expect-dump-line bau_typ 29
view zoom 1 rotation 0 scroll -3 81
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 100 106
expect-dump-line panel stadt_am_bauplatz 1
screenshot bauplatz_schwimmbad.png
click 593 384
wait 50
expect-dump-line geld 0 236000
expect-dump-line gebaeude 3 code 29 besitzer 254 bei 100 106
# A second pool in Sternau: red, and a click builds nothing.
view zoom 1 rotation 0 scroll -5 83
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 100 110
screenshot bauplatz_schwimmbad_zweites.png
click 593 384
wait 50
expect-dump-line geld 0 236000
expect-dump-line gebaeude anzahl 3
# A toy shop over the gap south of the main street.
click 81 153
wait 50
click 692 260
wait 20
click 692 307
wait 20
click 394 538
wait 50
expect-dump-line bau_typ 21
view zoom 1 rotation 0 scroll 1.5 88.5
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 112 109
expect-dump-line panel stadt_am_bauplatz 1
screenshot bauplatz_laden_kundenstock.png
close
wait 10
expect-exit 0

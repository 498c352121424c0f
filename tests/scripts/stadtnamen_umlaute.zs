# City names with umlauts at 1024 x 768: a free game on the coast's name list (list 4) founds
# "Süd Dünendeich", whose plate shows the dots of its two ü in the text colour on the plate's body at
# zoom 1, 2 and 4. A truck terminal beside it is named "Süd Dünendeich Nord"; the rename pop-ups of the
# station and the city open with the names whole and give them back unchanged, the station search
# lists it, and the names go through saving and loading: once loaded, the game saves the same bytes
# again.
screen 1024x768
wait 100
click 752 273
wait 50
click 632 488
wait 20
key Enter
wait 50
expect-dump-line gen_namen 3
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
expect-no-box
expect-dump-line stadt 30 name "Süd Dünendeich" bei 110 184 einw 405 attr 1107 warte 18 groesse 1
expect-dump-line stadt 22 name "Nord Dünensiel" bei 105 69 einw 427 attr 1012 warte 19 groesse 1
# The ü of "Süd": its two dots with the plate's body between them.
view zoom 1 rotation 0 centre 123 197
wait 100
expect-pixel 574 361 10
expect-pixel 576 361 227
expect-pixel 577 361 10
screenshot stadtname_zoom1.png
view zoom 2 rotation 0 centre 123 197
wait 100
expect-pixel 590 381 10
expect-pixel 592 381 227
expect-pixel 593 381 10
screenshot stadtname_zoom2.png
view zoom 4 rotation 0 centre 123 197
wait 100
expect-pixel 598 383 10
expect-pixel 600 383 227
expect-pixel 601 383 10
screenshot stadtname_zoom4.png
# A truck terminal west of the city, from the building shop.
click 49 120
wait 50
click 394 538
wait 50
expect-dump-line panel werkzeug 11
view zoom 1 rotation 0 centre 118 200
wait 300
move 600 390
wait 300
move 593 384
wait 300
click 593 384
wait 50
expect-dump-line geld 0 296000
expect-dump-line gebaeude 53 code 0 besitzer 0 bei 119 201 name "Süd Dünendeich Nord"
view zoom 1 rotation 0 centre 121 199
wait 300
screenshot stadtname_station.png
# The rename rows of the info area: the station's, then the city's; OK keeps each name.
click 145 88
wait 50
view zoom 1 rotation 0 centre 119 201
wait 600
click 593 384
wait 10
click 80 152
wait 20
expect-dump-line popup name laenge 19 text S?d D?nendeich Nord_
screenshot stadtname_station_umbenennen.png
key Enter
wait 50
expect-dump-line gebaeude 53 code 0 besitzer 0 bei 119 201 name "Süd Dünendeich Nord"
view zoom 1 rotation 0 centre 123 197
wait 600
click 593 384
wait 10
click 80 152
wait 20
expect-dump-line popup name laenge 14 text S?d D?nendeich_
screenshot stadtname_umbenennen.png
key Enter
wait 50
expect-dump-line stadt 30 name "Süd Dünendeich" bei 110 184 einw 405 attr 1421 warte 18 groesse 1
key F
wait 50
expect-dump-line popup search gewaehlt 0 erste 0 gebaeude 53
screenshot stadtname_suchen.png
key Enter
wait 50
# The first load turns the vehicle list round and recounts the cities' attractiveness, so the bytes
# are compared between the saves of loaded games.
speichern 0
laden 0
speichern 1
laden 1
speichern 2
laden 2
speichern 3
expect-same-file 1 3
expect-dump-line stadt 30 name "Süd Dünendeich" bei 110 184 einw 405 attr 1421 warte 18 groesse 1
expect-dump-line gebaeude 53 code 0 besitzer 0 bei 119 201 name "Süd Dünendeich Nord"
view zoom 1 rotation 0 centre 123 197
wait 100
expect-pixel 574 361 10
expect-pixel 577 361 10
screenshot stadtname_geladen.png
close
wait 10
expect-exit 0

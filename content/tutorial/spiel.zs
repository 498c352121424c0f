# The tutorial's game states, each written as a 640 x 480 picture for the slide maker (folien.txt cuts them): the world spiel.lab saved,
# continued from the start menu at 640 x 480 and shown at zoom 2 over the whole chain.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
view zoom 2 rotation 0 centre 111 106
wait 300
# The new factory's page says it makes nothing; a click on its product field opens the product choice,
# frames are chosen and OK confirms them.
click 145 120
wait 50
move 290 330
wait 300
click 290 330
wait 100
expect-dump-line produktion gebaeude 3 typ 15 produkt -1
screenshot-zbf fabrik.zbf 0 0 640 480
click 100 103
wait 100
click 372 150
wait 100
click 570 393
wait 50
expect-dump-line gebaeude 3 ware produkt 27 bestand
# A truck for the wood and one for the frames: the timetable page opens with the truck's terminal as its
# first stop.
kaufen lkw 127 111 0
wait 50
click 226 424
wait 50
fahrplan 1 127 111 laden 0 117 113
kaufen lkw 117 113 0
wait 50
click 226 424
wait 50
fahrplan 1 117 113 laden 27 108 113
wait 3000
screenshot-zbf ansicht.zbf 0 0 640 480
view zoom 4 rotation 0 centre 111 106
wait 300
screenshot-zbf zoom4.zbf 0 0 640 480
view zoom 2 rotation 0 centre 111 106
wait 300
# The ways page with the road chosen.
click 81 120
wait 50
click 81 153
wait 50
screenshot-zbf wegeseite.zbf 0 0 640 480
# The building shop's truck terminal armed over free ground beside the road: the panel shows its price
# and the keys that turn it.
click 49 120
wait 50
screenshot-zbf gebaeudekauf.zbf 0 0 640 480
click 202 394
wait 50
move 464 378
wait 300
screenshot-zbf terminal.zbf 0 0 640 480
click 145 120
wait 50
# The store's page.
move 210 255
wait 300
click 210 255
wait 100
screenshot-zbf laden.zbf 0 0 640 480
click 568 393
wait 50
# Statistics, balance sheet, board and rivals.
click 49 88
wait 20
click 81 153
wait 50
click 90 303
wait 20
click 300 371
wait 50
screenshot-zbf statistik.zbf 0 0 640 480
click 320 450
wait 50
key B
wait 50
screenshot-zbf bilanz.zbf 0 0 640 480
key Enter
wait 50
click 49 88
wait 20
click 81 173
wait 50
screenshot-zbf vorstand.zbf 0 0 640 480
key Enter
wait 650
click 81 193
wait 50
screenshot-zbf gegner.zbf 0 0 640 480
click 483 370
wait 50
click 113 88
wait 50
screenshot-zbf news.zbf 0 0 640 480
# Back on the map pointer page: the same view later, and later still.
click 145 120
wait 50
view zoom 2 rotation 0 centre 111 106
wait 2000
screenshot-zbf spaeter.zbf 0 0 640 480
wait 20000
screenshot-zbf spaeter2.zbf 0 0 640 480
# The frames truck on its way at zoom 1, and a moment later.
view zoom 1 rotation 0 centre 1
wait 1000
screenshot-zbf lkw.zbf 0 0 640 480
wait 1500
screenshot-zbf lkw2.zbf 0 0 640 480
view zoom 2 rotation 0 centre 111 106
wait 300
# Saving and loading.
key S
wait 50
screenshot-zbf speichern.zbf 0 0 640 480
click 322 391
wait 50
key L
wait 50
screenshot-zbf laden_popup.zbf 0 0 640 480
click 322 391
wait 50
# A terminal turned the wrong way beside Ober Gosenburg Ost at zoom 1: the down key turns the armed
# terminal's entrance away from the road (its arrow follows when the pointer enters the field), a click
# builds it all the same, and the pointer ends the building.
view zoom 1 rotation 0 centre 116 109
wait 300
click 49 120
wait 50
click 202 394
wait 50
key Down
move 520 420
wait 300
move 464 400
wait 300
click 464 400
wait 300
click 145 120
wait 300
expect-dump-line gebaeude 7 code 2 besitzer 0 bei 122 113 name "Ober Gosenburg West"
screenshot-zbf terminals.zbf 0 0 640 480
# A truck bought at Ober Gosenburg Nord: its timetable's map shows the terminals it reaches green (Sued,
# Ost) and the one turned away grey (West).
kaufen lkw 127 111 0
wait 50
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
expect-pixel 112 188 195
expect-pixel 130 188 195
expect-pixel 139 188 139
screenshot-zbf fahrplan.zbf 0 0 640 480

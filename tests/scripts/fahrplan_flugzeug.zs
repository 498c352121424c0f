# The timetable page of an aircraft at 640 x 480 on the airfield fixture: the purchase at the first
# airfield opens the page; every airfield can be chosen without a way; the minimap scrolls to the far
# corner, where a click makes the lone airfield stop 2; delete stop takes it out again, cancel leaves
# the aircraft unchanged; reopened through the harness it gets two stops, then it is scrapped.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
map karten/flugplaetze.karte
expect-no-box
geld 0 1000000
kaufen flugzeug 31 21 22
wait 20
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
screenshot fahrplan_flugzeug_offen.png
# Two steps right: the far corner with Randfeld; the label sits left of its marker at the edge.
click 164 358
wait 20
click 164 358
wait 20
click 164 358
wait 20
expect-dump-line fahrplan modus 22 halteanzahl 1 gewaehlt 0 schritt 2 0 auswahl 3
click 500 144
wait 20
click 268 94
wait 20
move 268 94
wait 20
expect-dump-line fahrplan halt 2 250 2 laden -,-,-,-,-,- haken 0
screenshot fahrplan_flugzeug_ecke.png
click 148 387
wait 20
expect-dump-line fahrplan halt 2 - laden -,-,-,-,-,- haken 0
expect-dump-line fahrplan modus 22 halteanzahl 1 gewaehlt 0 schritt 2 0 auswahl 3
click 228 459
wait 20
expect-dump-line fahrzeug 1 halt 0 30/20 - - - - - -
fahrplan 1 30 20 laden 3 90 20
wait 20
expect-dump-line fahrzeug 1 halt 1 90/20,90/20,90/20,90/20 - - - - - -
expect-dump-line fahrzeug 1 halt 0 30/20,30/20,30/20,30/20 3 - - - - -
# A second aircraft's page scraps it: the first is the newest vehicle again.
kaufen flugzeug 91 21 22
wait 20
expect-dump-line fahrzeug 2 halt 1 90/20,90/20,90/20,90/20 - - - - - -
click 84 459
wait 20
expect-dump-line fahrzeug 1 halt 1 90/20,90/20,90/20,90/20 - - - - - -
screenshot fahrplan_flugzeug_verschrottet.png
close
wait 10
expect-exit 0

# The timetable page of a train at 640 x 480, on the rail line of zug_strecke (the lab's saved game):
# the purchase on terminal A opens the page; the hover label names terminal B; a click on B's marker
# makes it stop 2; slot 3 of stop 1 opens the picker and a right click on wood fills slots 3..6; stop
# 2's checkbox; OK. The dump shows the train's stops, orders and flags; a filmstrip shows it leaving.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
kaufen zug 14 22 10
wait 20
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
screenshot fahrplan_zug_offen.png
move 134 130
wait 20
screenshot fahrplan_zug_schild.png
click 500 144
wait 20
click 134 130
wait 20
screenshot fahrplan_zug_halt2.png
click 428 108
wait 20
screenshot fahrplan_zug_produkte.png
click 152 142 right
wait 20
click 616 174
wait 20
screenshot fahrplan_zug_gewaehlt.png
dump fahrplan_zug_seite.txt
click 228 425
wait 20
dump fahrplan_zug.txt
expect-dump-line fahrzeug 1 halt 0 14/22,14/21 - - 0 0 0 0
expect-dump-line fahrzeug 1 halt 1 55/22,55/21 - - - - - - warten
view zoom 2 rotation 0 scroll -2 0
wait 200
filmstrip fahrplan_zug_film.png 6 400 200 200 400 200
close
wait 10
expect-exit 0

# The player takes rival 1 over in the game gegner_uebernahme.lab wrote (its finished line, its three
# terminals and both routes, a train as the line's train): the terminal's roof turns from the rival's
# colour to the player's, the dump shows the buildings and the train owned by the player, the running
# statistics of company 0 grown by the rival's, the rival in state 0 with no jobs or lines. A click on
# the former rival's train opens its timetable. With the other two rivals taken over as well, the
# company page loses its "Gegnerinfo" row.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
expect-dump-line gegnerlinie 0 0 laden 0 0 0 produkt 255 fabrik -1 -1 255 terminals 15,20,0 43,50,1 40,20,0 zug 1 besitzer 1
expect-dump-line gebaeude 2 code 6 besitzer 1 bei 40 21 spuren 1 name ""
# Terminal 2 of the line at 40 20
view zoom 1 rotation 0 scroll 9.5 10.5
wait 20
screenshot gegner_vor_uebernahme.png
uebernahme 0
wait 20
screenshot gegner_nach_uebernahme.png
expect-dump-line gegner 0 zustand 0 profil 0 denkpause 2 uebernahme 2060 100 name Dr. Kai Morand
expect-dump-line gegnerplan 0 stadt -1 auftraege 0 linien 0 auftrag -1 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0
expect-dump-line gebaeude 1 code 6 besitzer 0 bei 15 21 spuren 1 name ""
expect-dump-line gebaeude 2 code 6 besitzer 0 bei 40 21 spuren 1 name ""
expect-dump-line gebaeude 3 code 7 besitzer 0 bei 43 50 spuren 1 name ""
expect-dump-line statistik wege jahr 0 0 0 0 0 0 0 0 0 0 0 0 0 105
expect-dump-line statistik wert jahr 0 0 0 0 0 0 0 0 0 0 0 0 0 65910
expect-dump-line vorstandsstimmen 10
# The train at the player's terminal at 60 10: a click with the pointer opens its timetable.
view zoom 1 rotation 0 scroll 26.5 16.5
wait 20
click 401 338
wait 50
screenshot gegner_zug_fahrplan.png
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
# Abbruch
click 214 458
wait 50
# The company page with its rival rows; the last two rivals taken over while it is shown.
click 47 88
wait 20
expect-dump-line panel zeile 2 40259 0 Gegnerinfo
uebernahme 1
uebernahme 2
wait 20
screenshot gegner_alle_uebernommen.png
expect-dump-line gegner 2 zustand 0 profil 2 denkpause 6 uebernahme 2060 100 name Dr. Ivo Santel
expect-dump-line panel zeile 2 40384 0 Kaufh?user

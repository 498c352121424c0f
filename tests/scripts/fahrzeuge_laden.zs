# Continuing a saved game that holds every vehicle kind (written by fahrzeuge_laden.lab on the map
# lab's station fixture): the dump lists the vehicles newest first, which is the reverse of the order
# they were saved in, with their numbers, fields, stops and load orders, and the loaded marks on the
# map; the counter follows the numbers read.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
expect-dump-line window SPIEL_FELD overlay 162 0 640 480 visible active
dump fahrzeuge_laden.txt
# The truck, saved last, comes first: its lane marked, its two stops at truck terminals.
# Its step has run since: with two stops it chose stop 1 and planned the route there, and it loads
# at stop 0, whose checkbox keeps it waiting 128 steps for the product it has none of yet.
expect-dump-line fahrzeug 1 art=1 nummer=1 modell=3 wegart=1 sichtbar=1 plan_x=16 plan_y=21 aktueller_halt=1 ladung_produkt=1 am_laden=1 aktiv=1 wartezeit=126 feld_x=16 feld_y=21 schritt=15 bild_x=16 bild_y=21 richtung_neu=20 richtung=20 alt_x=16 alt_y=21 halteanzahl=2 schritte_je_takt=1 tempo_stufe=1 tempo_modell=3 spur=2
expect-dump-line fahrzeug 1 route 4/3 2/0 1/-1
expect-dump-line fahrzeug 1 marken belegt 2 tunnel 0 0
expect-dump-line fahrzeug 1 halt 0 16/21,16/21,16/21,16/21 1 - - - - - warten
expect-dump-line fahrzeug 1 halt 1 12/19,12/19,12/19,12/19 - - - - - -
# The train, its field taken whole, its stops at the rail terminal's platforms and the harbour. Its
# step has run since: it chose stop 1 and loaded at stop 0, which orders nothing, so its wagon was
# detached there; loading done, it waits 32 steps before it departs.
expect-dump-line fahrzeug 2 art=2 nummer=2 modell=11 wegart=4 abfahrt=1 sichtbar=1 plan_x=20 plan_y=30 aktueller_halt=1 aktiv=1 wartezeit=30 feld_x=20 feld_y=30 schritt=15 bild_x=20 bild_y=30 richtung_neu=130 richtung=130 richtung_alt=130 alt_x=20 alt_y=30 halteanzahl=2 knoten_ausgang=2 schritte_je_takt=1 tempo_stufe=1 tempo_modell=2
expect-dump-line fahrzeug 2 marken belegt 3 tunnel 0 0
expect-dump-line fahrzeug 2 halt 0 20/30,20/29,20/28,20/27 - - - - - -
expect-dump-line fahrzeug 2 halt 1 44/10,44/10,44/10,44/10 - - - - - -
# Ship, aircraft parked at the airport (each with fewer than two stops, so waiting 32 steps at a time),
# and the city car, which has no number; it has driven four sub-steps since (31 to 3), still short of
# its next field decision.
expect-dump-line fahrzeug 3 art=5 nummer=3 modell=19 wegart=7 neuer_start=1 am_laden=1 aktiv=1 wartezeit=30 feld_x=45 feld_y=11 bild_x=45 bild_y=11 alt_x=45 alt_y=11 schritte_je_takt=1 tempo_stufe=1
expect-dump-line fahrzeug 4 art=6 nummer=4 modell=22 wegart=7 neuer_start=1 am_laden=1 aktiv=1 wartezeit=30 feld_x=31 feld_y=6 bild_x=31 bild_y=6 alt_x=31 alt_y=6 schritte_je_takt=1 tempo_stufe=1 flugphase=4 parkplatz=1
expect-dump-line fahrzeug 5 art=8 nummer=-1 modell=25 besitzer=1 wegart=1 neuer_start=1 am_laden=1 aktiv=1 feld_x=60 feld_y=60 schritt=3 bild_x=60 bild_y=60 alt_x=60 alt_y=60 schritte_je_takt=1 tempo_stufe=1
expect-dump-line zaehler 4
close
wait 10
expect-exit 0

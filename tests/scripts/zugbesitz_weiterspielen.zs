# The player's train between two of the player's stations whose first stop fields carry the rail and
# way owner of two rivals' failed joins (the game zugbesitz_weiterspielen.lab wrote): "Weiterspielen"
# loads the file without the damaged-file box, the train stays the player's (no owner in its dump line)
# and is listed among the player's trains in the vehicle overview; saved into slot 1 and loaded from
# there, it is still the player's. (0b1e467 and before: the damaged-file box; with one such station the
# train was handed to the rival and left the overview.)
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
expect-dump-line fahrzeug 1 art=2 nummer=1 modell=10 wegart=4 abfahrt=1 sichtbar=1 plan_x=21 plan_y=19 aktueller_halt=1 aktiv=1 wartezeit=30 feld_x=21 feld_y=19 schritt=15 bild_x=21 bild_y=19 richtung_neu=136 richtung=136 richtung_alt=136 alt_x=21 alt_y=19 halteanzahl=2 knoten_ausgang=10 schritte_je_takt=1 tempo_stufe=1 tempo_modell=2
expect-dump-line fahrzeug 1 halt 0 20/20,20/19 - - - - - -
expect-dump-line fahrzeug 1 halt 1 20/40,20/39 - - - - - -
# The company page's vehicle overview, the trains' tab.
click 49 88
wait 20
click 81 253
wait 50
click 50 103
wait 20
expect-dump-line fz_ueber reiter 1 erster 0 anzahl 0 1 0 0
expect-dump-line fz_ueber spalte 0 nummer 1 modell 10 halt0 ""
screenshot zugbesitz_zuege.png
# "Karte" closes the overview and centres the map on the train: the player's station with the rivals'
# rail on its first platform row.
click 293 453
wait 50
screenshot zugbesitz_karte.png
speichern 1
laden 1
expect-no-box
# The train's dump line names an owner other than the player (besitzer=N); this one names none.
expect-dump-line fahrzeug 1 art=2 nummer=1 modell=10 wegart=4 abfahrt=1 plan_x=21 plan_y=19 aktueller_halt=1 aktiv=1 wartezeit=24 feld_x=21 feld_y=19 schritt=15 bild_x=21 bild_y=19 richtung_neu=136 richtung=136 richtung_alt=136 alt_x=21 alt_y=19 halteanzahl=2 knoten_ausgang=10 schritte_je_takt=1 tempo_stufe=1 tempo_modell=2
expect-dump-line fahrzeug 1 halt 0 20/20,20/19 - - - - - -

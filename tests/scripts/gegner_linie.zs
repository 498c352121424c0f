# The first line of a rival in the game gegner_linie.lab wrote (a generated world, rival 1 just done
# with it): the shop, the factory, the three terminals and the rails in the rival's colour at zoom 2 and,
# in two halves, at zoom 1; the train on its round, five seconds on loaded beside the factory's terminal,
# five more on towards the shop's; the info areas of a terminal and of the factory name the rival.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
expect-dump-line gegnerlinie 0 0 laden 64 113 21 produkt 10 fabrik 52 119 18 terminals 56,109,0 48,117,3 52,113,1 zug 2 besitzer 1
view zoom 2 rotation 0 centre 56 115
wait 20
screenshot gegner_linie_zoom2.png
view zoom 1 rotation 0 centre 62 111
wait 20
screenshot gegner_linie_zoom1_laden.png
view zoom 1 rotation 0 centre 50 116
wait 20
screenshot gegner_linie_zoom1_fabrik.png
wait 5000
screenshot gegner_linie_zug_fabrik.png
expect-dump-line fahrzeug 39 art=2 nummer=2 modell=10 besitzer=1 wegart=4 sichtbar=1 abfahrten=1 waggon_anzahl=6 plan_x=48 plan_y=117 aktueller_halt=1 aktiv=1 ankunft=4 feld_x=53 feld_y=113 schritt=18 bild_x=53 bild_y=114 richtung_neu=20 richtung=20 richtung_alt=20 alt_x=53 alt_y=114 halteanzahl=3 kosten_seit_halt=420 knoten=332 knoten_ausgang=4 schritte_je_takt=2 tempo_stufe=2 anfahrzaehler=8 tempo_modell=2
view zoom 1 rotation 0 centre 58 111
wait 5000
screenshot gegner_linie_zug_laden.png
expect-dump-line fahrzeug 39 art=2 nummer=2 modell=10 besitzer=1 wegart=4 sichtbar=1 kosten_runde=462 abfahrten=2 waggon_anzahl=6 plan_x=48 plan_y=117 aktueller_halt=2 aktiv=1 ankunft=3 feld_x=58 feld_y=109 schritt=8 bild_x=58 bild_y=109 richtung_neu=40 richtung=40 richtung_alt=40 alt_x=57 alt_y=109 letzter_halt=1 halteanzahl=3 kosten_seit_halt=378 knoten=327 knoten_ausgang=8 schritte_je_takt=2 tempo_stufe=2 anfahrzaehler=8 tempo_modell=2
# The info tool on the factory's terminal and on the factory.
view tool 20
view zoom 1 rotation 0 centre 52 116
wait 20
click 401 240
wait 10
screenshot gegner_linie_terminal_info.png
expect-dump-line panel info 17 52 116 gebaeude -
click 310 330
wait 10
screenshot gegner_linie_fabrik_info.png
expect-dump-line panel info 11 53 120 gebaeude -

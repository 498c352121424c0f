# Trucks waiting at a junction at 1024 x 768, on the bridge fixture. A truck sent to the terminal at
# 55 49 with an order for frames and the wait mark stands there for good (nothing there has frames);
# a second one bought behind it on the same terminal waits on the road before the junction 55 50.
# A third shuttles over the bridge on the upper road: its departures sound on channel 1, every third.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
click 620 240
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/lkw_wege.karte
expect-no-box
geld 0 100000
kaufen lkw 45 51 0
fahrplan 1 45 51 55 49 laden 27 warten
kaufen lkw 49 43 0
fahrplan 1 49 43 51 57
view zoom 1 rotation 0 scroll 1.5 22
# Departures count modulo 3 from a random start; the one that makes the count 2 sounds.
expect-dump-line fahrzeug 1 art=1 nummer=2 wegart=1 neuer_start=1 abfahrten=2 plan_x=49 plan_y=43 am_laden=1 aktiv=1 feld_x=49 feld_y=43 schritt=15 bild_x=49 bild_y=43 richtung_neu=40 richtung=40 alt_x=49 alt_y=43 letzter_halt=1 halteanzahl=2 schritte_je_takt=1 tempo_stufe=1 spur=1
expect-dump-line fahrzeug 2 art=1 nummer=1 wegart=1 neuer_start=1 abfahrten=1 plan_x=45 plan_y=51 am_laden=1 aktiv=1 feld_x=45 feld_y=51 schritt=15 bild_x=45 bild_y=51 richtung_neu=20 richtung=20 alt_x=45 alt_y=51 letzter_halt=1 halteanzahl=2 schritte_je_takt=1 tempo_stufe=1 spur=2
wait 1500
kaufen lkw 45 51 0
fahrplan 1 45 51 55 49
wait 8000
dump lkw_kreuzung.txt
# The first truck holds the terminal, retrying its load every 128 steps; the third stands on 54 50
# before the junction, trying again every 32 steps. The shuttle is on its second leg. Departures so
# far: the first truck's (1 -> 2 sounds), the third's (2 -> 0, silent), the shuttle's two (2 -> 0,
# 0 -> 1, silent): one start on channel 1.
expect-dump-line fahrzeug 3 art=1 nummer=1 wegart=1 sichtbar=1 kosten_runde=72 abfahrten=2 plan_x=45 plan_y=51 ladung_produkt=27 am_laden=1 aktiv=1 wartezeit=117 feld_x=55 feld_y=49 schritt=15 bild_x=55 bild_y=49 richtung_neu=65 richtung=65 richtung_alt=65 alt_x=55 alt_y=49 letzter_halt=1 halteanzahl=2 knoten=324 schritte_je_takt=1 tempo_stufe=1 spur=1
expect-dump-line fahrzeug 1 art=1 nummer=3 wegart=1 sichtbar=1 plan_x=45 plan_y=51 aktueller_halt=1 aktiv=1 wartezeit=17 feld_x=54 feld_y=50 schritt=15 bild_x=54 bild_y=50 richtung_neu=40 richtung=40 richtung_alt=40 alt_x=53 alt_y=50 halteanzahl=2 kosten_seit_halt=60 knoten=323 knoten_ausgang=1 schritte_je_takt=1 tempo_stufe=1 spur=1
expect-dump-line klang kanal 1 einsaetze 1
screenshot lkw_kreuzung_zoom1.png
view zoom 2 rotation 0 scroll 1.5 28
wait 20
screenshot lkw_kreuzung_zoom2.png
view zoom 4 rotation 0 scroll 1.5 30
wait 20
screenshot lkw_kreuzung_zoom4.png
view zoom 2 rotation 1 scroll 1.5 28
wait 20
screenshot lkw_kreuzung_zoom2_drehung1.png
view zoom 4 rotation 1 scroll 1.5 30
wait 20
screenshot lkw_kreuzung_zoom4_drehung1.png
view zoom 1 rotation 0 scroll 1.5 22
wait 20
filmstrip lkw_kreuzung_film.png 4 500 540 560 260 130
wait 12000
# The shuttle's third departure (1 -> 2) sounded; it is about to reach the south terminal. The
# waiting truck has not moved.
expect-dump-line fahrzeug 1 art=1 nummer=3 wegart=1 sichtbar=1 plan_x=45 plan_y=51 aktueller_halt=1 aktiv=1 wartezeit=22 feld_x=54 feld_y=50 schritt=15 bild_x=54 bild_y=50 richtung_neu=40 richtung=40 richtung_alt=40 alt_x=53 alt_y=50 halteanzahl=2 kosten_seit_halt=60 knoten=323 knoten_ausgang=1 schritte_je_takt=1 tempo_stufe=1 spur=1
expect-dump-line fahrzeug 2 art=1 nummer=2 wegart=1 sichtbar=1 fahrtkosten=192 abfahrten=2 plan_x=49 plan_y=43 aktueller_halt=1 ladung_produkt=-1 aktiv=1 feld_x=50 feld_y=57 schritt=28 bild_x=50 bild_y=56 richtung_neu=33 richtung=65 richtung_alt=65 alt_x=50 alt_y=56 halteanzahl=2 kosten_seit_halt=84 knoten=329 knoten_ausgang=1 schritte_je_takt=2 tempo_stufe=2 anfahrzaehler=8 spur=1
expect-dump-line klang kanal 1 einsaetze 2
# Its fourth (2 -> 0) is silent. Running costs (row 3) are booked at arrivals: the shuttle's round, 16
# fields a leg at 6, 192, and the leg it just finished, 96; the first truck's leg of 12 fields, 72
# (the waiting truck's 60 are not booked yet): 360. Money 100,000 - 3 x 2,400 - 360.
wait 3000
dump lkw_kreuzung_ende.txt
expect-dump-line fahrzeug 2 art=1 nummer=2 wegart=1 auf_bruecke=1 versteckt=2 sichtbar=1 kosten_runde=96 fahrtkosten=192 plan_x=49 plan_y=43 ladung_produkt=-1 aktiv=1 feld_x=50 feld_y=54 schritt=25 bild_x=50 bild_y=55 richtung_neu=20 richtung=20 richtung_alt=20 alt_x=50 alt_y=55 letzter_halt=1 halteanzahl=2 kosten_seit_halt=18 knoten=329 schritte_je_takt=1 tempo_stufe=2 anfahrzaehler=8 spur=2
expect-dump-line klang kanal 1 einsaetze 2
expect-dump-line statistik bilanz 0 3 0 360
expect-dump-line geld 0 92440
close
wait 10
expect-exit 0

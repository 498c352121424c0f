# Trucks on the map view at 1024 x 768: a free game on the fixture of everything that stands on the
# map, three trucks bought at the player's truck terminals on the crossing roads (the fourth terminal
# is the rival's) and sent between them; screenshots at zoom 1, 2 and 4 in rotations 0 and 1, and of
# the city cars that Neustadt made when the fixture was loaded.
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
map karten/objekte.karte
expect-no-box
# The fixture leaves the player without money.
geld 0 100000
kaufen lkw 102 138 0
kaufen lkw 105 136 0
kaufen lkw 111 135 0
fahrplan 1 111 135 102 138
fahrplan 2 105 136 102 138
fahrplan 3 102 138 105 136
view zoom 1 rotation 0 scroll -14.5 100.5
wait 3000
screenshot lkw_zoom1.png
# The info tool on the truck driving east toward the crossing: the panel shows it.
click 145 88
wait 50
click 655 398
wait 10
expect-dump-line panel info 20 110 137 - fahrzeug
screenshot lkw_info.png
# With the pointer tool a right click stops that truck: two seconds later it stands on the same field
# at the same sub-step while the other two drive on.
click 145 120
wait 50
click 645 393 right
wait 10
expect-dump-line fahrzeug 1 art=1 nummer=3 wegart=1 ausgewaehlt=1 sichtbar=1 abfahrten=2 plan_x=111 plan_y=135 aktueller_halt=1 feld_x=109 feld_y=137 schritt=29 bild_x=110 bild_y=137 richtung_neu=130 richtung=130 richtung_alt=130 alt_x=110 alt_y=137 halteanzahl=2 kosten_seit_halt=30 knoten=324 knoten_ausgang=3 schritte_je_takt=2 tempo_stufe=2 anfahrzaehler=8 spur=2
wait 2000
expect-dump-line fahrzeug 1 art=1 nummer=3 wegart=1 ausgewaehlt=1 sichtbar=1 abfahrten=2 plan_x=111 plan_y=135 aktueller_halt=1 feld_x=109 feld_y=137 schritt=29 bild_x=110 bild_y=137 richtung_neu=130 richtung=130 richtung_alt=130 alt_x=110 alt_y=137 halteanzahl=2 kosten_seit_halt=30 knoten=324 knoten_ausgang=3 schritte_je_takt=2 tempo_stufe=2 anfahrzaehler=8 spur=2
screenshot lkw_angehalten.png
# Six frames 200 ms apart of the road past Hafenstrasse.
filmstrip lkw_film.png 6 200 380 260 320 160
view zoom 2 rotation 0 scroll -14.5 100.5
wait 500
screenshot lkw_zoom2.png
view zoom 4 rotation 0 scroll -14.5 100.5
wait 500
screenshot lkw_zoom4.png
view zoom 2 rotation 1 scroll -14.5 100.5
wait 500
screenshot lkw_zoom2_drehung1.png
view zoom 1 rotation 0 scroll -10.5 124.5
wait 500
screenshot lkw_stadtautos.png
dump lkw_strasse.txt
# Three trucks at 2,400 each; the two that kept driving each came round their timetable: two legs of
# five fields at 6, 60 each.
expect-dump-line geld 0 92680
expect-dump-line zaehler 3
close
wait 10
expect-exit 0

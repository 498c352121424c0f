# The vehicle shops at 1024 x 768 in a free game of 1975 on the object fixture, the page centred: the
# pointer's click on a station opens each of the four shops (screenshots); a row click changes the
# picture. In service: a truck, a train, a ship and an aircraft bought through the shops at Am Markt,
# Hauptbahnhof, Westkai and Flughafen, each given two stops, leave their stations (filmstrip) and
# their running costs are booked.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
map karten/objekte.karte karten/fahrzeugkauf.karte
expect-no-box
geld 0 300000
zeiger 102 138
expect-dump-line window FS_FAHRZEUG_KAUF_LKW overlay 0 0 1024 768 visible active
expect-dump-line fahrzeug_kauf zeilen 0:10 3:10 6:10
click 692 243
wait 20
expect-dump-line fahrzeug_kauf modell 3 zeile 1
screenshot fahrzeugkauf_1024_lkw.png
click 394 588
wait 20
zeiger 123 137
expect-dump-line window FS_FAHRZEUG_KAUF overlay 0 0 1024 768 visible active
screenshot fahrzeugkauf_1024_lok.png
click 394 588
wait 20
zeiger 155 103
expect-dump-line window FS_FAHRZEUG_KAUF_SCHIFF overlay 0 0 1024 768 visible active
screenshot fahrzeugkauf_1024_schiff.png
click 394 588
wait 20
zeiger 119 154
expect-dump-line window FS_FAHRZEUG_KAUF_FLUG overlay 0 0 1024 768 visible active
expect-dump-line fahrzeug_kauf stellplatz 1
click 692 243
wait 20
expect-dump-line fahrzeug_kauf bild 23
screenshot fahrzeugkauf_1024_flugzeug.png
click 394 588
wait 20
expect-dump-line fenster_offen 0
kaufen lkw 102 138 3
fahrplan 1 102 138 105 136
kaufen zug 103 146 11
fahrplan 1 101 146 107 146
kaufen schiff 143 103 20
fahrplan 1 143 103 155 103
kaufen flugzeug 127 135 23
fahrplan 1 127 135 119 154
expect-dump-line geld 0 140500
view zoom 2 rotation 0 scroll -12 112
wait 20
filmstrip fahrzeugkauf_1024_film.png 6 400 360 120 560 300
view zoom 2 rotation 0 scroll 22 92
wait 20
filmstrip fahrzeugkauf_1024_film_schiff.png 4 1500 400 420 500 348
# A week on: each has left its station, the running costs of the fields driven are booked (row 3).
wait 15000
expect-dump-line woche 1
expect-dump-line statistik bilanz 0 3 0 2390
expect-dump-line geld 0 138110
dump fahrzeugkauf_1024_service.txt
close
wait 10
expect-exit 0

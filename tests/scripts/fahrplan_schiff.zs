# The timetable page of a ship at 1024 x 768 (the page centred on the tile) on the coast fixture: the
# purchase at Nordhafen opens the page with the sea harbours choosable and the lake harbour grey;
# Suedhafen becomes stop 2; a right click on wood in slot 3 fills the ship's holds up to slot 4, while
# slots 5 and 6, which this model lacks, stay blocked; OK.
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
map karten/schiffe.karte
expect-no-box
geld 0 1000000
kaufen schiff 29 15 19
wait 20
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 1024 768 visible active
click 692 288
wait 20
click 272 286
wait 20
click 620 252
wait 20
click 344 286 right
wait 20
screenshot fahrplan_schiff.png
expect-dump-line fahrplan halt 1 28 14 laden -,-,0,0,-,- haken 0
expect-dump-line fahrplan halt 2 28 26 laden -,-,-,-,-,- haken 0
click 420 569
wait 20
expect-dump-line fahrzeug 1 halt 0 28/14 - - 0 0 - -
close
wait 10
expect-exit 0

# The timetable page of a truck at 1024 x 768 (page centred) on the road fixture.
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
wait 50
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 1024 768 visible active
screenshot fahrplan_lkw_offen.png
dump fahrplan_lkw.txt
# The load slot of stop 1 opens the picker over the minimap; its first raw material fills the slot.
click 548 252
wait 20
expect-dump-line fahrplan modus 19 halteanzahl 1 gewaehlt 10 schritt 0 0 auswahl 2
screenshot fahrplan_lkw_produkte.png
click 344 286
wait 20
expect-dump-line fahrplan halt 1 45 51 laden 0,-,-,-,-,- haken 0
click 692 222
wait 20
screenshot fahrplan_lkw_gewaehlt.png
click 420 569
wait 20
expect-dump-line fahrzeug 1 halt 0 45/51 0 - - - - -
close
wait 10
expect-exit 0

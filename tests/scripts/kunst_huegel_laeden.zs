# The map art a player sees most, at 1024 x 768 in a free game from the start menu: a hillside of a
# generated world (terraces, the rock steps from 4 to 5 and from 8 to 9, forest and single trees) at
# zoom 1, 2 and 4 in every rotation; then the four vehicle shops, opened by the pointer's click on a
# station of the object fixture in 2010, with the picture of every model they sell.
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
expect-dump-line window SPIEL_FELD overlay 162 0 1024 768 visible
map karten/huegel.karte
expect-no-box
view zoom 1 rotation 0 centre 206 166
screenshot huegel_zoom1_drehung0.png
view zoom 2 rotation 0 centre 206 166
screenshot huegel_zoom2_drehung0.png
view zoom 4 rotation 0 centre 206 166
screenshot huegel_zoom4_drehung0.png
view zoom 1 rotation 1 centre 206 166
screenshot huegel_zoom1_drehung1.png
view zoom 2 rotation 1 centre 206 166
screenshot huegel_zoom2_drehung1.png
view zoom 4 rotation 1 centre 206 166
screenshot huegel_zoom4_drehung1.png
view zoom 1 rotation 2 centre 206 166
screenshot huegel_zoom1_drehung2.png
view zoom 2 rotation 2 centre 206 166
screenshot huegel_zoom2_drehung2.png
view zoom 4 rotation 2 centre 206 166
screenshot huegel_zoom4_drehung2.png
view zoom 1 rotation 3 centre 206 166
screenshot huegel_zoom1_drehung3.png
view zoom 2 rotation 3 centre 206 166
screenshot huegel_zoom2_drehung3.png
view zoom 4 rotation 3 centre 206 166
screenshot huegel_zoom4_drehung3.png
# The rock step of the hill's north-west flank close up, in rotation 0.
view zoom 1 rotation 0 centre 196 156
screenshot huegel_stufe_zoom1.png
view zoom 1 rotation 0 scroll 0 0
map karten/objekte.karte karten/kaufbilder.karte
expect-no-box
geld 0 1000000
expect-dump-line jahr 2010
# The truck shop: models 0, 3, 6 and the hybrid 9.
zeiger 102 138
expect-dump-line window FS_FAHRZEUG_KAUF_LKW overlay 0 0 1024 768 visible active
expect-dump-line fahrzeug_kauf zeilen 0:10 3:10 6:10 9:10
screenshot laden_lkw_0.png
click 692 243
wait 20
screenshot laden_lkw_3.png
click 692 260
wait 20
screenshot laden_lkw_6.png
click 692 277
wait 20
expect-dump-line fahrzeug_kauf bild 9
screenshot laden_lkw_9.png
click 394 588
wait 20
# The locomotive shop of the rail terminal: models 10..14.
zeiger 103 146
expect-dump-line window FS_FAHRZEUG_KAUF overlay 0 0 1024 768 visible active
expect-dump-line fahrzeug_kauf zeilen 10:10 11:10 12:10 13:10 14:10
screenshot laden_lok_10.png
click 692 243
wait 20
screenshot laden_lok_11.png
click 692 260
wait 20
screenshot laden_lok_12.png
click 692 277
wait 20
screenshot laden_lok_13.png
click 692 294
wait 20
expect-dump-line fahrzeug_kauf bild 14
screenshot laden_lok_14.png
click 394 588
wait 20
# The ship shop of the harbour: models 19..21.
zeiger 143 103
expect-dump-line window FS_FAHRZEUG_KAUF_SCHIFF overlay 0 0 1024 768 visible active
expect-dump-line fahrzeug_kauf zeilen 19:10 20:10 21:10
screenshot laden_schiff_19.png
click 692 243
wait 20
screenshot laden_schiff_20.png
click 692 260
wait 20
expect-dump-line fahrzeug_kauf bild 21
screenshot laden_schiff_21.png
click 394 588
wait 20
# The aircraft shop of the airport: models 22..24.
zeiger 127 135
expect-dump-line window FS_FAHRZEUG_KAUF_FLUG overlay 0 0 1024 768 visible active
expect-dump-line fahrzeug_kauf zeilen 22:10 23:10 24:10
screenshot laden_flugzeug_22.png
click 692 243
wait 20
screenshot laden_flugzeug_23.png
click 692 260
wait 20
expect-dump-line fahrzeug_kauf bild 24
screenshot laden_flugzeug_24.png
click 394 588
wait 20
expect-dump-line fenster_offen 0
expect-no-box
close
wait 10
expect-exit 0

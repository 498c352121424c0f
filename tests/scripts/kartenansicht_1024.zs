# The free game from the start menu to the map view at 1024 x 768: "Neues Spiel", OK on the setup
# page, OK on the rival choice; the generated world at zoom 1, 2 and 4 in every rotation, then a
# fixture map of every slope shape, the coast and every way kind in every rotation.
screen 1024x768
wait 100
click 752 273
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 1024 768 visible active
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 1024 768 visible active
key Enter
wait 50
key Enter
wait 50
expect-dump-line spielart 2
expect-dump-line dialog_offen 0
expect-dump-line fenster_offen 0
expect-dump-line window SPIEL_FELD overlay 162 0 1024 768 visible
expect-dump-line window HAUPTDIALOG overlay 0 0 162 768 visible active
expect-dump-line ansicht zoom 1
expect-dump-line ansicht drehung 0
expect-dump-line ansicht scroll 0 107
expect-dump-line ansicht werkzeug 99
expect-no-box
screenshot welt_1024_zoom1_drehung0.png
# The frames of the panel and the view are black; the panel shows its picture, the view the
# ground right from its first column.
expect-pixel 0 384 0
expect-pixel 161 384 0
expect-pixel 162 384 0
view zoom 2 rotation 0
expect-dump-line ansicht zoom 2
screenshot welt_1024_zoom2_drehung0.png
view zoom 4 rotation 0
expect-dump-line ansicht zoom 4
screenshot welt_1024_zoom4_drehung0.png
view zoom 1 rotation 1
expect-dump-line ansicht zoom 1
screenshot welt_1024_zoom1_drehung1.png
view zoom 2 rotation 1
expect-dump-line ansicht zoom 2
screenshot welt_1024_zoom2_drehung1.png
view zoom 4 rotation 1
expect-dump-line ansicht zoom 4
screenshot welt_1024_zoom4_drehung1.png
view zoom 1 rotation 2
expect-dump-line ansicht zoom 1
screenshot welt_1024_zoom1_drehung2.png
view zoom 2 rotation 2
expect-dump-line ansicht zoom 2
screenshot welt_1024_zoom2_drehung2.png
view zoom 4 rotation 2
expect-dump-line ansicht zoom 4
screenshot welt_1024_zoom4_drehung2.png
view zoom 1 rotation 3
expect-dump-line ansicht zoom 1
screenshot welt_1024_zoom1_drehung3.png
view zoom 2 rotation 3
expect-dump-line ansicht zoom 2
screenshot welt_1024_zoom2_drehung3.png
view zoom 4 rotation 3
expect-dump-line ansicht zoom 4
screenshot welt_1024_zoom4_drehung3.png
expect-no-box

# The fixture map, its middle (130, 118) in the middle of the view: at zoom 2 in every rotation, at
# zoom 1 and 4 in rotation 0.
map karten/kartenansicht.karte
# Away from its features the fixture is flat ground: the view shows it from its first column to its last;
# the panel's empty info area beside it.
view zoom 1 rotation 0 scroll 0 40
expect-pixel 163 384 38
expect-pixel 1022 384 38
expect-pixel 1023 384 0
expect-pixel 80 384 197
view zoom 1 rotation 0 scroll 3 101
screenshot karte_1024_zoom1_drehung0.png
view zoom 2 rotation 0 scroll 3 101
screenshot karte_1024_zoom2_drehung0.png
view zoom 4 rotation 0 scroll 3 101
screenshot karte_1024_zoom4_drehung0.png
view zoom 2 rotation 1 scroll 3 101
screenshot karte_1024_zoom2_drehung1.png
view zoom 2 rotation 2 scroll 3 101
screenshot karte_1024_zoom2_drehung2.png
view zoom 2 rotation 3 scroll 3 101
screenshot karte_1024_zoom2_drehung3.png
expect-no-box
close
wait 10
expect-exit 0

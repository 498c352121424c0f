# The object layer at 640 x 480: the fixture of everything that stands on the map (with the shops of
# company 1) at zoom 1, 2 and 4, at zoom 2 in every rotation, and the overview.
screen 640x480
wait 100
click 560 129
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 640 480 visible active
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
click 430 95
wait 20
key Enter
wait 50
key Enter
wait 50
expect-dump-line spielart 2
map karten/objekte.karte
expect-no-box
view zoom 1 rotation 0 scroll -5 110
screenshot objekte_640_zoom1_drehung0.png
# The airport's plate in the player's colour with its white text.
expect-pixel 434 344 10
expect-pixel 432 346 143
view zoom 2 rotation 0 scroll -5 110
screenshot objekte_640_zoom2_drehung0.png
view zoom 4 rotation 0 scroll -5 110
screenshot objekte_640_zoom4_drehung0.png
view zoom 2 rotation 1 scroll -5 110
screenshot objekte_640_zoom2_drehung1.png
view zoom 2 rotation 2 scroll -5 110
screenshot objekte_640_zoom2_drehung2.png
view zoom 2 rotation 3 scroll -5 110
screenshot objekte_640_zoom2_drehung3.png
view zoom 16 rotation 0
expect-dump-line ansicht zoom 16
screenshot objekte_640_uebersicht.png
expect-no-box
close
wait 10
expect-exit 0

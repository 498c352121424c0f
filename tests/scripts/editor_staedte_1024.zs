# The editor's town tools at 1024 x 768 on flat land: the start menu's "Editor" with the fourth list of
# city names chosen on its start options, the town page (21), a village founded with "Dorf", a large
# town with "Grossstadt", a click into the village grows it to the next size, the right button removes
# the large town. The city list in the dump after each step; both towns with their name plates at zoom
# 1 and 2, and the bare land where the large town stood. The mouse rests on a field before each click,
# as a player's does, so leaving the map for the panel takes the field's mark away. The view's centre
# field at zoom 1 and 2 is (103 + H + V - 80, 103 - H + V - 80) for scroll H V.
screen 1024x768
wait 100
click 752 453
wait 50
# The start options: the fourth list of city names, then OK.
click 642 488
wait 20
expect-dump-line editorstart namen_wahl 3
click 578 586
wait 100
expect-dump-line spielart 1
expect-dump-line gen_namen 3
expect-dump-line stadt anzahl 0
map karten/flachland.karte
click 49 120
wait 20
expect-dump-line panel seite 21
expect-dump-line panel werkzeug 18
expect-dump-line panel zeile 0 40306 1 Dorf

# The village at (119, 113). Its name is one of the chosen set ("Names4.txt"), which the editor start
# reads: without it the city would keep "Stadt: x-y".
view zoom 1 rotation 0 scroll 3 93
move 590 380
wait 300
click 592 384
wait 20
expect-dump-line ansicht feld 119 113
expect-dump-line stadt anzahl 1
expect-dump-line stadt 1 name "Süd Dünendeich" bei 106 100 einw 396 attr 1486 warte 15 groesse 0
move 80 700
wait 20
screenshot editor_staedte_dorf_zoom1.png

# The large town at (145, 139).
click 81 232
wait 20
expect-dump-line panel zeile 0 40306 0 Dorf
expect-dump-line panel zeile 4 40310 1 Grossstadt
view zoom 1 rotation 0 scroll 3 119
move 590 380
wait 300
click 592 384
wait 20
expect-dump-line ansicht feld 145 139
expect-dump-line stadt anzahl 2
expect-dump-line stadt 1 name "Süd Dünendeich" bei 106 100 einw 396 attr 1486 warte 15 groesse 0
expect-dump-line stadt 2 name "Dünenkamp" bei 132 126 einw 7114 attr 2482 warte 5 groesse 4
move 80 700
wait 20
screenshot editor_staedte_grossstadt_zoom1.png

# A click into the village grows it to the next size ("Markt"), whatever size the page has chosen. Half
# a second first: a second press at the same point sooner would be a double click, which the view ignores.
wait 500
view zoom 1 rotation 0 scroll 3 93
move 590 380
wait 300
click 592 384
wait 20
expect-dump-line ansicht feld 119 113
expect-dump-line stadt anzahl 2
expect-dump-line stadt 1 name "Süd Dünendeich" bei 106 100 einw 1428 attr 1612 warte 12 groesse 1
expect-dump-line stadt 2 name "Dünenkamp" bei 132 126 einw 7114 attr 2482 warte 5 groesse 4
move 80 700
wait 20
screenshot editor_staedte_markt_zoom1.png
view zoom 2 rotation 0 scroll 3 106
wait 20
expect-dump-line ansicht stadtnamen 1
screenshot editor_staedte_zoom2.png

# The right button on the large town, right after the view's jump with no mouse move over it: the
# town under the click goes; the village, whose field the view held since the growing click, stays.
view zoom 1 rotation 0 scroll 3 119
click 592 384 right
wait 20
expect-dump-line ansicht feld 145 139
expect-dump-line stadt anzahl 1
expect-dump-line stadt 1 name "Süd Dünendeich" bei 106 100 einw 1428 attr 1612 warte 12 groesse 1
# The mouse rests on the map and leaves it for the panel, which takes the field's mark away.
move 590 380
wait 300
move 80 700
view zoom 2 rotation 0 scroll 3 106
wait 20
screenshot editor_staedte_entfernt_zoom2.png
expect-no-box
close
wait 10
expect-exit 0

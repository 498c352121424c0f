# The editor's panel at 1024 x 768: the start menu's "Editor" and OK on its start options open the map
# with the panel on page 20 (settings and regenerate); then each editor category 15..24 clicked in
# turn, its bar in the dump and a screenshot.
screen 1024x768
wait 100
click 752 453
wait 50
click 578 586
wait 50
expect-dump-line spielart 1
expect-dump-line window HAUPTDIALOG overlay 0 0 162 768 visible
expect-dump-line panel seite 20
expect-dump-line panel werkzeug -7
expect-dump-line panel leiste 2
screenshot panel_editor_1024_start.png
click 17 56
wait 20
expect-dump-line panel seite 15
expect-dump-line panel werkzeug -10
expect-dump-line panel leiste 0
expect-dump-line panel was_danach 0
screenshot panel_editor_1024_seite15.png
# The end page asked the editor's end question: no returns to the editor page.
expect-dump-line panel popup 16 visible
click 590 455
wait 20
expect-dump-line panel seite 20
click 49 56
wait 20
expect-dump-line panel seite 16
expect-dump-line panel werkzeug -5
expect-dump-line panel leiste 2
expect-dump-line panel zeile 0 40294 0 Laden
screenshot panel_editor_1024_seite16.png
click 113 56
wait 20
expect-dump-line panel seite 17
expect-dump-line panel werkzeug -3
expect-dump-line panel leiste 4
expect-dump-line panel zeile 3 40299 1 Stadtnamen
screenshot panel_editor_1024_seite17.png
click 145 88
wait 20
expect-dump-line panel seite 18
expect-dump-line panel werkzeug 20
expect-dump-line panel leiste 0
screenshot panel_editor_1024_seite18.png
click 17 120
wait 20
expect-dump-line panel seite 19
expect-dump-line panel werkzeug 85
expect-dump-line panel leiste 4
expect-dump-line panel zeile 0 40300 1 1:1-Ansicht
expect-dump-line panel zeile 3 40303 0 1:16-?bersicht
screenshot panel_editor_1024_seite19.png
click 145 120
wait 20
expect-dump-line panel seite 20
expect-dump-line panel werkzeug -7
expect-dump-line panel leiste 2
expect-dump-line panel zeile 0 40304 0 Einstellungen
expect-dump-line panel zeile 1 40305 0 Neu generieren
screenshot panel_editor_1024_seite20.png
click 49 120
wait 20
expect-dump-line panel seite 21
expect-dump-line panel werkzeug 18
expect-dump-line panel leiste 5
expect-dump-line panel zeile 0 40306 1 Dorf
expect-dump-line panel zeile 4 40310 0 Grossstadt
screenshot panel_editor_1024_seite21.png
click 113 120
wait 20
expect-dump-line panel seite 22
expect-dump-line panel werkzeug 0
expect-dump-line panel leiste 6
expect-dump-line panel zeile 0 40311 0 Abreissen
expect-dump-line panel zeile 1 40313 1 Heben / Senken
screenshot panel_editor_1024_seite22.png
click 81 120
wait 20
expect-dump-line panel seite 23
expect-dump-line panel werkzeug 12
expect-dump-line panel leiste 3
expect-dump-line panel zeile 0 40370 1 Bundestrasse
expect-dump-line panel zeile 1 40369 0 Br?cke
expect-dump-line panel zeile 2 40368 0 Tunnel
screenshot panel_editor_1024_seite23.png
click 81 88
wait 20
expect-dump-line panel seite 24
expect-dump-line panel werkzeug 11
expect-dump-line panel leiste 6
expect-dump-line panel zeile 0 40392 0 Chemiewerk
expect-dump-line panel zeile 5 40390 0 Brilliantmine
screenshot panel_editor_1024_seite24.png
# The industries: the gold mine chosen, then the sawmill.
click 81 233
wait 20
expect-dump-line panel zeile 4 40389 1 Goldmine
click 81 193
wait 20
expect-dump-line panel zeile 2 40391 1 S?gewerk
expect-dump-line panel zeile 4 40389 0 Goldmine
expect-no-box
close
wait 10
expect-exit 0

# The editor's own slots at 640 x 480: its load list shows only described editor slots (none at first,
# where OK does nothing and only cancel closes), its save list all ten; a level saved with a typed
# description is then the only row of the load list and loads back.
screen 640x480
wait 100
click 560 309
wait 50
click 386 442
wait 50
expect-dump-line spielart 1
click 49 56
wait 20
click 80 152
wait 20
expect-dump-line panel popup 8 visible
expect-dump-line popup load auswahl 0 zeilen 0
key Enter
wait 20
expect-dump-line panel popup 8 visible
click 320 390
wait 20
expect-dump-line fenster_offen 0
wait 500
click 80 172
wait 20
expect-dump-line panel popup 9 visible
expect-dump-line popup save zeile 9 Leer
click 324 200
wait 20
expect-dump-line popup save slot 4 laenge 4 frage 0
key Backspace
key Backspace
key Backspace
key Backspace
type Insel 1
screenshot popup_editor_save.png
key Enter
wait 20
geld 0 42
wait 500
click 80 152
wait 20
expect-dump-line popup load auswahl 0 zeilen 1
expect-dump-line popup load zeile 0 4 Insel 1
screenshot popup_editor_load.png
key Enter
wait 50
expect-dump-line spielart 1
expect-dump-line geld 0 100000
close
wait 10
expect-exit 0

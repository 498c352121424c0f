# Saving and loading through the pop-ups at 640 x 480 in a free game: a typed description into slot 3,
# the overwrite question answered no and then yes, the slot loaded back from the panel's load list
# (which also offers the automatic save) and from the start menu's "Laden".
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
geld 0 123456
# Save: row 0 first, then slot 3 chosen; an empty slot offers "Leer" as its description.
key S
wait 20
expect-dump-line panel popup 9 visible
expect-dump-line popup save slot 0 laenge 4 frage 0
expect-dump-line popup save titel Leer_
click 324 183
wait 20
expect-dump-line popup save slot 3 laenge 4 frage 0
key Backspace
key Backspace
key Backspace
key Backspace
type Mein Spiel 1
type ß-
expect-dump-line popup save titel Mein Spiel 1ss_
key Backspace
key Backspace
expect-dump-line popup save titel Mein Spiel 1_
screenshot popup_save.png
key Enter
wait 18
expect-dump-line fenster_offen 0
# Load: ten slot rows and the automatic save; slot 3 read back over a changed game.
geld 0 5
key L
wait 20
expect-dump-line panel popup 8 visible
expect-dump-line popup load auswahl 0 zeilen 11
expect-dump-line popup load zeile 0 -1 Leer
expect-dump-line popup load zeile 3 3 Mein Spiel 1
expect-dump-line popup load zeile 10 10 AUTOSAVE
screenshot popup_load.png
# OK on a "Leer" row does nothing.
key Enter
wait 20
expect-dump-line panel popup 8 visible
click 324 183
wait 20
key Enter
wait 50
expect-dump-line geld 0 123456
expect-dump-line jahr 1960
expect-dump-line spielername 0 Spieler 1
# Overwrite slot 3: the question comes alone; no cancels the whole save.
geld 0 777
key S
wait 20
click 324 183
wait 20
key Backspace
type 2
key Enter
wait 20
expect-dump-line popup save slot 3 laenge 12 frage 1
expect-dump-line window POPUP_SAVE overlay 0 0 0 0 visible
screenshot popup_save_frage.png
click 400 310
wait 20
expect-dump-line fenster_offen 0
key L
wait 20
expect-dump-line popup load zeile 3 3 Mein Spiel 1
click 320 390
wait 20
# Yes (Enter) writes level and description.
key S
wait 20
click 324 183
wait 20
key Backspace
type 2
key Enter
wait 20
key Enter
wait 20
geld 0 1
key L
wait 20
expect-dump-line popup load zeile 3 3 Mein Spiel 2
click 324 183
wait 20
key Enter
wait 50
expect-dump-line geld 0 777
# From the start menu: the game ends (no), then "Laden" loads slot 3 into a new view.
click 17 56
wait 20
click 80 152
wait 20
expect-dump-line panel popup 16 visible
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 84
wait 50
expect-dump-line popup load zeile 3 3 Mein Spiel 2
click 324 183
wait 20
key Enter
wait 50
expect-dump-line geld 0 777
expect-dump-line window SPIEL_FELD overlay 162 0 640 480 visible
screenshot popup_geladen.png
close
wait 10
expect-exit 0

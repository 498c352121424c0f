# The questions at 640 x 480 in a free game: retiring answered no (the game goes on) and yes (the
# final score); then the end question with each choice of what follows: new game (the setup page),
# mission and scenario (their choice over the running game), main menu.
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
# Retire: no.
click 17 56
wait 20
click 80 232
wait 20
expect-dump-line panel popup 11 visible
expect-dump-line dialog_offen 1
screenshot popup_zurueck.png
click 400 310
wait 20
expect-dump-line dialog_offen 0
expect-dump-line fenster_offen 0
expect-dump-line panel seite 14
# Retire: yes (Enter); too few votes, so the game is lost.
wait 500
click 17 56
wait 20
click 80 232
wait 20
key Enter
wait 50
expect-dump-line window FS_SPIELENDE overlay 0 0 640 480 visible active
click 540 450
wait 100
expect-dump-line window FS_BESTENLISTE overlay 0 0 640 480 visible active
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# End, then a new free game: the setup page.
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
click 17 56
wait 20
click 80 172
wait 20
expect-dump-line panel was_danach 1
expect-dump-line panel popup 16 visible
screenshot popup_ende.png
key Enter
wait 100
expect-dump-line window FS_SPIELSTART overlay 0 0 640 480 visible active
# A new game from there; end, then a new mission: its choice comes over the running game, and its
# cancel closes the game and returns to the menu (every mission tab holds levels now).
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
click 17 56
wait 20
click 80 192
wait 20
expect-dump-line panel was_danach 2
key Enter
wait 50
expect-dump-line window SPIEL_FELD overlay 162 0 640 480 visible
expect-dump-line window POPUP_SELECT_MISSION overlay 223 60 581 422 visible active
expect-dump-line popup select_mission reiter 0 zeile 0 anzahl 3
click 318 392
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# A new game, ended for a new scenario: its choice's cancel returns to the menu.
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
click 17 56
wait 20
click 80 212
wait 20
expect-dump-line panel was_danach 3
key Enter
wait 50
expect-dump-line window POPUP_SELECT_SCENARIO overlay 223 60 581 422 visible active
click 318 392
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# A new game, ended to the main menu.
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
click 17 56
wait 20
click 80 152
wait 20
expect-dump-line panel was_danach 0
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
close
wait 10
expect-exit 0

# Keys on the pages of the front end. The start menu has no default button: Enter, Escape and the game's
# shortcut letters leave it as it is. On the high-score and setup pages Escape and the shortcut keys do
# nothing and Enter is the page's button. A close request while the setup page is open ends the program
# cleanly, with the settings untouched.
wait 100
key Enter
key Escape
key 1
key P
key Space
key F1
key Left
wait 20
expect-dump-line window FS_START overlay 0 0 640 480 visible active
expect-dump-line fenster_offen 1

click 560 354
wait 50
key Escape
key P
key Space
wait 20
expect-dump-line window FS_BESTENLISTE overlay 0 0 640 480 visible active
key Enter
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active

click 560 129
wait 50
key Escape
key 0
key 1
key Space
key Tab
key Down
wait 20
expect-dump-line window FS_SPIELSTART overlay 0 0 640 480 visible active
# Still preset 1 (Normal) with its marks.
expect-pixel 535 298 28
expect-pixel 535 274 224
expect-pixel 279 142 28
expect-pixel 279 118 224
close
wait 10
expect-exit 0

# The main menu's "Bestenliste" shows the ten entries (none yet: ten times "Kein Eintrag (0)"); its
# button leads back to the main menu.
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 354
wait 50
expect-dump-line window FS_BESTENLISTE overlay 0 0 640 480 visible active
expect-dump-line spiel_beendet 1
expect-no-box
screenshot bestenliste.png
click 514 451
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
expect-no-box
close
wait 10
expect-exit 0

# Career results on the generated data, from saved games (written by karriere_ergebnisse.lab) of the
# easy career's first level. Slot 0, met at once: the won pop-up; "weiter" loads the second level with
# its briefing; the goal command reopens that briefing with "Neu starten", which reloads the level.
# Slot 2, past its last year: the lost pop-up; "nochmal" loads the level again with its briefing.
# Slot 1, met at once: its level's votes reach the board's 75, and the final-score page opens.
screen 640x480
wait 100
click 560 84
wait 50
expect-dump-line popup load zeile 0 0 Karriere ohne Stimmen
key Enter
wait 100
expect-dump-line spielart 3
expect-dump-line karriere 0
expect-dump-line panel popup 20 visible
screenshot karriere_gewonnen.png
key Enter
wait 100
expect-no-box
expect-dump-line karriere 1
expect-dump-line panel popup 26 visible
expect-dump-line popup karriere_text zeile Gut gemacht!
expect-dump-line geld 0 500000
screenshot karriere_naechster_level.png
key Enter
wait 100
expect-dump-line ergebnis_gemeldet 0
geld 0 1234
click 49 88
wait 20
click 80 192
wait 50
expect-dump-line panel popup 26 visible
expect-dump-line aufgabe_erneut 1
screenshot karriere_neu_starten.png
click 321 391
wait 100
expect-no-box
expect-dump-line window HAUPTDIALOG overlay 0 0 162 480 visible active
expect-dump-line aufgabe_erneut 0
expect-dump-line karriere 1
expect-dump-line geld 0 500000
# Slot 2 over the running game: lost; "nochmal" starts the level again from the career's file.
key L
wait 20
click 324 167
wait 20
expect-dump-line popup load auswahl 2 zeilen 10
key Enter
wait 100
expect-dump-line panel popup 19 visible
screenshot karriere_verloren.png
click 321 391
wait 100
expect-no-box
expect-dump-line karriere 0
expect-dump-line geld 0 600000
expect-dump-line panel popup 26 visible
expect-dump-line popup karriere_text zeile Willkommen im Vorstand!
key Enter
wait 100
expect-dump-line ergebnis_gemeldet 0
# Slot 1 over the running game: 70 votes and the level's 10 win the game.
key L
wait 20
click 324 151
wait 20
expect-dump-line popup load auswahl 1 zeilen 10
key Enter
wait 100
expect-dump-line window FS_SPIELENDE overlay 0 0 640 480 visible active
screenshot karriere_spielende.png

# Start-up: the menu waits with no game running and no junction, the clock of the loop stands still,
# and the "Beenden" button of the start menu ends the program with exit code 0.
wait 5000
expect-dump-line spiel_beendet 1
expect-dump-line fenster_offen 1
expect-dump-line ergebnis_gemeldet 0
expect-dump-line jahr 1960
expect-dump-line monat 0
expect-dump-line woche 0
expect-dump-line geld 0 300000
expect-dump-line knoten 0
expect-no-box
click 560 445
wait 20
expect-exit 0

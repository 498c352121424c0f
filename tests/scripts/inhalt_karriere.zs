# Each career from the start menu on the generated data: "Neue Karriere", the difficulty, the name
# pop-up, then the level's briefing, then the running game with the level's money and year as the level builder
# wrote them, the career word and the difficulty. Ending the game returns to the menu for the next one; the page's
# cancel returns to the menu too. Then the easy career's first level once more, won by its proof (`loesung`, the
# level builder's own, played in the running game) in the month the builder reports, and the won pop-up's OK
# leads to the second level's briefing.
screen 640x480
wait 100
click 560 264
wait 50
click 182 331
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# Leicht: career 0, difficulty 50.
click 560 264
wait 50
click 182 211
wait 50
expect-dump-line spielart 3
expect-dump-line karriere 0
expect-dump-line schwierigkeit 50
expect-dump-line panel popup 21 visible
expect-dump-line panel popup 26 hidden
key Enter
wait 50
expect-dump-line panel popup 26 visible
expect-dump-line popup karriere_text zeile Willkommen im Vorstand!
screenshot karriere_leicht_briefing.png
key Enter
wait 500
expect-no-box
expect-dump-line ergebnis_gemeldet 0
expect-dump-line jahr 1960
expect-dump-line geld 0 600000
expect-dump-line level art 3 karriere 0
expect-dump-line level start 1960 kapital 600000 kredit 0 ende 1964 gewinn 100000 stimmen 10 ereignis -1
expect-dump-line level ziel 0 0 ab 1960
screenshot karriere_leicht_laeuft.png
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# Mittel: career 2, difficulty 70.
click 560 264
wait 50
click 182 161
wait 50
expect-dump-line karriere 512
expect-dump-line schwierigkeit 70
key Enter
wait 50
expect-dump-line panel popup 26 visible
key Enter
wait 500
expect-no-box
expect-dump-line spielart 3
expect-dump-line geld 0 450000
screenshot karriere_mittel_laeuft.png
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# Schwer: career 4, difficulty 100.
click 560 264
wait 50
click 182 111
wait 50
expect-dump-line karriere 1024
expect-dump-line schwierigkeit 100
key Enter
wait 50
expect-dump-line panel popup 26 visible
key Enter
wait 500
expect-no-box
expect-dump-line spielart 3
expect-dump-line geld 0 300000
screenshot karriere_schwer_laeuft.png
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# Leicht again: the proof starts as the briefing closes (the level runs behind the briefing, and a few vehicle
# steps more can move the win by a month).
click 560 264
wait 50
click 182 211
wait 50
key Enter
wait 20
expect-dump-line panel popup 26 visible
key Enter
wait 2
expect-dump-line optionen 1 1 1 1 1 1 1 scroll 1
loesung ../../content/levels
# The proof's first line switched city traffic off, as the panel's switch does.
expect-dump-line optionen 1 1 1 0 1 1 1 scroll 1
wait 100
expect-dump-line window POPUP_KARRIERE_WON overlay 219 60 585 422 visible active
expect-dump-line jahr 1961
expect-dump-line monat 8
expect-dump-line popup karriere_won zeile Aufgabe 1/10: gel?st
expect-dump-line popup karriere_won zeile Vorstandsstimmen: 10 von 100
screenshot karriere_leicht_gewonnen.png
key Enter
wait 100
expect-no-box
expect-dump-line panel popup 26 visible
expect-dump-line popup karriere_text zeile Gut gemacht!
expect-dump-line level art 3 karriere 1
expect-dump-line jahr 1960
expect-dump-line geld 0 500000
screenshot karriere_leicht_level1.png
close
wait 10
expect-exit 0

# A mission of the program folder's group (written by mission_briefing.lab) from the start menu: the
# name pop-up, then its briefing (umlauts as the font's codes, the sharp s not drawn, a 156-character
# line going on in the next row), then the running game with the file's money and year.
screen 640x480
wait 100
click 560 219
wait 50
expect-dump-line window POPUP_SELECT_MISSION overlay 223 60 581 422 visible active
expect-dump-line popup select_mission reiter 0 zeile 0 anzahl 3
expect-dump-line popup select_mission level 0 Erste Schritte
expect-dump-line popup select_mission level 1 Holzspielzeug
expect-dump-line popup select_mission level 2 Rahmen am See
click 486 326
wait 50
expect-dump-line popup select_mission reiter 3 zeile 0 anzahl 1
expect-dump-line popup select_mission level 0 Zusatz: Die ?bungsmission
screenshot mission_wahl.png
key Enter
wait 50
expect-dump-line spielart 4
expect-dump-line karriere 768
expect-dump-line panel popup 21 visible
expect-dump-line panel popup 25 hidden
key Enter
wait 50
expect-dump-line panel popup 25 visible
expect-dump-line popup mission_text stufe 0 zeilen 6
expect-dump-line popup mission_text zeile Gr??e aus der Zentrale!
expect-dump-line popup mission_text zeile ?rger mit der ?ffentlichkeit vermeiden.
expect-dump-line popup mission_text zeile zig Zeichen sind mehr als die neunundneunzig einer Zeile.
screenshot mission_briefing.png
key Enter
wait 500
expect-no-box
expect-dump-line spielart 4
expect-dump-line ergebnis_gemeldet 0
expect-dump-line jahr 1960
expect-dump-line geld 0 -178000
screenshot mission_laeuft.png

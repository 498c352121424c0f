# A mission of the program folder's group (written by mission_gewonnen.lab), chosen from the start menu
# on its tab and met at once: the goal check waits for the name pop-up and the briefing, then
# "Hervorragend!" comes up; OK returns to the menu.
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
wait 100
expect-dump-line panel popup 25 visible
expect-dump-line ergebnis_gemeldet 0
key Enter
wait 100
expect-dump-line panel popup 18 visible
expect-dump-line popup mission_won zeile Hervorragend!
screenshot mission_gewonnen.png
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active

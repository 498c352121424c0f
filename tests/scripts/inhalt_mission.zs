# "Mission" from the start menu on the generated data: every tab lists its group's missions by title;
# "Erste Schritte" (group 0, number 0) goes through the name pop-up and its briefing into the running game
# with the file's money, year and targets; the task command shows the same briefing again. Then "Neue Mission"
# starts it once more, and its proof (`loesung`, the builder's own, played in the running game; its first
# line switches city traffic off) wins it in the builder's year: "Hervorragend!", whose OK returns to the
# start menu. (It wins at the edge, 30,904 of 30,000 DM in the builder's September: a few vehicle steps more or less before the proof starts move the win by a month
# either way.)
screen 640x480
wait 100
click 560 219
wait 50
expect-dump-line window POPUP_SELECT_MISSION overlay 223 60 581 422 visible active
click 326 326
wait 600
expect-dump-line popup select_mission reiter 1 zeile 0 anzahl 3
expect-dump-line popup select_mission level 0 Gold aus den Bergen
expect-dump-line popup select_mission level 1 Skier f?r den Winter
expect-dump-line popup select_mission level 2 Zwei Standbeine
screenshot mission_gruppe1.png
click 406 326
wait 600
expect-dump-line popup select_mission reiter 2 zeile 0 anzahl 3
expect-dump-line popup select_mission level 0 Knappe Kasse
expect-dump-line popup select_mission level 1 Drei Standbeine
expect-dump-line popup select_mission level 2 Gold und Stahl
screenshot mission_gruppe2.png
click 486 326
wait 600
expect-dump-line popup select_mission reiter 3 zeile 0 anzahl 1
expect-dump-line popup select_mission level 0 Baumarkt und Papier
screenshot mission_gruppe3.png
click 246 326
wait 600
expect-dump-line popup select_mission reiter 0 zeile 0 anzahl 3
expect-dump-line popup select_mission level 0 Erste Schritte
expect-dump-line popup select_mission level 1 Holzspielzeug
expect-dump-line popup select_mission level 2 Rahmen am See
screenshot mission_gruppe0.png
key Enter
wait 50
expect-dump-line spielart 4
expect-dump-line panel popup 21 visible
key Enter
wait 50
expect-dump-line panel popup 25 visible
expect-dump-line popup mission_text stufe 0 zeilen 14
expect-dump-line popup mission_text zeile Erste Schritte
expect-dump-line popup mission_text zeile mindestens 30.000 DM.
screenshot mission_briefing.png
key Enter
wait 500
expect-no-box
expect-dump-line level art 4 karriere 0
expect-dump-line level start 1960 kapital 400000 kredit 0 ende 1964 gewinn 30000 stimmen 0 ereignis -1
expect-dump-line level ziel 0 0 ab 1960
expect-dump-line level ziel 5 0 ab 1960
expect-dump-line level zusatz baubedarf -1 ab 1960
expect-dump-line level industrien 1 0 0 0 0 0
expect-dump-line jahr 1960
expect-dump-line geld 0 400000
screenshot mission_laeuft.png
# The task command on the company page: the same briefing.
click 49 88
wait 50
click 80 172
wait 50
expect-dump-line panel popup 25 visible
expect-dump-line popup mission_text stufe 0 zeilen 14
expect-dump-line popup mission_text zeile Erste Schritte
expect-dump-line popup mission_text zeile mindestens 30.000 DM.
screenshot mission_aufgabe.png
key Enter
wait 50
# "Neue Mission" on the game page, its question confirmed; the proof starts as the briefing closes (the
# level runs behind the briefing).
click 17 56
wait 20
click 80 192
wait 50
key Enter
wait 100
expect-dump-line popup select_mission reiter 0 zeile 0 anzahl 3
key Enter
wait 50
key Enter
wait 20
expect-dump-line panel popup 25 visible
key Enter
wait 2
loesung ../../content/levels
expect-dump-line optionen 1 1 1 0 1 1 1 scroll 1
wait 100
expect-dump-line window POPUP_MISSION_WON overlay 219 60 585 422 visible active
expect-dump-line popup mission_won zeile Hervorragend!
expect-dump-line jahr 1961
screenshot mission_gewonnen_m0_0.png
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
close
wait 10
expect-exit 0

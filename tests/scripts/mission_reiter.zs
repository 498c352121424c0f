# The mission choice on a sparse tab (the data set's number 0, and 1 and 4 written by
# mission_reiter.lab): a tab switch selects the first row, a click the third, and OK loads mission 4; the goal command's word names it
# (group 3, number 4) whatever the file held.
screen 640x480
wait 100
click 560 219
wait 50
click 486 326
wait 50
expect-dump-line popup select_mission reiter 3 zeile 0 anzahl 3
expect-dump-line popup select_mission level 0 Baumarkt und Papier
expect-dump-line popup select_mission level 1 Die erste
expect-dump-line popup select_mission level 4 Die zweite
click 295 166
wait 50
expect-dump-line popup select_mission reiter 3 zeile 2 anzahl 3
screenshot mission_reiter.png
key Enter
wait 50
expect-dump-line spielart 4
expect-dump-line karriere 772
key Enter
wait 50
expect-dump-line popup mission_text stufe 4 zeilen 1
expect-dump-line popup mission_text zeile Die zweite Mission.

# The mission choice on a sparse tab (numbers 1 and 4, written by mission_reiter.lab): a tab switch
# selects the first row, a click the second, and OK loads mission 4; the goal command's word names it
# (group 3, number 4) whatever the file held.
screen 640x480
wait 100
click 560 219
wait 50
click 486 326
wait 50
expect-dump-line popup select_mission reiter 3 zeile 0 anzahl 2
expect-dump-line popup select_mission level 1 Die erste
expect-dump-line popup select_mission level 4 Die zweite
click 295 149
wait 50
expect-dump-line popup select_mission reiter 3 zeile 1 anzahl 2
screenshot mission_reiter.png
key Enter
wait 50
expect-dump-line spielart 4
expect-dump-line karriere 772
key Enter
wait 50
expect-dump-line popup mission_text stufe 4 zeilen 1
expect-dump-line popup mission_text zeile Die zweite Mission.

# Two trucks bought at one terminal at 640 x 480 on the road fixture: the first one's timetable,
# confirmed on the page its purchase opened, is remembered for the terminal, and the second starts with
# it; OK keeps it.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
map karten/lkw_wege.karte
expect-no-box
geld 0 100000
kaufen lkw 45 51 0
fahrplan 1 45 51 laden 5 55 49
wait 6000
kaufen lkw 45 51 0
wait 20
expect-dump-line fahrplan halt 1 45 51 laden 5,-,-,-,-,- haken 0
expect-dump-line fahrplan halt 2 55 49 laden -,-,-,-,-,- haken 0
screenshot fahrplan_lkw_merken.png
click 228 425
wait 20
expect-dump-line fahrzeug 1 halt 1 55/49,55/49,55/49,55/49 - - - - - -
close
wait 10
expect-exit 0

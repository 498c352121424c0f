# On a slow display, every frame taking 20 ms (longer than an edge zone's 10 ms repeat, and than the
# frame interval, so each of the zone's steps shows a frame), at 1024 x 768: the pointer rests on each
# edge of the map in turn and moves back, then rests on the right edge and clicks "?" on the panel.
# Input goes before the zone's next step, so each zone stops as the pointer leaves it and the product
# help opens; the game's time runs on while a zone scrolls (before, the first zone scrolled for good).
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
click 620 240
wait 20
key Enter
wait 50
key Enter
wait 50
frame-time 20
expect-dump-line ansicht scroll 0 107
# The top edge, the bottom edge, the left edge (right of the panel): each stops where it was left.
move 600 5
wait 500
move 600 400
wait 100
expect-dump-line ansicht scroll 0 96
wait 300
expect-dump-line ansicht scroll 0 96
move 600 760
wait 500
move 600 400
wait 400
expect-dump-line ansicht scroll 0 107
move 172 400
wait 500
move 600 400
wait 400
expect-dump-line ansicht scroll -10 107
# The right edge, long enough for the game's first tick: the week turns while the zone scrolls.
expect-dump-line woche 0
move 1014 400
wait 15000
expect-dump-line woche 1
click 145 56
wait 200
expect-dump-line window FS_PRODUKT_HILFE overlay 0 0 1024 768 visible active
screenshot randscroll_langsam.png
dump randscroll_langsam.txt
close
wait 10
expect-exit 0

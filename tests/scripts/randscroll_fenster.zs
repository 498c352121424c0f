# In a window at 800 x 600: the pointer comes to the map's right edge and leaves the window there for
# the desktop, where the host reports no more moves. No edge zone scrolls while it is away (before, the
# last move held the right zone and the map ran to its east corner); back over the map, the zones
# scroll as before. The same while the window has lost the input focus to another program.
screen 800x600
wait 100
screenshot randscroll_fenster_start.png
click 640 189
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line window SPIEL_FELD overlay 162 0 800 600 visible
expect-dump-line ansicht scroll 0 107
move 480 300
wait 100
screenshot randscroll_fenster_spiel.png
# Out to the right: the last move the host reports lies in the right zone.
move 799 300
leave
wait 2500
expect-dump-line ansicht scroll 0 107
screenshot randscroll_fenster_draussen.png
# Back at the right edge: the zone scrolls again.
move 790 300
wait 500
move 480 300
wait 100
expect-dump-line ansicht scroll 41 107
# The focus goes to another program while the pointer rests in the zone: the zone stops, and moves
# over the window without the focus scroll nothing.
move 790 300
wait 200
focus out
expect-dump-line ansicht scroll 52 107
move 795 300
wait 2500
expect-dump-line ansicht scroll 52 107
focus in
move 480 300
wait 100
expect-dump-line ansicht scroll 52 107
screenshot randscroll_fenster_ende.png
dump randscroll_fenster.txt
close
wait 10
expect-exit 0

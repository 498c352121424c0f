# A click on the panel right after the pointer rested on the map's right edge at 1024 x 768, in the
# east view: the edge zone holds the mouse while it scrolls, and the click's own move leaves it in the
# same batch of input as the press. The press belongs to the "?" button under it, so the product
# help opens (before, the press still went to the zone and was lost).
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
click 17 88
wait 20
click 80 170
wait 100
expect-dump-line ansicht drehung 1
move 1014 400
wait 2500
click 145 56
wait 100
expect-dump-line window FS_PRODUKT_HILFE overlay 0 0 1024 768 visible active
screenshot randscroll_klick.png
# The edge scroll ended with the move: the view stays where it was.
wait 1000
expect-dump-line ansicht scroll 0 -17
click 512 585
wait 50
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0

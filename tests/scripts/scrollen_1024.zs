# The edge zones at 1024 x 768 on the fixture map: the mouse resting in each of the eight zones scrolls
# line by line, a right click in a zone pages; at zoom 1, 2 and 4, in rotations 0 and 1, and in the
# overview. After each rest or click the mouse goes back to the middle of the map, which stops the zone
# and frees the mouse it holds.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line window SPIEL_FELD overlay 162 0 1024 768 visible
map karten/kartenansicht.karte
view zoom 1 rotation 0 scroll 3 101
expect-dump-line ansicht scroll 3 101

# Zoom 1, rotation 0: up, then clockwise round the edge.
move 590 10
wait 130
move 593 384
expect-dump-line ansicht scroll 3 97
screenshot scrollen_z1_oben.png
move 1014 10
wait 130
move 593 384
expect-dump-line ansicht scroll 7 93
move 1014 384
wait 130
move 593 384
expect-dump-line ansicht scroll 11 93
move 1014 758
wait 130
move 593 384
expect-dump-line ansicht scroll 15 97
screenshot scrollen_z1_untenrechts.png
move 590 758
wait 130
move 593 384
expect-dump-line ansicht scroll 15 101
move 170 758
wait 130
move 593 384
expect-dump-line ansicht scroll 11 105
move 170 384
wait 130
move 593 384
expect-dump-line ansicht scroll 7 105
move 170 10
wait 130
move 593 384
expect-dump-line ansicht scroll 3 101
screenshot scrollen_z1_obenlinks.png
# A right click pages: ten fields up, ten to the right.
click 590 10 right
wait 10
move 593 384
expect-dump-line ansicht scroll 3 91
click 1014 384 right
wait 10
move 593 384
expect-dump-line ansicht scroll 13 91
screenshot scrollen_z1_seiten.png
expect-no-box

# Zoom 2 and 4 in rotation 1.
view zoom 2 rotation 1 scroll 3 101
move 590 758
wait 130
move 593 384
expect-dump-line ansicht scroll 11 101
screenshot scrollen_z2_drehung1_unten.png
move 170 384
wait 130
move 593 384
expect-dump-line ansicht scroll 11 109
click 1014 758 right
wait 10
move 593 384
expect-dump-line ansicht scroll 31 89
screenshot scrollen_z2_drehung1_seite.png
view zoom 4 rotation 1 scroll 3 101
move 1014 10
wait 130
move 593 384
expect-dump-line ansicht scroll -13 85
screenshot scrollen_z4_drehung1_obenrechts.png
click 170 10 right
wait 10
move 593 384
expect-dump-line ansicht scroll -53 125
screenshot scrollen_z4_drehung1_seite.png
view zoom 4 rotation 0 scroll 3 101
move 170 758
wait 130
move 593 384
expect-dump-line ansicht scroll -13 117
screenshot scrollen_z4_untenlinks.png
expect-no-box

# The overview: a rest and a right click step by its own field counts.
view zoom 16 rotation 0
expect-dump-line ansicht scroll 0 112
move 1014 384
wait 130
move 593 384
expect-dump-line ansicht scroll 60 112
screenshot scrollen_uebersicht_rechts.png
click 590 758 right
wait 10
move 593 384
expect-dump-line ansicht scroll 60 112
screenshot scrollen_uebersicht_seite.png
expect-no-box
close
wait 10
expect-exit 0

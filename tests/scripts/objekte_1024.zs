# The object layer at 1024 x 768: from the start menu to the free game with one rival (company 1),
# then a fixture of everything that stands on the map (every building class, the shops of both
# companies, houses, a forest of every tree, bridges, portals, named cities) at zoom 1, 2 and 4 in
# every rotation; each display switch off and on by its key; the forest in winter and in summer; the
# overview.
screen 1024x768
wait 100
click 752 273
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 1024 768 visible active
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 1024 768 visible active
# The first rival in the list becomes company 1.
click 620 240
wait 20
key Enter
wait 50
key Enter
wait 50
expect-dump-line spielart 2
map karten/objekte.karte
expect-no-box
expect-dump-line monat 5
# The animated buildings while the option is on: mine none, sawmill, chemical works, steelworks, four
# factories, building supplies, paper and printing works, four amenities and the amusement park.
expect-dump-line ansicht animationen 15
view zoom 1 rotation 0 scroll -5 110
screenshot objekte_1024_zoom1_drehung0.png
view zoom 2 rotation 0 scroll -5 110
screenshot objekte_1024_zoom2_drehung0.png
view zoom 4 rotation 0 scroll -5 110
screenshot objekte_1024_zoom4_drehung0.png
view zoom 1 rotation 1 scroll -5 110
screenshot objekte_1024_zoom1_drehung1.png
view zoom 2 rotation 1 scroll -5 110
screenshot objekte_1024_zoom2_drehung1.png
view zoom 4 rotation 1 scroll -5 110
screenshot objekte_1024_zoom4_drehung1.png
view zoom 1 rotation 2 scroll -5 110
screenshot objekte_1024_zoom1_drehung2.png
view zoom 2 rotation 2 scroll -5 110
screenshot objekte_1024_zoom2_drehung2.png
view zoom 4 rotation 2 scroll -5 110
screenshot objekte_1024_zoom4_drehung2.png
view zoom 1 rotation 3 scroll -5 110
screenshot objekte_1024_zoom1_drehung3.png
view zoom 2 rotation 3 scroll -5 110
screenshot objekte_1024_zoom2_drehung3.png
view zoom 4 rotation 3 scroll -5 110
screenshot objekte_1024_zoom4_drehung3.png
expect-no-box

# The display switches at zoom 2 over the middle of the fixture: each key turns its layer off and on.
view zoom 2 rotation 0 scroll -5 110
screenshot objekte_1024_alles_an.png
# The airport's name plate in the player's colour with its white text, the sports factory's product
# sign, the plate of Neustadt.
expect-pixel 594 346 10
expect-pixel 592 350 143
expect-pixel 910 56 224
expect-pixel 422 719 10
expect-pixel 420 718 227
key 5
expect-dump-line ansicht gitternetz 0
screenshot objekte_1024_ohne_gitternetz.png
key 5
expect-dump-line ansicht gitternetz 1
key 6
expect-dump-line ansicht baeume 0
screenshot objekte_1024_ohne_baeume.png
key 6
expect-dump-line ansicht baeume 1
key 7
expect-dump-line ansicht stadtgebaeude 0
screenshot objekte_1024_ohne_stadtgebaeude.png
key 7
expect-dump-line ansicht stadtgebaeude 1
key 8
expect-dump-line ansicht stadtnamen 0
expect-pixel 422 719 38
screenshot objekte_1024_ohne_stadtnamen.png
key 8
expect-dump-line ansicht stadtnamen 1
key 9
expect-dump-line ansicht gebaeudenamen 0
expect-pixel 594 346 38
screenshot objekte_1024_ohne_gebaeudenamen.png
key 9
expect-dump-line ansicht gebaeudenamen 1
expect-pixel 594 346 10
key 0
expect-dump-line ansicht produktion 0
expect-pixel 910 56 147
screenshot objekte_1024_ohne_produktion.png
key 0
expect-dump-line ansicht produktion 1

# The forest in June, then in January.
view zoom 1 rotation 0 scroll 13 118
screenshot objekte_1024_wald_juni.png
map karten/objekte.karte karten/winter.karte
expect-dump-line monat 0
view zoom 1 rotation 0 scroll 13 118
screenshot objekte_1024_wald_januar.png

# The overview.
view zoom 16 rotation 0
expect-dump-line ansicht zoom 16
screenshot objekte_1024_uebersicht.png
expect-no-box
close
wait 10
expect-exit 0

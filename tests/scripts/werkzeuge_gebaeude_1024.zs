# The info tool on a building at 1024 x 768 on the fixture of everything that stands on the map: the
# sawmill gives info kind 6. Then the buildings scrolled by the edge zones: the band drawn after each
# step joins the moved picture without a seam.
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
map karten/objekte.karte
expect-no-box
view zoom 1 rotation 0 scroll 1 80
view tool 20
click 593 384
wait 10
expect-dump-line ansicht feld 103 101
expect-dump-line ansicht info_art 6
screenshot werkzeuge_info_saegewerk.png
move 590 10
wait 130
move 593 384
expect-dump-line ansicht scroll 1 76
screenshot scrollen_gebaeude_oben.png
move 1014 384
wait 130
move 593 384
expect-dump-line ansicht scroll 5 76
screenshot scrollen_gebaeude_rechts.png
view zoom 2 rotation 1 scroll 1 80
move 170 758
wait 130
move 593 384
screenshot scrollen_gebaeude_zoom2_drehung1.png
close
wait 10
expect-exit 0

# The info area at 1024 x 768 on the fixture of everything that stands on the map: the info tool on
# the sawmill shows the raw producer's page (stock over output, wood still standing, no demolition).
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
expect-dump-line ansicht info_art 6
expect-dump-line panel info 6 103 101 gebaeude -
screenshot info_saegewerk.png
close
wait 10
expect-exit 0

# The info area at 1024 x 768 on a city: the info tool on one of its fields shows the city's name with
# its rename row, its inhabitants and attractiveness recounted from its houses.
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
map ../maplab/staedte.karte
expect-no-box
expect-dump-line stadt 1 name "Am Markt" bei 60 47 einw 769 attr 1536 warte 0 groesse 1
view zoom 1 rotation 0 scroll 4 46
view tool 20
click 362 132
wait 10
expect-dump-line ansicht info_art 21
screenshot info_stadt.png
close
wait 10
expect-exit 0

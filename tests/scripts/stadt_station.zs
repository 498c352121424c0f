# Cities in a free game: the generator founds them with names from the chosen list; a fixture map with
# a city record and a truck terminal beside it (the map lab's staedte.karte) replaces them, and the
# terminal takes the city's name: at zoom 2 its plate "Am Markt Nord" beside the street, and the city's
# plate over the centre of its area.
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
expect-dump-line window SPIEL_FELD overlay 162 0 640 480 visible
expect-dump-line stadt anzahl 31
map ../maplab/staedte.karte
expect-dump-line stadt anzahl 1
expect-dump-line stadt 1 name "Am Markt" bei 60 47 einw 769 attr 1536 warte 0 groesse 1
expect-dump-line gebaeude 1 code 0 besitzer 0 bei 66 60 name "Am Markt Nord"
view zoom 2 rotation 0 scroll 4 46
screenshot stadt_station.png

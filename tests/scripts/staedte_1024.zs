# The cities of a new free game at 1024 x 768 (the headless clock fixes the seed): Anselfels at zoom 1
# and at zoom 2 with the country and the towns around it, with their name plates, right after the generator
# and again six months later on the driven clock, when the quarter-month growth steps have added houses.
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
expect-no-box
expect-dump-line ansicht stadtnamen 1
expect-dump-line stadt anzahl 31
expect-dump-line stadt 1 name "Bremhang" bei 207 125 einw 4184 attr 1721 warte 12 groesse 3
expect-dump-line stadt 2 name "Anselfels" bei 177 149 einw 3246 attr 1660 warte 13 groesse 3
view zoom 1 rotation 0 scroll 14 153
screenshot staedte_anselfels_zoom1.png
view zoom 2 rotation 0 scroll 16 149
screenshot staedte_zoom2.png
# Six months: 24 growth steps of every city and six month starts with their recount. The city cars
# driving meanwhile draw from the same random numbers as the growth.
wait 360000
expect-dump-line monat 6
expect-dump-line stadt anzahl 31
expect-dump-line stadt 1 name "Bremhang" bei 207 125 einw 4184 attr 1937 warte 10 groesse 3
expect-dump-line stadt 2 name "Anselfels" bei 177 149 einw 3286 attr 1860 warte 1 groesse 3
view zoom 1 rotation 0 scroll 14 153
screenshot staedte_anselfels_zoom1_juli.png
view zoom 2 rotation 0 scroll 16 149
screenshot staedte_zoom2_juli.png

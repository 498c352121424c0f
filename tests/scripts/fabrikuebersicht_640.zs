# The factory overview at 640 x 480 on the factory map (March 1980): the company key opens it over a
# map at zoom 16 with the player's four factories by product (toy, wood, jewellery, electronics; the
# rival's toy factory is not listed), then by location (Sternau's three, then Kieselbach's jewellery
# factory); the arrows move one entry and stop at the last three; "Details" opens the toy factory's
# production page over it, whose robots come back in the entry; trucks loading at the toy factory
# change its stocks within the next animation step; "Karte" closes it and centres the map on the
# electronics factory at zoom 1; the next opening keeps the order by location.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
click 430 95
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/fabriken.karte
expect-no-box
geld 0 300000
halt 108 122 entladen 1 10
halt 108 122 entladen 3 5
view zoom 16 rotation 0
wait 300
key E
wait 100
expect-dump-line fa_ueber anzahl 4 sortierung 0 erste 0
expect-dump-line fa_ueber reihenfolge 1 3 6 5
expect-dump-line fa_ueber zeile 0 gebaeude 1 stadt 0 produkt 13 spanne 2150 lager 1:5 13:5
expect-dump-line fa_ueber zeile 2 gebaeude 6 stadt 1 produkt 29 spanne 4593 lager
screenshot fabrikuebersicht_640.png
# "Standort".
click 200 446
wait 100
expect-dump-line fa_ueber anzahl 4 sortierung 1 erste 0
expect-dump-line fa_ueber reihenfolge 1 3 5 6
screenshot fabrikuebersicht_640_standort.png
# Right twice: one entry, then nothing; left back.
click 610 237
wait 50
click 610 237
wait 50
expect-dump-line fa_ueber anzahl 4 sortierung 1 erste 1
expect-dump-line fa_ueber zeile 2 gebaeude 6 stadt 1 produkt 29 spanne 4593 lager
click 610 212
wait 50
expect-dump-line fa_ueber anzahl 4 sortierung 1 erste 0
# "Details" of the toy factory: its production page; robots chosen, OK.
click 534 68
wait 100
expect-dump-line produktion gebaeude 1 typ 18 produkt 13
produkt 110 120 14
wait 100
expect-dump-line fa_ueber zeile 0 gebaeude 1 stadt 0 produkt 14 spanne 2278 lager 1:5 13:5
screenshot fabrikuebersicht_640_details.png
# Two racing tracks loaded at the terminal: the next step shows three.
halt 108 122 laden 13 2
expect-dump-line halt antwort 2
wait 200
expect-dump-line fa_ueber zeile 0 gebaeude 1 stadt 0 produkt 14 spanne 2278 lager 1:5 13:3
# "Karte" under the electronics factory.
click 534 326
wait 100
expect-dump-line fenster_offen 0
expect-dump-line ansicht zoom 1
expect-dump-line ansicht feld 104 134
screenshot fabrikuebersicht_640_karte.png
key E
wait 100
expect-dump-line fa_ueber anzahl 4 sortierung 1 erste 0
key Enter
wait 100
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0

# The shop overview at 640 x 480 on the shop-page map (March 1980): the company key opens it over a
# map at zoom 16 with the player's three shops ordered by city, then type (Sternau's toy shop and car
# dealer, then Kieselbach's furniture store; the rival's toy shop is not listed); the right arrow
# stays at the first shop with only three; unmarking "Autohaus" hides the car dealer; "Verkauf" under
# the toy shop opens its sales page, whose OK with "Viel" comes back to the overview with the entry's
# demand read again; a tick while it is open re-reads every figure and the date line; "Karte" under
# the furniture store closes it and centres the map on the store at zoom 1.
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
map karten/laeden.karte
expect-no-box
geld 0 300000
halt 106 110 entladen 8 30
wait 60000
halt 106 110 entladen 8 50
halt 146 110 entladen 27 5
view zoom 16 rotation 0
wait 300
key K
wait 100
expect-dump-line kh_ueber anzahl 3 erste 0
expect-dump-line kh_ueber gefiltert 1 3 5
expect-dump-line kh_ueber filter 1 1 1 1 1 1 1 1
expect-dump-line kh_ueber spalte 0 gebaeude 1 typ 21 stadt 0 kunden 3040 gewinn 125760 vormonat 47160 8:60/30/0 9:55/0/0 10:50/0/0 11:50/0/0 12:46/0/0 13:43/0/0 14:43/0/0
expect-dump-line kh_ueber spalte 1 gebaeude 3 typ 26 stadt 0 kunden 3520 gewinn 0 vormonat 0 32:17/0/0
expect-dump-line kh_ueber spalte 2 gebaeude 5 typ 23 stadt 1 kunden 240 gewinn 4828 vormonat 0 26:3/0/0 27:4/0/1 28:3/0/0
screenshot ladenuebersicht_640.png
move 474 447
wait 50
click 474 447
wait 100
expect-dump-line kh_ueber anzahl 3 erste 0
click 80 354
wait 100
expect-dump-line kh_ueber gefiltert 1 5
expect-dump-line kh_ueber filter 1 1 1 1 1 0 1 1
screenshot ladenuebersicht_640_filter.png
click 202 402
wait 100
expect-dump-line verkauf gebaeude 1 typ 21
click 100 432
wait 50
click 570 344
wait 100
# The toy shop's demand at "Viel": 3040 / ((0 - 50 + 100) x 50 / 100) = 121 toy trains.
expect-dump-line kh_ueber spalte 0 gebaeude 1 typ 21 stadt 0 kunden 3040 gewinn 125760 vormonat 47160 8:121/30/0 9:112/0/0 10:101/0/0 11:101/0/0 12:95/0/0 13:86/0/0 14:86/0/0
screenshot ladenuebersicht_640_zurueck.png
# A tick: the second week on the date line.
wait 15000
expect-dump-line woche 1
expect-dump-line kh_ueber spalte 1 gebaeude 5 typ 23 stadt 1 kunden 240 gewinn 4828 vormonat 0 26:3/0/0 27:4/0/1 28:3/0/0
screenshot ladenuebersicht_640_takt.png
move 434 402
wait 50
click 434 402
wait 100
expect-dump-line ansicht zoom 1
expect-dump-line ansicht feld 144 109
expect-dump-line ansicht scroll 17 106
screenshot ladenuebersicht_640_karte.png
close
wait 10
expect-exit 0

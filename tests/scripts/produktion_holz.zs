# Production in a free game at 1024 x 768 on the building-site map with a sawmill and two truck
# terminals: a wood factory chosen in the building shop is refused on the rival's road and built on the
# forest; it makes picture frames (product 27); wood is loaded at the sawmill, unloaded at the factory
# and made into frames, frames are loaded, and three months pass with the stock in the dump.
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
map karten/bauplaetze.karte karten/holzkette.karte
expect-no-box
geld 0 300000
expect-dump-line gebaeude 3 code 11 besitzer 255 bei 130 120
# The building shop: "Produktion" opens on its first row, the wood factory; OK.
click 49 120
wait 50
click 692 243
wait 20
expect-dump-line gebaeude_kauf zeile 0
click 394 538
wait 50
expect-dump-line bau_typ 15
# Over the rival's road at (100, 130): refused, nothing built.
view zoom 1 rotation 0 scroll -14.5 92.5
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 100 129
screenshot produktion_holz_strasse.png
click 593 384
wait 50
expect-dump-line geld 0 300000
# On the forest at (125, 125): built for 136,000.
view zoom 1 rotation 0 scroll 0 103
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 125 125
click 593 384
wait 50
expect-dump-line geld 0 164000
expect-dump-line gebaeude 6 code 15 besitzer 0 bei 125 125
expect-dump-line gebaeude 6 ware produkt -1 bestand
# The production screen's OK: picture frames, one unit of wood each at 400.
produkt 125 125 27
expect-dump-line gebaeude 6 ware produkt 27 bestand
# The sawmill felled its first tree (126, 125) when the map was read: 24 in stock, 72 in store. 20 wood
# at 820 (16,400), unloaded and made into 20 frames (8000), 15 frames loaded: 139,600 left.
halt 134 121 laden 0 20
expect-dump-line halt antwort 20
halt 123 127 entladen 0 20
halt 123 127 laden 27 15
expect-dump-line halt antwort 15
expect-dump-line geld 0 139600
expect-dump-line gebaeude 3 ware produkt 0 bestand 0:4/1 foerder 24
expect-dump-line gebaeude 6 ware produkt 27 bestand 27:5/1
# February: the sawmill tops its 4 up to 24 from its store.
wait 60000
expect-dump-line monat 1
expect-dump-line geld 0 139600
expect-dump-line gebaeude 3 ware produkt 0 bestand 0:24/1 foerder 24
expect-dump-line gebaeude 6 ware produkt 27 bestand 27:5/1
# All 24 wood (19,680) into 24 frames (9600): 29 frames, 110,320 left.
halt 134 121 laden 0 24
halt 123 127 entladen 0 24
expect-dump-line geld 0 110320
expect-dump-line gebaeude 6 ware produkt 27 bestand 27:29/1
wait 60000
expect-dump-line monat 2
expect-dump-line gebaeude 3 ware produkt 0 bestand 0:24/1 foerder 24
wait 60000
expect-dump-line monat 3
expect-dump-line geld 0 110320
expect-dump-line gebaeude 6 ware produkt 27 bestand 27:29/1
# The sawmill and the factory with their animations, then the sawmill's info page.
view zoom 2 rotation 0 scroll 2 101
wait 500
screenshot produktion_holz_werke_zoom2.png
view zoom 1 rotation 0 scroll 2 101
wait 500
screenshot produktion_holz_werke_zoom1.png
view zoom 1 rotation 0 scroll 5 103
view tool 20
click 593 384
wait 10
expect-dump-line ansicht info_art 6
screenshot produktion_holz_saegewerk_info.png
close
wait 10
expect-exit 0

# The production page at 1024 x 768 in a free game on the factory map (March 1980): the player's toy
# factory makes racing tracks beside a truck terminal, a wood factory, a rival's toy factory. Inputs
# unloaded under seven products leave eight kinds in stock; the pointer opens the page with the cost
# and input rows and their marks; the stock list pages with its arrows; the product field opens the
# picker, whose no-product area shows "Keine Produktion"; cancel writes nothing; no production through
# the page idles the factory and takes the map's product sign away, another product and back; the
# rival's factory is shown, but its OK writes nothing.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
click 622 239
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/fabriken.karte
expect-no-box
geld 0 300000
view zoom 1 rotation 0 scroll -4 94
wait 300
screenshot produktion_1024_karte.png
# Racing tracks: ten plastic, then five copper sheets make five, five plastic stay.
halt 108 122 entladen 1 10
halt 108 122 entladen 3 5
expect-dump-line gebaeude 1 ware produkt 13 bestand 1:5/1 13:5/1
# Six more products, each chosen through the page and fed its input.
produkt 110 120 12
halt 108 122 entladen 4 3
produkt 110 120 9
halt 108 122 entladen 4 2
produkt 110 120 8
halt 108 122 entladen 0 4
produkt 110 120 10
halt 108 122 entladen 1 1
produkt 110 120 11
halt 108 122 entladen 1 2
produkt 110 120 14
halt 108 122 entladen 1 3
produkt 110 120 13
halt 108 122 entladen 1 6
expect-dump-line gebaeude 1 ware produkt 13 bestand 1:6/1 8:4/1 9:2/1 10:6/1 11:2/1 12:3/1 13:5/1 14:3/1
expect-dump-line geld 0 264264
# The pointer on the factory: racing tracks at 2,513 a unit, 2,150 expected profit, one plastic and one
# copper sheet a unit, one mark each; eight stock rows, six in view.
zeiger 110 120
wait 100
expect-dump-line produktion gebaeude 1 typ 18 produkt 13
expect-dump-line produktion angebot 8 9 10 11 12 13 14
expect-dump-line produktion kosten Kosten / Einheit: 2.513,-
expect-dump-line produktion kosten Erw.Gewinn / Einheit: 2.150,-
expect-dump-line produktion kosten 1 (1) Plastik [1 x 16]
expect-dump-line produktion kosten 1 (1) Kupferblech [1 x 16]
expect-dump-line produktion lager zeilen 8 erste 0
expect-dump-line produktion lager 6 Puppen [6 x 16]
screenshot produktion_1024_seite.png
# Down twice shows rows 3..8; a third click changes nothing; up once.
click 570 540
wait 50
click 570 540
wait 50
click 570 540
wait 50
expect-dump-line produktion lager zeilen 8 erste 2
screenshot produktion_1024_lager.png
click 570 515
wait 50
expect-dump-line produktion lager zeilen 8 erste 1
# The product field opens the picker of the toy industry; its no-product area shows "Keine Produktion".
click 292 247
wait 100
expect-dump-line produktion produktwahl blatt 2 sichtbar 1 zeiger gehalten kategorie 0 wahl -2
screenshot produktion_1024_picker.png
click 428 284
wait 100
expect-dump-line produktion produktwahl blatt 2 sichtbar 0 zeiger frei kategorie 0 wahl -1
expect-dump-line produktion gebaeude 1 typ 18 produkt -1
expect-dump-line produktion kosten Kosten / Einheit: 0,-
screenshot produktion_1024_keine.png
# Cancel writes nothing.
click 762 587
wait 100
expect-dump-line gebaeude 1 ware produkt 13 bestand 1:6/1 8:4/1 9:2/1 10:6/1 11:2/1 12:3/1 13:5/1 14:3/1
expect-dump-line fenster_offen 0
# No production: the factory idles and its sign leaves the map; another product, and back.
produkt 110 120 -1
expect-dump-line gebaeude 1 ware produkt -1 bestand 1:6/1 8:4/1 9:2/1 10:6/1 11:2/1 12:3/1 13:5/1 14:3/1
wait 100
screenshot produktion_1024_karte_ohne.png
produkt 110 120 14
expect-dump-line gebaeude 1 ware produkt 14 bestand 1:6/1 8:4/1 9:2/1 10:6/1 11:2/1 12:3/1 13:5/1 14:3/1
produkt 110 120 13
expect-dump-line gebaeude 1 ware produkt 13 bestand 1:6/1 8:4/1 9:2/1 10:6/1 11:2/1 12:3/1 13:5/1 14:3/1
# The rival's toy factory: its page shows its dolls; OK writes nothing.
zeiger 122 120
wait 100
expect-dump-line produktion gebaeude 4 typ 18 produkt 10
expect-dump-line produktion kosten 1 (1) Plastik [1 x 16]
screenshot produktion_1024_gegner.png
key Enter
wait 100
expect-dump-line gebaeude 4 ware produkt 10 bestand
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0

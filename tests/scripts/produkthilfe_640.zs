# The product help at 640 x 480 in a free game on the shop-page map (March 1980): the panel's "?"
# category opens it on the toy trains; a click on the third row chooses the dolls; paging down shows
# the components (product 38: not sold anywhere, no demand), then the last page of the extended set
# (56 and 57 only); OK closes it back to the panel's default game page with the pointer tool.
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
click 145 55
wait 100
expect-dump-line produkt_hilfe produkt 8 erster 8
expect-dump-line produkt_hilfe zeilen 8 9 10 11 12 13 14 15
screenshot produkthilfe_640.png
click 450 152
wait 100
expect-dump-line produkt_hilfe produkt 10 erster 8
screenshot produkthilfe_640_auswahl.png
move 614 226
wait 50
click 614 226
wait 600
click 614 226
wait 600
click 614 226
wait 600
expect-dump-line produkt_hilfe produkt 10 erster 32
click 450 288
wait 100
expect-dump-line produkt_hilfe produkt 38 erster 32
expect-dump-line produkt_hilfe angabe Verkauf nicht m?glich
expect-dump-line produkt_hilfe angabe Bedarf / 1000 Einwohner: 0
screenshot produkthilfe_640_bauteile.png
click 614 226
wait 600
click 614 226
wait 600
click 614 226
wait 600
expect-dump-line produkt_hilfe zeilen 56 57 -1 -1 -1 -1 -1 -1
screenshot produkthilfe_640_letzte.png
click 322 442
wait 100
expect-dump-line panel seite 14
expect-dump-line ansicht werkzeug 99
close
wait 10
expect-exit 0

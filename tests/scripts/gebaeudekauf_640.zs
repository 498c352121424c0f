# The building shop at 640 x 480 in a free game on a fixture map: the building category with nothing
# armed opens it on "Terminals"; cancel leaves nothing armed and the pointer tool; the key G opens it
# again; each tab and a row; at the start money of 300,000 the airfield (340,000) is greyed and OK
# refuses it; money of 400,000 recolours it while the shop is open; OK arms it with the placement bar
# and the building tool; "Neues Geb?ude" opens the shop on its row, nothing armed while it is open,
# and cancel arms it again.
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
map karten/objekte.karte
expect-no-box
# The fixture's buildings were paid for: back to the start money.
geld 0 300000
wait 100
expect-dump-line bau_typ -1
click 49 120
wait 50
expect-dump-line window FS_GEBAUDE_KAUF overlay 0 0 640 480 visible active
expect-dump-line gebaeude_kauf reiter 0
expect-dump-line gebaeude_kauf zeile 0
expect-dump-line gebaeude_kauf zeilen 0:10 6:10 32:28 33:10
expect-dump-line gebaeude_kauf bau_typ_vorher -1
screenshot gebaeudekauf_640_terminals.png
click 202 444
wait 50
expect-dump-line bau_typ -1
expect-dump-line panel werkzeug 99
key G
wait 50
expect-dump-line window FS_GEBAUDE_KAUF overlay 0 0 640 480 visible active
click 500 197
wait 20
expect-dump-line gebaeude_kauf zeile 2
screenshot gebaeudekauf_640_flugplatz.png
click 202 394
wait 20
expect-dump-line gebaeude_kauf zeile 2
expect-dump-line bau_typ -1
geld 0 400000
wait 100
expect-dump-line gebaeude_kauf zeilen 0:10 6:10 32:10 33:10
screenshot gebaeudekauf_640_flugplatz_400000.png
click 500 99
wait 20
expect-dump-line gebaeude_kauf reiter 1
expect-dump-line gebaeude_kauf zeile 0
screenshot gebaeudekauf_640_produktion.png
click 500 248
wait 20
expect-dump-line gebaeude_kauf zeile 5
screenshot gebaeudekauf_640_schmuck.png
click 500 116
wait 20
expect-dump-line gebaeude_kauf reiter 2
click 500 197
wait 20
screenshot gebaeudekauf_640_verkauf.png
click 500 133
wait 20
expect-dump-line gebaeude_kauf reiter 3
click 500 214
wait 20
screenshot gebaeudekauf_640_stadt.png
click 500 82
wait 20
click 500 197
wait 20
click 202 394
wait 50
expect-dump-line bau_typ 32
expect-dump-line bau_drehung 0
expect-dump-line panel seite 11
expect-dump-line panel leiste 1
expect-dump-line panel zeile 0 40270 1 Neues Geb?ude
expect-dump-line panel werkzeug 11
screenshot gebaeudekauf_640_platzieren.png
click 81 153
wait 50
expect-dump-line window FS_GEBAUDE_KAUF overlay 0 0 640 480 visible active
expect-dump-line gebaeude_kauf reiter 0
expect-dump-line gebaeude_kauf zeile 2
expect-dump-line gebaeude_kauf bau_typ_vorher 32
expect-dump-line bau_typ -1
click 202 444
wait 50
expect-dump-line bau_typ 32
expect-dump-line panel werkzeug 11
close
wait 10
expect-exit 0

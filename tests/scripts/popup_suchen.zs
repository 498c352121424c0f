# The search and the two renaming pop-ups at 1024 x 768 on the fixture of everything that stands on
# the map (stations of the player and of rival 1, industries, factories, shops, city buildings):
# only the player's stations are listed, paged by ten, and OK centres the view on the chosen one; a
# station and a city are renamed through the info area's rename row.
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
map karten/objekte.karte karten/gegnergleis.karte
expect-no-box
key F
wait 50
expect-dump-line panel popup 1 visible
expect-dump-line popup search gewaehlt 0 erste 0 gebaeude 38 39 40 42 43 44 46 47 48 49 50
screenshot popup_search.png
# Page down shows rows 10..; a second page down is refused; page up returns.
click 690 384
wait 20
expect-dump-line popup search gewaehlt 0 erste 10 gebaeude 38 39 40 42 43 44 46 47 48 49 50
screenshot popup_search_seite2.png
click 690 384
wait 20
expect-dump-line popup search gewaehlt 0 erste 10 gebaeude 38 39 40 42 43 44 46 47 48 49 50
click 690 359
wait 20
expect-dump-line popup search gewaehlt 0 erste 0 gebaeude 38 39 40 42 43 44 46 47 48 49 50
# The third row, then OK: the view centres on that station.
click 512 326
wait 20
expect-dump-line popup search gewaehlt 2 erste 0 gebaeude 38 39 40 42 43 44 46 47 48 49 50
click 678 516
wait 50
expect-dump-line ansicht feld 111 135
expect-dump-line ansicht scroll -12 103
expect-dump-line panel werkzeug 85
screenshot popup_search_ok.png
# Rename the truck terminal "Am Markt" from the info area's rename row.
click 145 88
wait 50
view zoom 1 rotation 0 scroll -18 98
wait 600
click 593 384
wait 10
expect-dump-line panel info 16 102 138 gebaeude -
click 80 152
wait 20
expect-dump-line panel popup 22 visible
expect-dump-line popup name laenge 8 text Am Markt_
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Platz 2
screenshot popup_terminalname.png
key Enter
wait 50
expect-dump-line gebaeude 38 code 0 besitzer 0 bei 102 138 name "Am Platz 2"
# Rename the city of the house at (133, 152).
view zoom 1 rotation 0 scroll -9.5 120.5
wait 600
click 593 384
wait 10
expect-dump-line panel zeile 0 40281 0 Stadt umbenennen
click 80 152
wait 20
expect-dump-line panel popup 23 visible
expect-dump-line popup name laenge 8 text Neustadt_
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Kolibrix
screenshot popup_stadtname.png
# The built-in word keeps the name and adds 50,000,000 to the player's money.
key Enter
wait 50
expect-dump-line stadt 1 name "Neustadt" bei 130 150 einw 8495 attr 2564 warte 0 groesse 4
expect-dump-line geld 0 40572710
# Half a second on, so that the row's second click is no double click.
wait 500
click 80 152
wait 20
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Hafenstadt
key Enter
wait 50
expect-dump-line stadt 1 name "Hafenstadt" bei 130 150 einw 8495 attr 2564 warte 0 groesse 4
expect-dump-line geld 0 40572710
close
wait 10
expect-exit 0

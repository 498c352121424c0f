# Three years of a free game with Dr. Kai Morand, Sir Ansgar Pell and Dr. Ivo Santel chosen in the rival
# choice. A rival keeps a plot that costs anything to clear only when more than 999,999 of its money
# would be left, so rivals that start with 1,000,000 or less build only on plots that need no clearing.
# This world has two such plots that lead to a line (188/161 and 220/138); Morand, whose turns come
# first and most often, takes both. Pell and Santel search every city on every turn and find nothing
# they may build on: they keep their start capital to the unit, while their countdowns, fresh at each
# year's end, show that the turn still goes round. Once Morand has more than 1,000,000 beyond a plot's
# clearing cost it clears a plot too (33/242).
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
# The first, fifth and third portraits: profiles 0, 4 and 2 in slots 0, 1 and 2.
click 420 80
click 420 400
click 420 240
wait 20
key Enter
wait 50
key Enter
wait 50
expect-dump-line spielart 2
expect-dump-line jahr 1960
expect-dump-line geld 2 400000
expect-dump-line geld 3 700000

wait 720000
expect-dump-line jahr 1961
expect-dump-line monat 0
expect-dump-line gegnerlinie 0 0 laden 188 161 22 produkt 18 fabrik 202 148 17 terminals 194,153,1 197,153,3 195,149,0 zug 1 besitzer 1
expect-dump-line geld 2 400000
expect-dump-line geld 3 700000
expect-dump-line gegner 1 zustand 1000 profil 4 denkpause 4 uebernahme 1977 76 name Sir Ansgar Pell
expect-dump-line gegner 2 zustand 1000 profil 2 denkpause -1 uebernahme 1973 76 name Dr. Ivo Santel
expect-dump-line gegnerplan 1 stadt 4 auftraege 0 linien 0 auftrag -1 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0
expect-dump-line gegnerplan 2 stadt 0 auftraege 0 linien 0 auftrag -1 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0

wait 720000
expect-dump-line jahr 1962
expect-dump-line monat 0
expect-dump-line gegnerlinie 0 0 laden 220 138 22 produkt 18 fabrik 218 152 17 terminals 218,144,3 214,153,3 214,148,3 zug 2 besitzer 1
expect-dump-line geld 2 400000
expect-dump-line geld 3 700000
expect-dump-line gegner 1 zustand 1 profil 4 denkpause 0 uebernahme 1977 52 name Sir Ansgar Pell
expect-dump-line gegner 2 zustand 1000 profil 2 denkpause 1 uebernahme 1973 52 name Dr. Ivo Santel
expect-dump-line gegnerplan 1 stadt -1 auftraege 0 linien 0 auftrag -1 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 11
expect-dump-line gegnerplan 2 stadt 1 auftraege 0 linien 0 auftrag -1 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0

wait 720000
expect-dump-line jahr 1963
expect-dump-line monat 0
expect-dump-line gegnerlinie 0 0 laden 33 242 24 produkt 29 fabrik 37 231 19 terminals 39,245,2 33,227,3 42,236,3 zug 3 besitzer 1
expect-dump-line geld 1 1068527
expect-dump-line geld 2 400000
expect-dump-line geld 3 700000
expect-dump-line gegner 1 zustand 1000 profil 4 denkpause 7 uebernahme 1977 28 name Sir Ansgar Pell
expect-dump-line gegner 2 zustand 1000 profil 2 denkpause 2 uebernahme 1973 28 name Dr. Ivo Santel
expect-dump-line gegnerplan 1 stadt 6 auftraege 0 linien 0 auftrag -1 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0
expect-dump-line gegnerplan 2 stadt 6 auftraege 0 linien 0 auftrag -1 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0

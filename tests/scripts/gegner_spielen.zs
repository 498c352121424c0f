# The rivals play in the running game: a free game from the start menu with the three rivals of the
# rival choice. Over six game months their steps come at the loop's cadence, they build, and the
# first finished line reaches the panel, which keeps it as the last rival news.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
# The first three portraits: profiles 0, 1 and 2.
click 420 80
click 420 160
click 420 240
wait 20
key Enter
wait 50
key Enter
wait 50
expect-dump-line spielart 2
expect-dump-line jahr 1960
wait 360000
expect-dump-line monat 6
# Dr. Ivo Santel (slot 2) finished a line: the panel keeps it as the last rival news and shows it, and
# its train runs from the raw-material terminal with sheet steel for the factory, which makes bicycles for
# the sports shop.
expect-dump-line panel letzte_news -1 -1 -1 -1 2
expect-dump-line window POPUP_NEUE_GEGNER_LINIE overlay 211 105 593 377 visible active
screenshot gegner_linie_news.png
expect-dump-line gegnerlinie 2 0 laden 188 161 22 produkt 18 fabrik 202 148 17 terminals 194,153,1 197,153,3 195,149,0 zug 1 besitzer 3
expect-dump-line fahrzeug 4 halt 0 197/153 4 4 4 4 4 4
expect-dump-line fahrzeug 4 halt 1 195/149 18 18 18 18 18 18
expect-dump-line fahrzeug 4 halt 2 195/153 - - - - - -
# The others are at work on theirs.
expect-dump-line gegner 0 zustand 180 profil 0 denkpause -1 uebernahme 1975 88 name Dr. Kai Morand
expect-dump-line gegnerplan 0 stadt 0 auftraege 1 linien 0 auftrag 0 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0
# OK closes the news.
key Enter
wait 50
expect-dump-line window HAUPTDIALOG overlay 0 0 162 480 visible active

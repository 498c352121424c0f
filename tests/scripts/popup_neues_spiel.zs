# A free game from the start menu through its pop-ups at 640 x 480: the company name typed (letters,
# digits and a space; an umlaut is taken, a hyphen and a full stop change nothing), a colour chosen, one rival, the decade
# 1980 with the city pre-run and its cancel, then the game running from January 1980.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
expect-dump-line panel popup 21 visible
expect-dump-line popup name laenge 9 text Spieler 1_
expect-dump-line popup name farbe 0
screenshot popup_spielername_start.png
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
expect-dump-line popup name laenge 0 text _
type Zug AG 7
type ä-.
expect-dump-line popup name laenge 9 text Zug AG 7?_
key Backspace
expect-dump-line popup name laenge 8 text Zug AG 7_
# The third colour box: the rivals follow in the colour ring.
click 375 268
wait 19
expect-dump-line popup name farbe 2
# The chosen box framed in white, the first one only in the plain dark frame.
expect-pixel 368 261 255
expect-pixel 240 261 196
screenshot popup_spielername.png
key Enter
wait 50
expect-dump-line spielername 0 Zug AG 7
expect-dump-line spielerfarbe 2 3 0 1
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
click 430 95
wait 20
key Enter
wait 50
# The start decade: 1980 chosen; the gap between the columns changes nothing.
expect-dump-line panel popup 0 visible
expect-dump-line popup spieljahr wahl 0
click 310 255
wait 20
expect-dump-line popup spieljahr wahl 2
click 369 205
wait 20
expect-dump-line popup spieljahr wahl 2
screenshot popup_spieljahr.png
key Enter
wait 5
expect-dump-line jahr 1980
expect-dump-line monat 0
expect-dump-line woche 0
expect-dump-line popup stadtwachstum erledigt 6 gesamt 960 stopp 0
# The take-over years are random draws made after the cities' first cars.
expect-dump-line gegner 0 zustand 1000 profil 0 denkpause 2 uebernahme 1991 100 name Dr. Kai Morand
expect-dump-line gegner 1 zustand 0 profil 1 denkpause 4 uebernahme 2000 100 name Marisol Pell
expect-dump-line gegner 2 zustand 0 profil 1 denkpause 4 uebernahme 1990 100 name Marisol Pell
screenshot popup_stadtwachstum.png
wait 300
screenshot popup_stadtwachstum_balken.png
# Cancel: one more growth step, then the game begins with the products of the years before 1980.
click 400 325
wait 50
expect-dump-line jahr 1980
expect-dump-line monat 0
expect-dump-line produkte_verfuegbar 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 17 18 19 20 21 26 27 28 29 30 31 35 36 44 45 46 47 48 49 50 51 53 54 55 56 57
expect-dump-line dialog_offen 0
expect-dump-line fenster_offen 0
screenshot popup_spiel_laeuft.png
close
wait 10
expect-exit 0

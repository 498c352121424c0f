# Umlauts typed into the four text inputs at 1024 x 768, through the host's UTF-8 text input: the
# company name at the start of a free game, a save description, and a station's and a city's new
# name. Ä Ö Ü ä ö ü are kept as the font's own letters, ß as "ss". The saved company name loads back
# into a game under another name and shows in the statistics' legend. (The pop-ups' own dump lines
# show the font's letters as "?"; the game state's lines show them as letters.)
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
expect-dump-line popup name laenge 9 text Spieler 1_
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Müller Straßenfracht
expect-dump-line popup name laenge 21 text M?ller Strassenfracht_
screenshot umlaute_spielername.png
key Enter
wait 50
expect-dump-line spielername 0 Müller Strassenfracht
click 620 240
wait 20
key Enter
wait 50
key Enter
wait 50
# The save description in slot 0.
key S
wait 20
expect-dump-line popup save slot 0 laenge 4 frage 0
key Backspace
key Backspace
key Backspace
key Backspace
type Grüße aus Süd
expect-dump-line popup save titel Gr?sse aus S?d_
screenshot umlaute_speichern.png
key Enter
wait 20
expect-dump-line fenster_offen 0
# To the start menu and into a new free game under another name, then slot 0 loaded back.
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
click 752 273
wait 50
key Enter
wait 50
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
key Backspace
type Neue Firma
key Enter
wait 50
click 620 240
wait 20
key Enter
wait 50
key Enter
wait 50
expect-dump-line spielername 0 Neue Firma
key L
wait 20
expect-dump-line popup load zeile 0 0 Gr?sse aus S?d
screenshot umlaute_laden.png
key Enter
wait 50
expect-no-box
expect-dump-line spielername 0 Müller Strassenfracht
# The company name in the statistics page's legend.
click 49 88
wait 20
click 81 153
wait 50
expect-dump-line window FS_STATISTIK overlay 0 0 1024 768 visible active
screenshot umlaute_statistik.png
click 512 594
wait 50
expect-dump-line fenster_offen 0
# On the fixture map: the truck terminal "Am Markt" renamed from the info area's rename row.
map karten/objekte.karte karten/gegnergleis.karte
expect-no-box
click 145 88
wait 50
view zoom 1 rotation 0 scroll -18 98
wait 600
click 593 384
wait 10
click 80 152
wait 20
expect-dump-line popup name laenge 8 text Am Markt_
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Übergabe Öl
key Enter
wait 50
expect-dump-line gebaeude 38 code 0 besitzer 0 bei 102 138 name "Am Übergabe Öl"
# The city of the house at (133, 152).
view zoom 1 rotation 0 scroll -9.5 120.5
wait 600
click 593 384
wait 10
click 80 152
wait 20
expect-dump-line popup name laenge 8 text Neustadt_
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Großbärhöhe
key Enter
wait 50
expect-dump-line stadt 1 name "Grossbärhöhe" bei 130 150 einw 8495 attr 2564 warte 0 groesse 4
screenshot umlaute_karte.png
close
wait 10
expect-exit 0

# The statistics page at 1024 x 768 on real bookings: a free game with two rivals chosen and a
# fixture map loaded (its buildings booked to the player); three months pass; the
# company page's "Statistik" opens it on "Jahresgewinn" over twelve years (the years before 1960 at
# the bottom); then over twelve months (the loss below the zero line, the months before 1960 at the
# bottom), "Gesamtkosten", "L?nge Streckennetz" and "Firmenwert" with the player's and both rivals'
# lines. The bounds and points the page computed are in the dump next to the series.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
click 622 239
click 622 319
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/objekte.karte
expect-no-box
geld 0 300000
wait 100
wait 180000
click 49 88
wait 20
click 81 153
wait 50
expect-dump-line window FS_STATISTIK overlay 0 0 1024 768 visible active
expect-dump-line statistik_seite reihe 0
expect-dump-line statistik_seite zeitraum 0
expect-dump-line statistik_seite obergrenze 100
expect-dump-line statistik_seite untergrenze 0
expect-dump-line statistik_seite punkte 0 121,210 141,210 161,210 181,210 201,210 221,210 241,210 261,210 281,210 301,210 321,210 341,210
screenshot statistik_1024_jahresgewinn_jahre.png
click 492 516
wait 20
expect-dump-line statistik_seite zeitraum 1
expect-dump-line monat 8
expect-dump-line statistik_seite obergrenze 100
expect-dump-line statistik_seite untergrenze -10000000
expect-dump-line statistik_seite punkte 0 121,210 141,210 161,210 181,210 201,11 221,11 241,11 261,11 281,11 301,205 321,11 341,11
screenshot statistik_1024_jahresgewinn_monate.png
click 292 448
wait 20
expect-dump-line statistik_seite reihe 13
screenshot statistik_1024_gesamtkosten.png
click 292 431
wait 20
expect-dump-line statistik_seite reihe 12
screenshot statistik_1024_strecke.png
click 292 465
wait 20
expect-dump-line statistik_seite reihe 14
# Company values: the player's, then the rivals' 1,000,000 and 850,000, under U = 6,000,000 (the player's value holds the fixture's factories and shops).
expect-dump-line statistik_seite obergrenze 6000000
expect-dump-line statistik_seite punkte 1 121,210 141,210 161,210 181,210 201,210 221,210 241,210 261,210 281,210 301,177 321,177 341,177
expect-dump-line statistik_seite punkte 2 121,210 141,210 161,210 181,210 201,210 221,210 241,210 261,210 281,210 301,182 321,182 341,182
screenshot statistik_1024_firmenwert.png
click 514 595
wait 50
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0

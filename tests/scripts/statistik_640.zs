# The statistics page at 640 x 480 on real bookings: a free game with two rivals chosen and a
# fixture map loaded (its buildings booked to the player) and ways built; three months pass; the
# company page's "Statistik" opens it on "Jahresgewinn" over twelve years (the years before 1960 at
# the bottom); then over twelve months (the loss below the zero line, the months before 1960 at the
# bottom), "Gesamtkosten", "L?nge Streckennetz" and "Firmenwert" with the player's and both rivals'
# lines. The bounds and points the page computed are in the dump next to the series.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
click 430 95
click 430 175
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/objekte.karte
expect-no-box
geld 0 300000
wait 100
# A raise of the land, a rail line dragged on the way page, and a road. The view hit-tests moves at
# most every 250 ms and a press starts the drag on the last field it found, so the mouse rests on each
# start first; it rests at each end too, so the preview reaches it before the release.
click 113 120
wait 20
click 81 173
wait 20
click 300 330
wait 20
click 81 120
wait 20
click 81 173
wait 20
move 380 360
wait 300
drag 380 360 600 360 hold 300
wait 20
click 81 153
wait 20
move 420 420
wait 300
drag 420 420 600 330 hold 300
wait 20
expect-dump-line statistik bilanz 0 2 0 3930
expect-dump-line statistik bilanz 0 5 0 1000
wait 180000
click 49 88
wait 20
click 81 153
wait 50
expect-dump-line window FS_STATISTIK overlay 0 0 640 480 visible active
expect-dump-line statistik_seite reihe 0
expect-dump-line statistik_seite zeitraum 0
expect-dump-line statistik_seite obergrenze 100
expect-dump-line statistik_seite untergrenze 0
expect-dump-line statistik_seite punkte 0 121,210 141,210 161,210 181,210 201,210 221,210 241,210 261,210 281,210 301,210 321,210 341,210
screenshot statistik_640_jahresgewinn_jahre.png
click 300 372
wait 20
expect-dump-line statistik_seite zeitraum 1
# The player's loss of the month the map was bought lies below the zero line; the months before 1960
# (elements 0..3 in September 1960) at the bottom value L.
expect-dump-line monat 8
expect-dump-line statistik gewinn monat 0 -10000000 -10000000 -10000000 -10000000 0 0 0 0 0 -9732220 0 0 0
expect-dump-line statistik_seite obergrenze 100
expect-dump-line statistik_seite untergrenze -10000000
expect-dump-line statistik_seite punkte 0 121,210 141,210 161,210 181,210 201,11 221,11 241,11 261,11 281,11 301,205 321,11 341,11
screenshot statistik_640_jahresgewinn_monate.png
click 100 304
wait 20
expect-dump-line statistik_seite reihe 13
screenshot statistik_640_gesamtkosten.png
click 100 287
wait 20
expect-dump-line statistik_seite reihe 12
# The rail and the road laid in the month the map was bought: fifteen fields of network since.
expect-dump-line statistik wege monat 0 0 0 0 0 0 0 0 0 0 15 15 15 15
screenshot statistik_640_strecke.png
click 100 321
wait 20
expect-dump-line statistik_seite reihe 14
# Company values: the player's, then the rivals' 1,000,000 and 850,000, under U = 6,000,000 (the player's value holds the fixture's factories and shops).
expect-dump-line statistik_seite obergrenze 6000000
expect-dump-line statistik_seite punkte 1 121,210 141,210 161,210 181,210 201,210 221,210 241,210 261,210 281,210 301,177 321,177 341,177
expect-dump-line statistik_seite punkte 2 121,210 141,210 161,210 181,210 201,210 221,210 241,210 261,210 281,210 301,182 321,182 341,182
screenshot statistik_640_firmenwert.png
click 322 451
wait 50
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0

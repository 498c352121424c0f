# The statistics page over fourteen years: the game statistik_jahre.lab wrote (1960..1973 booked for
# the player and rivals 1 and 2, rival 3 switched off; the values are worked out there) continued
# through "Weiterspielen" in January 1974. The year view shows 1962..1973; "Punkte" and "Firmenwert"
# have three lines, rival 2's below the zero line.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
expect-dump-line jahr 1974
expect-dump-line monat 0
expect-dump-line gegner 2 zustand 0 profil 2 denkpause 6 uebernahme 2060 100 name Dr. Ivo Santel
expect-dump-line statistik wert jahr 0 60300000 80300000 100300000 120300000 140300000 160300000 180300000 200300000 220300000 240300000 260300000 280300000 49000000
expect-dump-line statistik wert jahr 1 121000000 161000000 201000000 241000000 281000000 261000000 241000000 221000000 201000000 181000000 161000000 141000000 35000000
expect-dump-line statistik wert jahr 2 -44150000 -59150000 -74150000 -89150000 -104150000 -119150000 -134150000 -149150000 -164150000 -179150000 -194150000 -209150000 14000000
expect-dump-line statistik punkte jahr 0 30 40 50 60 70 80 90 100 110 120 130 140 24
expect-dump-line statistik punkte jahr 1 60 80 100 120 140 130 120 110 100 90 80 70 17
expect-dump-line statistik punkte jahr 2 -22 -29 -37 -44 -52 -59 -67 -74 -82 -89 -97 -104 7
# Company page, "Statistik", then "Punkte" over the years: U is the largest point count (140, rival 1 in
# 1966), L the smallest (-104, rival 2 in 1973).
click 49 88
wait 20
click 81 153
wait 50
expect-dump-line window FS_STATISTIK overlay 0 0 640 480 visible active
expect-dump-line statistik_seite zeitraum 0
click 100 355
wait 20
expect-dump-line statistik_seite reihe 15
expect-dump-line statistik_seite obergrenze 140
expect-dump-line statistik_seite untergrenze -104
expect-dump-line statistik_seite punkte 0 121,101 141,92 161,84 181,76 201,68 221,60 241,51 261,43 281,35 301,27 321,19 341,10
expect-dump-line statistik_seite punkte 1 121,76 141,60 161,43 181,27 201,10 221,19 241,27 261,35 281,43 301,51 321,60 341,68
expect-dump-line statistik_seite punkte 2 121,143 141,149 161,156 181,161 201,168 221,174 241,180 261,186 281,192 301,198 321,205 341,210
screenshot statistik_jahre_punkte.png
# "Firmenwert": U from 281,000,000 rounded up to 300,000,000, L from -209,150,000 down to -300,000,000.
click 100 338
wait 20
expect-dump-line statistik_seite reihe 14
expect-dump-line statistik_seite obergrenze 300000000
expect-dump-line statistik_seite untergrenze -300000000
expect-dump-line statistik_seite punkte 0 121,90 141,84 161,77 181,70 201,64 221,57 241,50 261,44 281,37 301,30 321,24 341,17
expect-dump-line statistik_seite punkte 1 121,70 141,57 161,43 181,30 201,17 221,23 241,30 261,37 281,43 301,50 321,57 341,63
expect-dump-line statistik_seite punkte 2 121,125 141,130 161,135 181,140 201,145 221,150 241,155 261,160 281,165 301,170 321,175 341,180
screenshot statistik_jahre_firmenwert.png
click 322 451
wait 50
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0

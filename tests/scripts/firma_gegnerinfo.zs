# The rival information in a free game in 2000 with rivals 0 and 2 active, both past their take-over
# year (firma_gegnerinfo.lab): opened from the company page with both portraits, a click on the
# second, a take-over refused for want of money, then rival 2 and, reopened with one portrait, rival 0
# taken over: the player pays, owns them, and the company page loses its "Gegnerinfo" row.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
click 49 88
wait 20
# Gegnerinfo
click 80 192
wait 20
expect-dump-line window POPUP_GEGNER_INFO overlay 221 80 583 402 visible active
expect-dump-line popup gegnerinfo liste 0 2 auswahl 0 preis 1500000 kapital 1000000 wert 1000000 punkte 0
screenshot gi_offen.png
# The second portrait
click 400 160
wait 20
expect-dump-line popup gegnerinfo liste 0 2 auswahl 1 preis 1050000 kapital 700000 wert 700000 punkte 0
screenshot gi_zweiter.png
# Übernehmen with 300,000 against a price of 1,050,000: nothing happens.
click 324 371
wait 20
expect-dump-line window POPUP_GEGNER_INFO overlay 221 80 583 402 visible active
expect-dump-line geld 0 300000
expect-dump-line gegner 2 zustand 1000 profil 2 denkpause 6 uebernahme 2000 100 name Dr. Ivo Santel
# Enough money; clicked away from the first click's point, so it is not a double click.
geld 0 3000000
wait 20
click 300 362
wait 20
expect-dump-line geld 0 1950000
expect-dump-line gegner 2 zustand 0 profil 2 denkpause 6 uebernahme 2000 100 name Dr. Ivo Santel
expect-dump-line panel zeile 2 40259 0 Gegnerinfo
screenshot gi_uebernommen.png
# Reopened: rival 0 alone in the first place.
click 80 192
wait 20
expect-dump-line popup gegnerinfo liste 0 auswahl 0 preis 1500000 kapital 1000000 wert 1000000 punkte 0
screenshot gi_einer.png
click 324 371
wait 20
expect-dump-line geld 0 450000
expect-dump-line gegner 0 zustand 0 profil 0 denkpause 2 uebernahme 1995 100 name Dr. Kai Morand
expect-dump-line panel zeile 2 40384 0 Kaufh?user
screenshot gi_ende.png

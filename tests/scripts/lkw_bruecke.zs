# Trucks on and under a bridge at 1024 x 768: a free game on a small fixture where an upper road crosses
# a lower one on an asphalt bridge, a truck bought at a terminal of each road and sent to the other
# terminal of its road. About 120 steps after the purchase the upper truck is on the deck and the lower
# one under it; screenshots at zoom 2 and 4 in rotations 0 and 1, then at zoom 1 with a filmstrip of
# the crossing.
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
map karten/lkw_wege.karte
expect-no-box
geld 0 100000
kaufen lkw 45 51 0
kaufen lkw 49 43 0
fahrplan 2 45 51 55 49
fahrplan 1 49 43 51 57
view zoom 2 rotation 0 scroll 1.5 28
wait 3000
screenshot lkw_bruecke_zoom2.png
view zoom 4 rotation 0 scroll 1.5 30
wait 20
screenshot lkw_bruecke_zoom4.png
view zoom 2 rotation 1 scroll 1.5 28
wait 20
screenshot lkw_bruecke_zoom2_drehung1.png
view zoom 4 rotation 1 scroll 1.5 30
wait 20
screenshot lkw_bruecke_zoom4_drehung1.png
view zoom 1 rotation 0 scroll 1.5 22
wait 20
screenshot lkw_bruecke_zoom1.png
# Six frames 200 ms apart of the crossing at zoom 1: the lower truck comes out from under the deck.
filmstrip lkw_bruecke_film.png 6 200 380 460 300 170
dump lkw_bruecke.txt
# Two trucks at 2,400 each.
expect-dump-line geld 0 95200
close
wait 10
expect-exit 0

# Ships on a coast at 1024 x 768: a free game on a fixture with two harbours on either side of a
# headland and a lake harbour without a water link. The first ship casts off at Nordhafen, sails round
# the headland and finds Suedhafen busy: the second ship waits there for goods that never come. Once
# that one gets a timetable without waiting and leaves, the first one moors, unloads and heads back.
# The lake's ship has no way to the sea: its timetable offers only its own harbour, and it stays.
# Screenshots at zoom 1, 2 and 4 in rotations 0 and 2, filmstrips of the casting off and the mooring, and the info panel with the holds.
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
map karten/schiffe.karte
expect-no-box
geld 0 1000000
kaufen schiff 29 15 19
kaufen schiff 29 27 19
kaufen schiff 19 33 19
fahrplan 3 28 14 28 26
fahrplan 2 28 26 laden 5 warten 28 14
fahrplan 1 18 32
expect-dump-line geld 0 895000
view zoom 1 rotation 0 scroll 4 7
wait 500
filmstrip schiff_ablegen.png 8 500 640 60 320 200
wait 9500
screenshot schiff_landzunge_zoom1.png
view zoom 2 rotation 0 scroll 6.5 5
wait 20
screenshot schiff_landzunge_zoom2.png
view zoom 2 rotation 2 scroll 6.5 5
wait 20
screenshot schiff_landzunge_zoom2_drehung2.png
view zoom 4 rotation 0 scroll 3 3
wait 20
screenshot schiff_zoom4.png
view zoom 4 rotation 2 scroll 3 3
wait 20
screenshot schiff_zoom4_drehung2.png
view zoom 1 rotation 0 scroll 4 7
wait 25000
screenshot schiff_wartet_zoom1.png
view zoom 1 rotation 2 scroll 4 7
wait 20
screenshot schiff_wartet_zoom1_drehung2.png
view zoom 1 rotation 0 scroll 4 7
# The info tool on the ship lying at Suedhafen: the panel shows its holds.
click 145 88
wait 50
click 436 372
wait 10
screenshot schiff_info.png
click 145 120
wait 50
# The waiting ship's timetable without the wait: it leaves and the first one moors.
fahrplan 2 28 26 28 14
wait 3000
filmstrip schiff_anlegen.png 10 700 260 260 320 200
screenshot schiff_weiter_zoom1.png

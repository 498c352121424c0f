# Aircraft at 1024 x 768: a free game on a fixture with two airports 60 fields apart on either side of
# a ridge and a third in the map's north-east corner. Two aircraft bought at Westfeld fly to Ostfeld,
# where a third waits on its stand for goods that never come: the first lands on the free stand, the
# second circles until the waiting one gets a timetable without the wait and leaves. The fourth
# leaves Randfeld in the corner for Ostfeld. Filmstrips of the taxiing and take-off, the flight over
# the ridge and the landing; screenshots at zoom 1, 2 and 4 in rotations 0 and 2 and the info panel
# with the holds.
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
map karten/flugplaetze.karte
expect-no-box
geld 0 1000000
kaufen flugzeug 31 21 22
kaufen flugzeug 31 21 22
kaufen flugzeug 91 21 22
kaufen flugzeug 251 3 22
expect-dump-line geld 0 732000
fahrplan 4 30 20 90 20
fahrplan 3 30 20 90 20
fahrplan 2 90 20 laden 5 warten 30 20
fahrplan 1 250 2 90 20
view zoom 1 rotation 0 scroll 5 5
wait 1500
filmstrip flugzeug_rollen.png 6 700 480 260 320 200
screenshot flugzeug_start_zoom1.png
# Randfeld in the corner: the departure point is held on the map.
view zoom 2 rotation 0 scroll 124 106
wait 20
screenshot flugzeug_randfeld_zoom2.png
view zoom 2 rotation 0 scroll 20.5 29.5
wait 7000
filmstrip flugzeug_ueber_dem_kamm.png 6 600 330 60 480 360
view zoom 1 rotation 0 scroll 35 35
wait 5700
filmstrip flugzeug_landung.png 8 700 260 250 560 260
screenshot flugzeug_gelandet_zoom1.png
wait 6000
screenshot flugzeug_kreist_zoom1.png
view zoom 2 rotation 0 scroll 35 35
wait 20
screenshot flugzeug_kreist_zoom2.png
view zoom 2 rotation 2 scroll 35 35
wait 20
screenshot flugzeug_kreist_zoom2_drehung2.png
view zoom 1 rotation 0 scroll 35 35
wait 20
# The info tool on the aircraft waiting on its stand: the panel shows its holds.
click 145 88
wait 50
click 596 368
wait 10
screenshot flugzeug_info.png
click 145 120
wait 50
# Without the wait it leaves, and the circling one lands.
fahrplan 2 90 20 30 20
wait 8000
screenshot flugzeug_weiter_zoom1.png
view zoom 4 rotation 0 scroll 16 10
wait 20
screenshot flugzeug_zoom4.png
view zoom 4 rotation 2 scroll 16 10
wait 20
screenshot flugzeug_zoom4_drehung2.png

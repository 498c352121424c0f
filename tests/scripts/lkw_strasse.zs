# Trucks on the map view at 1024 x 768: a free game on the fixture of everything that stands on the
# map, three trucks bought at the player's truck terminals on the crossing roads (the fourth terminal
# is the rival's) and sent between them; screenshots at zoom 1, 2 and 4 in rotations 0 and 1, and of
# the city cars that Neustadt made when the fixture was loaded.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
click 620 240
wait 20
key Enter
wait 50
map karten/objekte.karte
expect-no-box
# The fixture leaves the player without money.
geld 0 100000
kaufen lkw 102 138 0
kaufen lkw 105 136 0
kaufen lkw 111 135 0
fahrplan 1 111 135 102 138
fahrplan 2 105 136 102 138
fahrplan 3 102 138 105 136
view zoom 1 rotation 0 scroll -14.5 100.5
wait 3000
screenshot lkw_zoom1.png
# The info tool on the truck driving west past the terminal Hafenstrasse: the panel shows it.
click 145 88
wait 50
click 468 312
wait 10
expect-dump-line panel info 20 104 137 - fahrzeug
screenshot lkw_info.png
view zoom 2 rotation 0 scroll -14.5 100.5
wait 500
screenshot lkw_zoom2.png
view zoom 4 rotation 0 scroll -14.5 100.5
wait 500
screenshot lkw_zoom4.png
view zoom 2 rotation 1 scroll -14.5 100.5
wait 500
screenshot lkw_zoom2_drehung1.png
view zoom 1 rotation 0 scroll -10.5 124.5
wait 500
screenshot lkw_stadtautos.png
dump lkw_strasse.txt
# Three trucks at 2,400 each; the two that reached their second stop booked their leg of five fields at 6.
expect-dump-line geld 0 92740
expect-dump-line zaehler 3
close
wait 10
expect-exit 0

# Trucks through a tunnel at 1024 x 768: a free game on a small fixture where a road runs through a
# ridge, a truck bought at the terminal at each end and sent to the other. About 100 steps after the
# purchase both stand on the tunnel's mouths, entering from either side; screenshots at zoom 2 and 4 in
# rotations 0 and 1, at zoom 1, and a filmstrip of the two passing each other inside the hill.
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
map karten/lkw_tunnel.karte
expect-no-box
geld 0 100000
kaufen lkw 26 23 0
kaufen lkw 38 21 0
fahrplan 2 26 23 38 21
fahrplan 1 38 21 26 23
view zoom 2 rotation 0 scroll 6.5 5
wait 2500
screenshot lkw_tunnel_zoom2.png
view zoom 4 rotation 0 scroll 6.5 0
wait 20
screenshot lkw_tunnel_zoom4.png
view zoom 2 rotation 1 scroll 6.5 5
wait 20
screenshot lkw_tunnel_zoom2_drehung1.png
view zoom 4 rotation 1 scroll 6.5 0
wait 20
screenshot lkw_tunnel_zoom4_drehung1.png
view zoom 1 rotation 0 scroll 6.5 0
wait 20
screenshot lkw_tunnel_zoom1.png
# Six frames 500 ms apart of the hill: both trucks vanish into the mouths and come out at the far ones.
filmstrip lkw_tunnel_film.png 6 500 380 400 340 200
dump lkw_tunnel.txt
# Two trucks at 2,400 each.
expect-dump-line geld 0 95200
close
wait 10
expect-exit 0

# Two trains on a single-track line with a passing loop, a level crossing, a tunnel and a bridge
# (the saved game written by zug_strecke.lab): a train bought on each terminal, each loading three
# wagons (products 1..3 at A, 4..6 at B) for the other end. Per scene screenshots centred on train A at
# zoom 1, 2 and 4 in the four rotations (the screenshots take 12 x 20 ms, the waits between scenes
# are shortened by as much to keep the scenes' moments); filmstrips of the passing and of the arrival; the dump
# shows the trains with their wagons, and the money after the two purchases.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
kaufen zug 14 22 10
kaufen zug 55 22 10
fahrplan 2 14 22 laden 1,2,3 55 22
fahrplan 1 55 22 laden 4,5,6 14 22
# train A leaves its platform, its three wagons behind it.
wait 1500
view zoom 1 rotation 0 centre 2
wait 20
screenshot zug_abfahrt_zoom1_drehung0.png
view zoom 1 rotation 1 centre 2
wait 20
screenshot zug_abfahrt_zoom1_drehung1.png
view zoom 1 rotation 2 centre 2
wait 20
screenshot zug_abfahrt_zoom1_drehung2.png
view zoom 1 rotation 3 centre 2
wait 20
screenshot zug_abfahrt_zoom1_drehung3.png
view zoom 2 rotation 0 centre 2
wait 20
screenshot zug_abfahrt_zoom2_drehung0.png
view zoom 2 rotation 1 centre 2
wait 20
screenshot zug_abfahrt_zoom2_drehung1.png
view zoom 2 rotation 2 centre 2
wait 20
screenshot zug_abfahrt_zoom2_drehung2.png
view zoom 2 rotation 3 centre 2
wait 20
screenshot zug_abfahrt_zoom2_drehung3.png
view zoom 4 rotation 0 centre 2
wait 20
screenshot zug_abfahrt_zoom4_drehung0.png
view zoom 4 rotation 1 centre 2
wait 20
screenshot zug_abfahrt_zoom4_drehung1.png
view zoom 4 rotation 2 centre 2
wait 20
screenshot zug_abfahrt_zoom4_drehung2.png
view zoom 4 rotation 3 centre 2
wait 20
screenshot zug_abfahrt_zoom4_drehung3.png
# The info tool on train A, centred again: the panel shows the locomotive and its three wagons.
view zoom 1 rotation 0 centre 2
wait 20
click 145 88
wait 50
click 403 222
wait 10
dump zug_info.txt
expect-dump-line panel info 20 19 22 - fahrzeug
screenshot zug_info.png
click 145 120
wait 50
# train A at the west tunnel mouth, its wagons disappearing into the ridge.
wait 3950
view zoom 1 rotation 0 centre 2
wait 20
screenshot zug_tunnel_zoom1_drehung0.png
view zoom 1 rotation 1 centre 2
wait 20
screenshot zug_tunnel_zoom1_drehung1.png
view zoom 1 rotation 2 centre 2
wait 20
screenshot zug_tunnel_zoom1_drehung2.png
view zoom 1 rotation 3 centre 2
wait 20
screenshot zug_tunnel_zoom1_drehung3.png
view zoom 2 rotation 0 centre 2
wait 20
screenshot zug_tunnel_zoom2_drehung0.png
view zoom 2 rotation 1 centre 2
wait 20
screenshot zug_tunnel_zoom2_drehung1.png
view zoom 2 rotation 2 centre 2
wait 20
screenshot zug_tunnel_zoom2_drehung2.png
view zoom 2 rotation 3 centre 2
wait 20
screenshot zug_tunnel_zoom2_drehung3.png
view zoom 4 rotation 0 centre 2
wait 20
screenshot zug_tunnel_zoom4_drehung0.png
view zoom 4 rotation 1 centre 2
wait 20
screenshot zug_tunnel_zoom4_drehung1.png
view zoom 4 rotation 2 centre 2
wait 20
screenshot zug_tunnel_zoom4_drehung2.png
view zoom 4 rotation 3 centre 2
wait 20
screenshot zug_tunnel_zoom4_drehung3.png
# train A on the bridge over the road.
wait 2630
view zoom 1 rotation 0 centre 2
wait 20
screenshot zug_bruecke_zoom1_drehung0.png
view zoom 1 rotation 1 centre 2
wait 20
screenshot zug_bruecke_zoom1_drehung1.png
view zoom 1 rotation 2 centre 2
wait 20
screenshot zug_bruecke_zoom1_drehung2.png
view zoom 1 rotation 3 centre 2
wait 20
screenshot zug_bruecke_zoom1_drehung3.png
view zoom 2 rotation 0 centre 2
wait 20
screenshot zug_bruecke_zoom2_drehung0.png
view zoom 2 rotation 1 centre 2
wait 20
screenshot zug_bruecke_zoom2_drehung1.png
view zoom 2 rotation 2 centre 2
wait 20
screenshot zug_bruecke_zoom2_drehung2.png
view zoom 2 rotation 3 centre 2
wait 20
screenshot zug_bruecke_zoom2_drehung3.png
view zoom 4 rotation 0 centre 2
wait 20
screenshot zug_bruecke_zoom4_drehung0.png
view zoom 4 rotation 1 centre 2
wait 20
screenshot zug_bruecke_zoom4_drehung1.png
view zoom 4 rotation 2 centre 2
wait 20
screenshot zug_bruecke_zoom4_drehung2.png
view zoom 4 rotation 3 centre 2
wait 20
screenshot zug_bruecke_zoom4_drehung3.png
# train B waits on the line while train A takes the passing loop.
wait 2880
view zoom 1 rotation 0 centre 2
wait 20
screenshot zug_begegnung_zoom1_drehung0.png
view zoom 1 rotation 1 centre 2
wait 20
screenshot zug_begegnung_zoom1_drehung1.png
view zoom 1 rotation 2 centre 2
wait 20
screenshot zug_begegnung_zoom1_drehung2.png
view zoom 1 rotation 3 centre 2
wait 20
screenshot zug_begegnung_zoom1_drehung3.png
view zoom 2 rotation 0 centre 2
wait 20
screenshot zug_begegnung_zoom2_drehung0.png
view zoom 2 rotation 1 centre 2
wait 20
screenshot zug_begegnung_zoom2_drehung1.png
view zoom 2 rotation 2 centre 2
wait 20
screenshot zug_begegnung_zoom2_drehung2.png
view zoom 2 rotation 3 centre 2
wait 20
screenshot zug_begegnung_zoom2_drehung3.png
view zoom 4 rotation 0 centre 2
wait 20
screenshot zug_begegnung_zoom4_drehung0.png
view zoom 4 rotation 1 centre 2
wait 20
screenshot zug_begegnung_zoom4_drehung1.png
view zoom 4 rotation 2 centre 2
wait 20
screenshot zug_begegnung_zoom4_drehung2.png
view zoom 4 rotation 3 centre 2
wait 20
screenshot zug_begegnung_zoom4_drehung3.png
view zoom 2 rotation 0 scroll 11.5 14.5
wait 20
filmstrip zug_begegnung_film.png 8 500 300 140 340 200
# train A runs into B's platform, arrives at its far end, unloads, turns (the locomotive jumps to the
# platform's first field) and waits to leave: a filmstrip of the arrival, then views centred on it.
wait 1280
view zoom 1 rotation 0 scroll 17 18
wait 20
filmstrip zug_ankunft_film.png 10 400 300 150 340 250
view zoom 1 rotation 0 centre 2
wait 20
screenshot zug_ankunft_zoom1_drehung0.png
view zoom 1 rotation 1 centre 2
wait 20
screenshot zug_ankunft_zoom1_drehung1.png
view zoom 1 rotation 2 centre 2
wait 20
screenshot zug_ankunft_zoom1_drehung2.png
view zoom 1 rotation 3 centre 2
wait 20
screenshot zug_ankunft_zoom1_drehung3.png
view zoom 2 rotation 0 centre 2
wait 20
screenshot zug_ankunft_zoom2_drehung0.png
view zoom 2 rotation 1 centre 2
wait 20
screenshot zug_ankunft_zoom2_drehung1.png
view zoom 2 rotation 2 centre 2
wait 20
screenshot zug_ankunft_zoom2_drehung2.png
view zoom 2 rotation 3 centre 2
wait 20
screenshot zug_ankunft_zoom2_drehung3.png
view zoom 4 rotation 0 centre 2
wait 20
screenshot zug_ankunft_zoom4_drehung0.png
view zoom 4 rotation 1 centre 2
wait 20
screenshot zug_ankunft_zoom4_drehung1.png
view zoom 4 rotation 2 centre 2
wait 20
screenshot zug_ankunft_zoom4_drehung2.png
view zoom 4 rotation 3 centre 2
wait 20
screenshot zug_ankunft_zoom4_drehung3.png
dump zug_strecke.txt
# Both trains with their stops and load orders; the running costs booked at the arrivals.
expect-dump-line fahrzeug 1 halt 0 55/22,55/21 4 5 6 - - -
expect-dump-line fahrzeug 2 halt 0 14/22,14/21 1 2 3 - - -
# Train B, out of the tunnel on its way back with three wagons, at zoom 1 near the tunnel mouth; then
# handed to the first rival, as the rivals' purchases will, and drawn in that rival's colour.
wait 30
view zoom 1 rotation 0 scroll 4 6
wait 20
screenshot zug_spieler_zoom1.png
besitzer 1 1
wait 20
screenshot zug_gegner_zoom1.png
view zoom 2 rotation 0 scroll 4 6
wait 1
screenshot zug_gegner_zoom2.png
close
wait 10
expect-exit 0

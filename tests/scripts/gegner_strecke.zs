# A rival's line continued through "Weiterspielen" (the game gegner_strecke.lab wrote): rival 1's two
# routes over the lowland, route 0 over a levelled hill and bridged across the river from ramp to
# ramp, route 1 bridged over a road and over company 2's rail. Screenshots at zoom 1 and 2; the info
# tool on a field of the rival's rail names the rival.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
view zoom 1 rotation 0 scroll 5.5 8.5
wait 20
screenshot gegner_fluss_zoom1.png
view zoom 2 rotation 0 scroll 5.5 3.5
wait 20
screenshot gegner_fluss_zoom2.png
view zoom 1 rotation 0 scroll 2 5
wait 20
screenshot gegner_huegel_zoom1.png
view zoom 1 rotation 0 scroll 4.5 20
wait 20
screenshot gegner_kreuzungen_zoom1.png
view zoom 2 rotation 0 scroll 5 17
wait 20
screenshot gegner_kreuzungen_zoom2.png
# The info tool on route 1 between the bridges, field (44, 32): a rail field of rival 1.
click 145 88
wait 50
click 430 325
wait 10
expect-dump-line panel info 23 44 32 - -
screenshot gegner_info.png

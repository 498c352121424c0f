# Monorail and superconductor trains with loaded wagons (the saved game written by zug_einschienen.lab,
# January 2011): a two-section monorail car (model 16) bought on A and a floating superconductor train
# (model 18) on C, each loading plastic, wood and sheet steel in slots 0..2 from the works beside its
# terminal for the far end. Views centred on each train on its way out at zoom 1, 2 and 4 in the four
# rotations, the monorail again in the bend; the dumps show both with their loaded wagons, the money
# after the purchases and loading, and the wood the monorail delivered at B made into a picture frame.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
kaufen zug 10 30 16
kaufen zug 10 40 18
fahrplan 2 10 30 laden 1,0,4 44 45
fahrplan 1 10 40 laden 1,0,4 39 55
wait 3000
dump zug_einschienen.txt
# 2,000,000 less the two trains (89,300 and 157,700) and each train's load: plastic 450, wood 820 and
# sheet steel 540.
expect-dump-line geld 0 1749380
expect-dump-line fahrzeug 2 waggon 0 menge=1 produkt=1 feld_x=24 feld_y=30 schritt=20 bild_x=23 bild_y=30 richtung_neu=40 richtung=40 richtung_alt=40 alt_x=23 alt_y=30
expect-dump-line fahrzeug 2 waggon 1 menge=1 feld_x=23 feld_y=30 schritt=4 bild_x=23 bild_y=30 richtung_neu=40 richtung=40 richtung_alt=40 alt_x=22 alt_y=30 auftrag=1
expect-dump-line fahrzeug 2 waggon 2 menge=1 produkt=4 feld_x=23 feld_y=30 schritt=20 bild_x=22 bild_y=30 richtung_neu=40 richtung=40 richtung_alt=40 alt_x=22 alt_y=30 auftrag=2
expect-dump-line fahrzeug 1 waggon 0 menge=1 produkt=1 feld_x=25 feld_y=44 schritt=14 bild_x=25 bild_y=44 richtung_neu=65 richtung=65 richtung_alt=65 alt_x=25 alt_y=43

# the monorail train on its way east, three loaded wagons behind it.
view zoom 1 rotation 0 centre 2
wait 20
screenshot zug_einschiene_zoom1_drehung0.png
view zoom 1 rotation 1 centre 2
wait 20
screenshot zug_einschiene_zoom1_drehung1.png
view zoom 1 rotation 2 centre 2
wait 20
screenshot zug_einschiene_zoom1_drehung2.png
view zoom 1 rotation 3 centre 2
wait 20
screenshot zug_einschiene_zoom1_drehung3.png
view zoom 2 rotation 0 centre 2
wait 20
screenshot zug_einschiene_zoom2_drehung0.png
view zoom 2 rotation 1 centre 2
wait 20
screenshot zug_einschiene_zoom2_drehung1.png
view zoom 2 rotation 2 centre 2
wait 20
screenshot zug_einschiene_zoom2_drehung2.png
view zoom 2 rotation 3 centre 2
wait 20
screenshot zug_einschiene_zoom2_drehung3.png
view zoom 4 rotation 0 centre 2
wait 20
screenshot zug_einschiene_zoom4_drehung0.png
view zoom 4 rotation 1 centre 2
wait 20
screenshot zug_einschiene_zoom4_drehung1.png
view zoom 4 rotation 2 centre 2
wait 20
screenshot zug_einschiene_zoom4_drehung2.png
view zoom 4 rotation 3 centre 2
wait 20
screenshot zug_einschiene_zoom4_drehung3.png
# the superconductor train on its way east, three loaded wagons behind it.
view zoom 1 rotation 0 centre 1
wait 20
screenshot zug_supraleiter_zoom1_drehung0.png
view zoom 1 rotation 1 centre 1
wait 20
screenshot zug_supraleiter_zoom1_drehung1.png
view zoom 1 rotation 2 centre 1
wait 20
screenshot zug_supraleiter_zoom1_drehung2.png
view zoom 1 rotation 3 centre 1
wait 20
screenshot zug_supraleiter_zoom1_drehung3.png
view zoom 2 rotation 0 centre 1
wait 20
screenshot zug_supraleiter_zoom2_drehung0.png
view zoom 2 rotation 1 centre 1
wait 20
screenshot zug_supraleiter_zoom2_drehung1.png
view zoom 2 rotation 2 centre 1
wait 20
screenshot zug_supraleiter_zoom2_drehung2.png
view zoom 2 rotation 3 centre 1
wait 20
screenshot zug_supraleiter_zoom2_drehung3.png
view zoom 4 rotation 0 centre 1
wait 20
screenshot zug_supraleiter_zoom4_drehung0.png
view zoom 4 rotation 1 centre 1
wait 20
screenshot zug_supraleiter_zoom4_drehung1.png
view zoom 4 rotation 2 centre 1
wait 20
screenshot zug_supraleiter_zoom4_drehung2.png
view zoom 4 rotation 3 centre 1
wait 20
screenshot zug_supraleiter_zoom4_drehung3.png
# the monorail in the bend south, at zoom 1 and 2.
wait 300
view zoom 1 rotation 0 centre 2
wait 20
screenshot zug_einschiene_kurve_zoom1.png
view zoom 1 rotation 2 centre 2
wait 20
screenshot zug_einschiene_kurve_zoom1_drehung2.png
view zoom 2 rotation 0 centre 2
wait 20
screenshot zug_einschiene_kurve_zoom2.png
# at B the monorail unloads: the wood goes to the factory beside it, which makes one frame.
wait 4000
dump zug_einschienen_lieferung.txt
expect-dump-line gebaeude 8 ware produkt 27 bestand 27:1/1
close
wait 10
expect-exit 0

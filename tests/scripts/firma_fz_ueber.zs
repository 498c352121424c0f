# The vehicle overview from the company page in the game firma_fz_ueber.lab wrote, once the newest train
# belongs to rival 1: two trucks side by side with their stops and load symbols, the arrows at both
# ends doing nothing, the tabs of trains (the rival's left out), aircraft and ships; the left truck's
# timetable opened from the overview and scrapped there, the overview coming back with the other truck
# moved into its place; then the map button closing it and centring the map on the vehicle: scroll ((x - y) / 2, (x + y - 40) / 2).
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
besitzer 6 1
click 49 88
wait 20
click 81 253
wait 50
expect-dump-line window FS_FZ_UEBER overlay 0 0 640 480 visible active
expect-dump-line fz_ueber reiter 0 erster 0 anzahl 2 1 1 1
expect-dump-line fz_ueber spalte 0 nummer 1 modell 3 halt0 "Nordhof"
expect-dump-line fz_ueber spalte 1 nummer 5 modell 7 halt0 "Nordhof"
screenshot firma_fz_ueber.png
# Both arrows at their ends: two trucks are already the last two.
click 80 265
wait 600
click 28 265
wait 20
expect-dump-line fz_ueber reiter 0 erster 0 anzahl 2 1 1 1
# The tabs: trains (only the player's), aircraft, ships.
click 50 103
wait 20
expect-dump-line fz_ueber reiter 1 erster 0 anzahl 2 1 1 1
expect-dump-line fz_ueber spalte 0 nummer 2 modell 11 halt0 "Bahnhof"
screenshot firma_fz_ueber_zug.png
click 50 120
wait 20
expect-dump-line fz_ueber spalte 0 nummer 4 modell 22 halt0 ""
click 50 137
wait 20
expect-dump-line fz_ueber reiter 3 erster 0 anzahl 2 1 1 1
expect-dump-line fz_ueber spalte 0 nummer 3 modell 19 halt0 ""
screenshot firma_fz_ueber_schiff.png
# The trucks again; the left one's timetable hides the overview; scrapping the truck brings it back.
click 50 86
wait 20
click 218 454
wait 50
expect-dump-line window FS_FZ_UEBER overlay 0 0 640 480 hidden
click 84 459
wait 50
expect-dump-line window FS_FZ_UEBER overlay 0 0 640 480 visible active
expect-dump-line fz_ueber reiter 0 erster 0 anzahl 1 1 1 1
expect-dump-line fz_ueber spalte 0 nummer 5 modell 7 halt0 "Nordhof"
screenshot firma_fz_ueber_verschrottet.png
# The map button of the left column closes the overview and centres the map on the truck at (16, 21).
click 294 454
wait 50
expect-dump-line ansicht feld 16 21
expect-dump-line ansicht scroll -2 -1
expect-dump-line fenster_offen 0
screenshot firma_fz_ueber_karte.png
close
wait 10
expect-exit 0

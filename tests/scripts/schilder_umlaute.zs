# The plates of names with capital umlauts, in the mission "Erste Schritte" at 1024 x 768: the dots of
# the font's capitals lie above the plate's own rows, so the plate of such a name reaches above them.
# The furniture store's "MÖBELHAUS", then its station renamed "Übersee Öl", at zoom 1, 2 and 4: each
# dot in the text colour with the plate's top edge above it and the plate between the two dots.
screen 1024x768
wait 100
click 752 363
wait 50
expect-dump-line popup select_mission level 0 Erste Schritte
key Enter
wait 50
key Enter
wait 50
key Enter
wait 500
expect-dump-line spielart 4
expect-no-box
view zoom 1 rotation 0 centre 105 97
wait 100
expect-pixel 563 330 10
expect-pixel 563 329 147
expect-pixel 565 330 143
screenshot moebelhaus_zoom1.png
# The station in front of the store, renamed from the info area's rename row.
click 145 88
wait 50
view zoom 1 rotation 0 centre 107 98
wait 600
click 593 384
wait 10
click 80 152
wait 20
expect-dump-line popup name laenge 14 text Anselburg Sued_
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Übersee Öl
key Enter
wait 50
expect-dump-line gebaeude 6 code 0 besitzer 0 bei 107 98 name "Übersee Öl"
click 145 120
wait 50
view zoom 1 rotation 0 centre 105 97
wait 100
expect-pixel 563 330 10
expect-pixel 592 378 10
expect-pixel 592 377 147
expect-pixel 594 378 143
expect-pixel 648 378 10
expect-pixel 648 377 147
expect-pixel 650 378 143
screenshot schilder_zoom1.png
view zoom 2 rotation 0 centre 105 97
wait 100
expect-pixel 563 354 10
expect-pixel 563 353 147
expect-pixel 565 354 143
expect-pixel 576 378 10
expect-pixel 576 377 147
expect-pixel 578 378 143
expect-pixel 632 378 10
expect-pixel 632 377 147
expect-pixel 634 378 143
screenshot schilder_zoom2.png
view zoom 4 rotation 0 centre 105 97
wait 100
expect-pixel 563 358 10
expect-pixel 563 357 147
expect-pixel 565 358 143
expect-pixel 568 370 10
expect-pixel 568 369 147
expect-pixel 570 370 143
expect-pixel 624 370 10
expect-pixel 624 369 147
expect-pixel 626 370 143
screenshot schilder_zoom4.png
view zoom 1 rotation 2 centre 105 97
wait 100
screenshot schilder_zoom1_drehung2.png
close
wait 10
expect-exit 0

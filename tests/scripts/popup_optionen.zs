# The options pop-up at 640 x 480 from the panel's sound page: every row clicked works on the copy
# only, and cancel changes nothing; then city cars, seasons and the fastest scroll speed with OK.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line optionen 1 1 1 1 1 1 1 scroll 1
click 81 56
wait 20
expect-dump-line panel popup 27 visible
expect-dump-line fenster_offen 1
expect-dump-line dialog_offen 0
click 412 121
wait 20
click 412 145
wait 20
click 412 169
wait 20
click 412 193
wait 20
click 412 217
wait 20
click 412 241
wait 20
click 412 265
wait 20
click 412 313
wait 20
expect-dump-line popup optionen kopie 0 0 0 0 0 0 0 scroll 2
# Below the last row and left of the marks nothing counts.
click 412 356
wait 20
click 277 145
wait 20
expect-dump-line popup optionen kopie 0 0 0 0 0 0 0 scroll 2
expect-dump-line optionen 1 1 1 1 1 1 1 scroll 1
screenshot popup_optionen_aus.png
click 340 400
wait 20
expect-dump-line optionen 1 1 1 1 1 1 1 scroll 1
expect-dump-line panel seite 14
click 81 56
wait 20
click 412 193
wait 20
click 412 241
wait 20
click 412 337
wait 20
expect-dump-line popup optionen kopie 1 1 1 0 1 0 1 scroll 4
screenshot popup_optionen.png
click 468 400
wait 50
expect-dump-line optionen 1 1 1 0 1 0 1 scroll 4
expect-dump-line panel seite 14
screenshot popup_optionen_ok.png
close
wait 10
expect-exit 0

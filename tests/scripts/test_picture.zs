# The test picture comes up, clicks leave their marks, and a close request ends the program cleanly.
wait 100
expect-dump-line window TestPictureWindow overlay 0 0 640 480 visible active
expect-no-box

# Frame, corner squares and colour bars of the test picture.
expect-pixel 0 0 255
expect-pixel 639 479 255
expect-pixel 10 10 28
expect-pixel 628 10 195
expect-pixel 10 468 234
expect-pixel 628 468 141
expect-pixel 100 200 10
expect-pixel 140 200 28
expect-pixel 300 200 238
expect-pixel 500 300 12

# A left click marks red, a right click blue; the picture around the marks stays.
click 300 250
click 360 250 right
wait 50
expect-pixel 300 250 28
expect-pixel 302 252 28
expect-pixel 303 250 238
expect-pixel 360 250 234
screenshot clicked.png
dump state.txt

close
wait 10
expect-exit 0

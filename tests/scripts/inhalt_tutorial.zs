# "Tutorial" from the start menu at 640 x 480 on the generated slides: the first view (slide 2 over slide
# 1), then every halting slide in turn by key, each a screenshot; any key on the last slide closes the
# show. A second show ended by Escape midway, a third clicked through to its end: each time the start
# menu again.
screen 640x480
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 399
wait 100
expect-no-box
expect-dump-line tutorial folie 2
screenshot tutorial_02.png
type w
wait 20
expect-dump-line tutorial folie 3
screenshot tutorial_03.png
type w
wait 20
expect-dump-line tutorial folie 4
screenshot tutorial_04.png
type w
wait 20
expect-dump-line tutorial folie 5
screenshot tutorial_05.png
type w
wait 20
expect-dump-line tutorial folie 6
screenshot tutorial_06.png
type w
wait 20
expect-dump-line tutorial folie 7
screenshot tutorial_07.png
type w
wait 20
expect-dump-line tutorial folie 8
screenshot tutorial_08.png
type w
wait 20
expect-dump-line tutorial folie 9
screenshot tutorial_09.png
type w
wait 20
expect-dump-line tutorial folie 10
screenshot tutorial_10.png
type w
wait 20
expect-dump-line tutorial folie 11
screenshot tutorial_11.png
type w
wait 20
expect-dump-line tutorial folie 12
screenshot tutorial_12.png
type w
wait 20
expect-dump-line tutorial folie 13
screenshot tutorial_13.png
type w
wait 20
expect-dump-line tutorial folie 14
screenshot tutorial_14.png
type w
wait 20
expect-dump-line tutorial folie 15
screenshot tutorial_15.png
type w
wait 20
expect-dump-line tutorial folie 16
screenshot tutorial_16.png
type w
wait 20
expect-dump-line tutorial folie 17
screenshot tutorial_17.png
type w
wait 20
expect-dump-line tutorial folie 19
screenshot tutorial_19.png
type w
wait 20
expect-dump-line tutorial folie 21
screenshot tutorial_21.png
type w
wait 20
expect-dump-line tutorial folie 23
screenshot tutorial_23.png
type w
wait 20
expect-dump-line tutorial folie 25
screenshot tutorial_25.png
type w
wait 20
expect-dump-line tutorial folie 26
screenshot tutorial_26.png
type w
wait 20
expect-dump-line tutorial folie 28
screenshot tutorial_28.png
type w
wait 20
expect-dump-line tutorial folie 29
screenshot tutorial_29.png
type w
wait 20
expect-dump-line tutorial folie 30
screenshot tutorial_30.png
type w
wait 20
expect-dump-line tutorial folie 31
screenshot tutorial_31.png
type w
wait 20
expect-dump-line tutorial folie 32
screenshot tutorial_32.png
type w
wait 20
expect-dump-line tutorial folie 33
screenshot tutorial_33.png
type w
wait 20
expect-dump-line tutorial folie 35
screenshot tutorial_35.png
type w
wait 20
expect-dump-line tutorial folie 37
screenshot tutorial_37.png
type w
wait 20
expect-dump-line tutorial folie 39
screenshot tutorial_39.png
type w
wait 20
expect-dump-line tutorial folie 41
screenshot tutorial_41.png
type w
wait 20
expect-dump-line tutorial folie 42
screenshot tutorial_42.png
type w
wait 20
expect-dump-line tutorial folie 44
screenshot tutorial_44.png
type w
wait 20
expect-dump-line tutorial folie 45
screenshot tutorial_45.png
type w
wait 20
expect-dump-line tutorial folie 46
screenshot tutorial_46.png
type w
wait 20
expect-dump-line tutorial folie 48
screenshot tutorial_48.png
type w
wait 20
expect-dump-line tutorial folie 50
screenshot tutorial_50.png
type w
wait 20
expect-dump-line tutorial folie 52
screenshot tutorial_52.png
type w
wait 20
expect-dump-line tutorial folie 54
screenshot tutorial_54.png
type w
wait 20
expect-dump-line tutorial folie 56
screenshot tutorial_56.png
type w
wait 20
expect-dump-line tutorial folie 57
screenshot tutorial_57.png
type w
wait 20
expect-dump-line tutorial folie 59
screenshot tutorial_59.png
type w
wait 20
expect-dump-line tutorial folie 61
screenshot tutorial_61.png
type w
wait 20
expect-dump-line tutorial folie 62
screenshot tutorial_62.png
type w
wait 20
expect-dump-line tutorial folie 64
screenshot tutorial_64.png
type w
wait 20
expect-dump-line tutorial folie 66
screenshot tutorial_66.png
type w
wait 20
expect-dump-line tutorial folie 67
screenshot tutorial_67.png
type w
wait 20
expect-dump-line tutorial folie 68
screenshot tutorial_68.png
type w
wait 20
expect-dump-line tutorial folie 70
screenshot tutorial_70.png
type w
wait 20
expect-dump-line tutorial folie 72
screenshot tutorial_72.png
type w
wait 20
expect-dump-line tutorial folie 73
screenshot tutorial_73.png
# Keys without a character leave the last slide standing; a character ends the show.
key F5
wait 20
expect-dump-line tutorial folie 73
type w
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active

# Escape midway.
click 560 399
wait 100
type w
type w
wait 20
expect-dump-line tutorial folie 4
key Escape
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
screenshot tutorial_escape.png

# Clicking through, alternately at two places (one place twice would be a double click): the click on
# the last slide ends the show.
click 560 399
wait 100
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
click 100 100
wait 20
click 500 400
wait 20
expect-dump-line tutorial folie 73
click 100 100
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
expect-no-box
close
wait 10
expect-exit 0

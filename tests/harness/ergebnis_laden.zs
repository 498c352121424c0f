# The harness's "laden" refuses while the won pop-up holds the keys, as the player's keys do nothing
# then (through the pop-up, saving and loading ran the level's result twice). The command fails with
# its reason; the test passes on that reason.
screen 640x480
wait 100
click 560 219
wait 50
click 486 326
wait 50
key Enter
wait 50
key Enter
wait 100
key Enter
wait 100
expect-dump-line popup mission_won zeile Hervorragend!
laden 0

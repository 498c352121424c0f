# A close request while the high-score list is open ends the program cleanly.
wait 100
click 560 354
wait 50
expect-dump-line window FS_BESTENLISTE overlay 0 0 640 480 visible active
close
wait 10
expect-exit 0

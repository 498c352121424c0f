# The game comes up: three seconds of logo, then the start menu; a close request ends the program cleanly.
wait 1
expect-dump-line clock 3001
expect-dump-line window FS_START overlay 0 0 640 480 visible active
expect-no-box
screenshot menu.png
dump state.txt

close
wait 10
expect-exit 0

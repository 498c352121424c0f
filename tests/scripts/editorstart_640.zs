# The editor's start options at 640 x 480: the start menu's "Editor" opens them; cancel returns to
# the start menu; OK at once starts the editor in autumn with events on, the first name list and
# 100,000. (editorstart_1024 chooses the other options.)
screen 640x480
wait 100
click 560 309
wait 50
expect-dump-line window FS_EDITORSTART overlay 0 0 640 480 visible active
expect-dump-line editorstart landschaft_wahl 0
expect-dump-line editorstart kapital_wahl 0
expect-pixel 23 95 28
expect-pixel 23 167 224
screenshot editorstart_640.png
click 258 442
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 309
wait 50
click 386 442
wait 100
expect-dump-line spielart 1
expect-dump-line landschaftstyp 3
expect-dump-line geld 0 100000
expect-dump-line ereignis_aktiv -1
expect-dump-line gen_namen 0
expect-dump-line jahr 1960
expect-dump-line monat 0
expect-dump-line statistik kredit 0
expect-dump-line panel seite 20
screenshot editorstart_640_herbst.png
close
wait 10
expect-exit 0

# The editor's start options at 1024 x 768: the start menu's "Editor" opens them; cancel returns to
# the start menu; then the south, 300.000,-, events off and list 4 chosen (their images by pixel),
# Enter doing nothing, OK starting the editor in the south set.
screen 1024x768
wait 100
click 752 453
wait 50
expect-dump-line window FS_EDITORSTART overlay 0 0 1024 768 visible active
expect-dump-line editorstart landschaft_wahl 0
expect-dump-line editorstart kapital_wahl 0
expect-pixel 215 239 28
expect-pixel 215 311 224
screenshot editorstart_1024.png
click 450 586
wait 50
expect-dump-line window FS_START overlay 0 0 1024 768 visible active
click 752 453
wait 50
click 258 308
click 386 464
click 514 440
click 642 488
wait 20
expect-dump-line editorstart landschaft_wahl 3
expect-dump-line editorstart kapital_wahl 2
expect-dump-line editorstart ereignisse_aus 1
expect-dump-line editorstart namen_wahl 3
expect-pixel 215 239 224
expect-pixel 215 311 28
expect-pixel 343 467 28
expect-pixel 471 419 224
expect-pixel 471 443 28
expect-pixel 599 491 28
screenshot editorstart_1024_gewaehlt.png
key Enter
wait 20
expect-dump-line window FS_EDITORSTART overlay 0 0 1024 768 visible active
click 578 586
wait 100
expect-dump-line spielart 1
expect-dump-line landschaftstyp 4
expect-dump-line geld 0 300000
expect-dump-line ereignis_aktiv -2
expect-dump-line gen_namen 3
expect-dump-line jahr 1960
expect-dump-line monat 0
expect-dump-line statistik kredit 0
expect-dump-line panel seite 20
screenshot editorstart_1024_sueden.png
close
wait 10
expect-exit 0

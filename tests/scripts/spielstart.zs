# The main menu's "Neues Spiel" opens the setup page; presets and option fields move the marks; cancel
# writes nothing; OK writes the settings and starts the free game: the map view with the company name
# pop-up over it.
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 129
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 640 480 visible active
expect-no-box
screenshot spielstart_normal.png
# A mark's red tick shows 7 pixels right and 10 down from its field's corner; an empty box is paper.
# Preset 1 (Normal); the mountains column marked from its middle field down.
expect-pixel 535 298 28
expect-pixel 535 274 224
expect-pixel 279 142 28
expect-pixel 279 118 224

# Cancel writes nothing.
click 560 296
wait 20
click 258 442
wait 50
expect-dump-line geld 0 300000
expect-dump-line ereignis_aktiv -1
expect-dump-line window FS_START overlay 0 0 640 480 visible active
expect-no-box

click 560 129
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 640 480 visible active
# Preset 0 (Leicht): everything at its most, 500,000 and no events.
click 560 272
wait 20
expect-pixel 535 274 28
expect-pixel 535 298 224
expect-pixel 151 370 28
expect-pixel 151 346 224
expect-pixel 279 190 28
expect-pixel 279 166 224
expect-pixel 279 298 28
expect-pixel 279 274 224
# The repainted page keeps its buttons.
expect-pixel 386 423 210
screenshot spielstart_leicht.png

# A forest choice marks its whole column and makes the preset the own choice; the landscape set
# leaves the preset alone.
click 440 92
wait 20
expect-pixel 407 94 28
expect-pixel 407 190 28
expect-pixel 535 346 28
expect-pixel 535 274 224
click 50 164
wait 20
expect-pixel 23 166 28
expect-pixel 23 118 224
expect-pixel 535 346 28
screenshot spielstart_eigene_wahl.png

# OK: the settings in the game state, the start capital as the player's money, the name asked for.
click 386 442
wait 50
expect-dump-line landschaftstyp 4
expect-dump-line gen_berge 4
expect-dump-line gen_hoehe 0
expect-dump-line gen_wald 0
expect-dump-line gen_staedte 4
expect-dump-line gen_industrie 4
expect-dump-line ereignis_aktiv -2
expect-dump-line geld 0 500000
expect-dump-line spielart 2
expect-dump-line window SPIEL_FELD overlay 162 0 640 480 visible
# The company name is asked first.
expect-dump-line panel popup 21 visible
expect-no-box
close
wait 10
expect-exit 0


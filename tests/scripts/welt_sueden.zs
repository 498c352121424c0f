# A free game in the south set with the most and the highest mountains, 1024 x 768 (the setup page at
# (192, 144)): ridges up to height 14 with rock and snow above the green, forest on the land; the map
# line of the dump holds the heights' hash and the counts.
screen 1024x768
wait 100
click 752 273
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 1024 768 visible active
# South, mountain height "sehr hoch", mountains "sehr viel".
click 248 308
click 376 236
click 504 332
key Enter
wait 50
key Enter
wait 50
expect-dump-line landschaftstyp 4
expect-dump-line gen_berge 4
expect-dump-line gen_hoehe 4
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 1024 768 visible active
key Enter
wait 50
key Enter
wait 50
expect-dump-line window SPIEL_FELD overlay 162 0 1024 768 visible
expect-no-box
expect-dump-line karte hoehen dd6cfa26 land 51466 wald 16065 staedte 31 gebaeude 48
view zoom 1 rotation 0 scroll 30 60
screenshot welt_sueden_zoom1.png
view zoom 2 rotation 0 scroll 20 60
screenshot welt_sueden_zoom2.png
view zoom 4 rotation 0 scroll 0 40
screenshot welt_sueden_zoom4.png
view zoom 16 rotation 0
expect-dump-line ansicht zoom 16
screenshot welt_sueden_uebersicht.png

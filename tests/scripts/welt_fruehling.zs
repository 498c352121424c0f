# A free game in spring at the default settings, 640 x 480: the setup page's OK runs the world
# generator with its progress page. The world is mostly land with lakes and coasts, forest and cities
# on it; industries wait for the site rules. The overview is the object-layer part's to
# draw (black until then), so the world shows at zoom 1 and 2.
screen 640x480
wait 100
click 560 129
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 640 480 visible active
key Enter
wait 50
key Enter
wait 50
expect-dump-line landschaftstyp 1
expect-dump-line gen_berge 2
expect-dump-line gen_hoehe 2
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
key Enter
wait 50
key Enter
wait 50
expect-dump-line window SPIEL_FELD overlay 162 0 640 480 visible
expect-no-box
expect-dump-line karte hoehen 10c0a889 land 47324 wald 15626 staedte 31 gebaeude 52
expect-dump-line stadt anzahl 31
expect-dump-line stadt 1 name "Bremhang" bei 207 125 einw 4184 attr 1721 warte 12 groesse 3
# The view starts at the map's west corner: the sea, then the coast.
screenshot welt_fruehling_start.png
view zoom 1 rotation 0 scroll 30 60
screenshot welt_fruehling_zoom1.png
view zoom 2 rotation 0 scroll 40 100
screenshot welt_fruehling_zoom2.png
view zoom 16 rotation 0
expect-dump-line ansicht zoom 16
screenshot welt_fruehling_uebersicht.png

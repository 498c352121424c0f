# The panel's keys at 800 x 600 in a free game: the page keys, the pause with its row and the keys it
# refuses, a bookmark stored, the overview by key 4 and back to the bookmark at 1:1 by F1, the panel
# moved to the right and back by M, the layer keys with the layer page open.
screen 800x600
wait 100
click 640 189
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line panel seite 14
# Page keys: buildings, ways, demolish, raise and lower, pointer, info, sound, load and save, balance.
key G
wait 10
expect-dump-line panel seite 11
expect-dump-line panel werkzeug 11
# Nothing is armed, so the building shop opens; its cancel returns to the map.
expect-dump-line window FS_GEBAUDE_KAUF overlay 0 0 800 600 visible active
click 282 504
wait 50
key W
wait 10
expect-dump-line panel seite 12
expect-dump-line panel zeile 1 40273 1 Schienen
key R
wait 10
expect-dump-line panel seite 13
expect-dump-line panel werkzeug 1
expect-dump-line panel zeile 0 40279 1 Abreissen
key H
wait 10
expect-dump-line panel werkzeug 0
expect-dump-line panel zeile 1 40280 1 Heben / Senken
key A
wait 10
expect-dump-line panel seite 14
expect-dump-line panel werkzeug 99
key I
wait 10
expect-dump-line panel seite 9
expect-dump-line panel werkzeug 20
# O, L and S open their pop-ups, which take the keys until they close: Enter on the options, cancel
# on the load and save lists.
key O
wait 10
expect-dump-line panel seite 2
expect-dump-line panel popup 27 visible
key Enter
wait 10
expect-dump-line panel seite 14
key L
wait 10
expect-dump-line panel seite 1
expect-dump-line panel zeile 0 40394 1 Laden
expect-dump-line panel popup 8 visible
click 400 450
wait 10
key S
wait 10
expect-dump-line panel zeile 0 40394 0 Laden
expect-dump-line panel zeile 1 40239 1 Speichern
expect-dump-line panel popup 9 visible
click 400 450
wait 10
key B
wait 10
expect-dump-line panel seite 7
# The balance sheet holds the keys until Enter closes it.
expect-dump-line panel popup 12 visible
key Enter
wait 10
# The company page's overview keys release the row again once the overview is asked for.
key Z
wait 10
expect-dump-line panel seite 6
expect-dump-line panel zeile 4 40386 0 Fahrzeuge
screenshot tasten_firma.png
# The vehicle overview came up; Enter closes it, and a click on the panel's empty foot takes the keys.
expect-dump-line window FS_FZ_UEBER overlay 0 0 800 600 visible active
key Enter
wait 10
click 81 560
wait 10

# Shift+F1 stores the view's corner; 4 shows the overview on the zoom page, where I and G do nothing;
# F1 jumps back at 1:1 and shows "1:1-Ansicht" pressed.
key F1 shift
wait 10
expect-dump-line panel lesezeichen 128 128 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1
key 4
wait 10
expect-dump-line ansicht zoom 16
expect-dump-line panel seite 10
expect-dump-line panel zeile 3 40268 1 1:16-?bersicht
screenshot tasten_uebersicht.png
key I
wait 10
key G
wait 10
expect-dump-line panel seite 10
key F1 shift
wait 10
expect-dump-line panel lesezeichen 128 128 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1
key F1
wait 10
expect-dump-line ansicht zoom 1
expect-dump-line panel zeile 0 40265 1 1:1-Ansicht
expect-dump-line panel zeile 3 40268 0 1:16-?bersicht
screenshot tasten_lesezeichen.png
key 2
wait 10
expect-dump-line panel zeile 1 40266 1 1:2-Ansicht
expect-dump-line ansicht zoom 1

# P pauses with the Pause row pressed; then G, W, R, H and A do nothing; P again goes on.
key P
wait 10
expect-dump-line pause 1
expect-dump-line panel seite 0
expect-dump-line panel zeile 5 40366 1 Pause
screenshot tasten_pause.png
key G
wait 10
key W
wait 10
key R
wait 10
key H
wait 10
key A
wait 10
expect-dump-line panel seite 0
key P
wait 10
expect-dump-line pause 0
expect-dump-line panel zeile 5 40366 0 Pause

# M moves the panel to the right, the view to the left; M again restores the first layout.
key M
wait 10
expect-dump-line panel seite_links 0
expect-dump-line window HAUPTDIALOG overlay 638 0 800 600 visible active
screenshot tasten_rechts.png
key M
wait 10
expect-dump-line panel seite_links 1
expect-dump-line window HAUPTDIALOG overlay 0 0 162 600 visible active

# The layer page open: key 6 takes the trees away and releases their row; the row clicked brings them
# back pressed; key 0 switches the production plates with its row.
click 113 56
wait 20
expect-dump-line panel seite 3
key 6
wait 10
expect-dump-line ansicht baeume 0
expect-dump-line panel zeile 1 40246 0 B?ume
screenshot tasten_ebenen.png
click 80 172
wait 10
expect-dump-line ansicht baeume 1
expect-dump-line panel zeile 1 40246 1 B?ume
key 0
wait 10
expect-dump-line ansicht produktion 0
expect-dump-line panel zeile 5 40250 0 Produktion
expect-no-box
close
wait 10
expect-exit 0

# The rival-line news in the running game: a free game from the start menu with the three rivals of
# the rival choice, where Dr. Ivo Santel (slot 2) finishes a line in the first half year. "Hinfahren"
# centres the view on the line's factory; after the rival was taken over, the news button brings the
# news again and "Hinfahren" only closes it, the view staying where it is.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
click 420 80
click 420 160
click 420 240
wait 20
key Enter
wait 50
key Enter
wait 50
expect-dump-line spielart 2
wait 360000
expect-dump-line panel letzte_news -1 -1 -1 -1 2
expect-dump-line window POPUP_NEUE_GEGNER_LINIE overlay 211 105 593 377 visible active
expect-dump-line gegnerlinie 2 0 laden 188 161 22 produkt 18 fabrik 202 148 17 terminals 194,153,1 197,153,3 195,149,0 zug 1 besitzer 3
screenshot firma_gegnerlinie.png
# Hinfahren
click 300 345
wait 50
expect-dump-line fenster_offen 0
expect-dump-line ansicht feld 202 148
expect-dump-line ansicht scroll 27 155
screenshot firma_gegnerlinie_hin.png
uebernahme 2
wait 20
view zoom 1 rotation 0 scroll 9.5 10.5
wait 20
# The news page's "Gegnernews": the news of the rival's line, which no longer exists.
click 113 88
wait 20
click 81 233
wait 50
expect-dump-line window POPUP_NEUE_GEGNER_LINIE overlay 211 105 593 377 visible active
screenshot firma_gegnerlinie_uebernommen.png
click 300 345
wait 50
expect-dump-line fenster_offen 0
expect-dump-line ansicht scroll 9.5 10.5
expect-no-box
close
wait 10
expect-exit 0

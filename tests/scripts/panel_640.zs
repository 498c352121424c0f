# The control panel at 640 x 480: from the start menu ("Neues Spiel", OK, the rival choice) to the
# view with the panel on page 14 and both lines; then each game category 0..14 clicked in turn, its
# bar in the dump and a screenshot; then rows of the way and demolish pages.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line window HAUPTDIALOG overlay 0 0 162 480 visible active
expect-dump-line panel seite 14
expect-dump-line panel werkzeug 99
expect-dump-line panel leiste 0
expect-dump-line panel seite_links 1
screenshot panel_640_start.png
click 17 56
wait 20
expect-dump-line panel seite 0
expect-dump-line panel werkzeug -10
expect-dump-line panel leiste 6
expect-dump-line panel zeile 4 40364 0 Zur?ckziehen
expect-dump-line panel zeile 5 40366 0 Pause
expect-dump-line panel was_danach 255
screenshot panel_640_seite0.png
click 49 56
wait 20
expect-dump-line panel seite 1
expect-dump-line panel werkzeug -5
expect-dump-line panel leiste 2
expect-dump-line panel zeile 0 40394 0 Laden
expect-dump-line panel zeile 1 40239 0 Speichern
screenshot panel_640_seite1.png
click 81 56
wait 20
expect-dump-line panel seite 2
expect-dump-line panel werkzeug -4
expect-dump-line panel leiste 0
screenshot panel_640_seite2.png
# The sound page opened the options pop-up: its cancel returns to the empty game page.
expect-dump-line popup optionen kopie 1 1 1 1 1 1 1 scroll 1
click 340 400
wait 20
expect-dump-line panel seite 14
click 113 56
wait 20
expect-dump-line panel seite 3
expect-dump-line panel werkzeug -3
expect-dump-line panel leiste 6
expect-dump-line panel zeile 0 40245 1 Gitternetz
expect-dump-line panel zeile 5 40250 1 Produktion
screenshot panel_640_seite3.png
click 145 56
wait 20
expect-dump-line panel seite 4
expect-dump-line panel werkzeug -9
expect-dump-line panel leiste 0
screenshot panel_640_seite4.png
# The help page opens the product help; its OK leads back to the empty game page with the pointer.
expect-dump-line produkt_hilfe produkt 8 erster 8
key Enter
wait 20
expect-dump-line panel seite 14
expect-dump-line panel werkzeug 99
click 17 88
wait 20
expect-dump-line panel seite 5
expect-dump-line panel werkzeug -2
expect-dump-line panel leiste 4
expect-dump-line panel zeile 0 40251 1 Nordansicht
expect-dump-line panel zeile 2 40253 0 S?dansicht
screenshot panel_640_seite5.png
click 49 88
wait 20
expect-dump-line panel seite 6
expect-dump-line panel werkzeug -6
expect-dump-line panel leiste 5
expect-dump-line panel zeile 2 40384 0 Kaufh?user
expect-dump-line panel zeile 4 40386 0 Fahrzeuge
screenshot panel_640_seite6.png
click 81 88
wait 20
expect-dump-line panel seite 7
expect-dump-line panel werkzeug -8
expect-dump-line panel leiste 0
screenshot panel_640_seite7.png
# The balance page opens the balance sheet, which holds the cursor until Enter closes it.
expect-dump-line panel popup 12 visible
key Enter
wait 20
expect-dump-line fenster_offen 0
click 113 88
wait 20
expect-dump-line panel seite 8
expect-dump-line panel werkzeug -1
expect-dump-line panel leiste 5
expect-dump-line panel zeile 4 40264 0 Gegnernews
screenshot panel_640_seite8.png
click 145 88
wait 20
expect-dump-line panel seite 9
expect-dump-line panel werkzeug 20
expect-dump-line panel leiste 0
screenshot panel_640_seite9.png
click 17 120
wait 20
expect-dump-line panel seite 10
expect-dump-line panel werkzeug 85
expect-dump-line panel leiste 5
expect-dump-line panel zeile 0 40265 1 1:1-Ansicht
expect-dump-line panel zeile 3 40268 0 1:16-?bersicht
expect-dump-line panel zeile 4 40269 0 Suchen
screenshot panel_640_seite10.png
click 49 120
wait 20
expect-dump-line panel seite 11
expect-dump-line panel werkzeug 11
expect-dump-line panel leiste 0
expect-dump-line window FS_GEBAUDE_KAUF overlay 0 0 640 480 visible active
screenshot panel_640_seite11.png
# With nothing armed the building category opens the building shop; its cancel returns to the map.
click 202 444
wait 50
expect-dump-line bau_typ -1
expect-dump-line panel werkzeug 99
click 81 120
wait 20
expect-dump-line panel seite 12
expect-dump-line panel werkzeug 3
expect-dump-line panel leiste 5
expect-dump-line panel zeile 0 40272 0 Strasse
expect-dump-line panel zeile 1 40273 1 Schienen
expect-dump-line panel zeile 2 40277 0 Br?cke
expect-dump-line panel zeile 3 40276 0 Tunnel
expect-dump-line panel zeile 4 40278 0 Neuer Bahnsteig
screenshot panel_640_seite12.png
click 113 120
wait 20
expect-dump-line panel seite 13
expect-dump-line panel werkzeug 0
expect-dump-line panel leiste 6
expect-dump-line panel zeile 0 40279 0 Abreissen
expect-dump-line panel zeile 1 40280 1 Heben / Senken
expect-dump-line panel zeile 5 40398 0 Heben / Senken (5x5)
screenshot panel_640_seite13.png
click 145 120
wait 20
expect-dump-line panel seite 14
expect-dump-line panel werkzeug 99
expect-dump-line panel leiste 0
screenshot panel_640_seite14.png
# The ways page: the tunnel armed, then the bridge (the tunnel disarmed), then the platform tool.
click 81 120
wait 20
click 81 213
wait 20
expect-dump-line panel zeile 3 40276 1 Tunnel
click 81 193
wait 20
expect-dump-line panel zeile 2 40277 1 Br?cke
expect-dump-line panel zeile 3 40276 0 Tunnel
click 81 233
wait 20
expect-dump-line panel zeile 4 40278 1 Neuer Bahnsteig
expect-dump-line panel werkzeug 28
click 81 153
wait 20
expect-dump-line panel zeile 0 40272 1 Strasse
expect-dump-line panel zeile 1 40273 0 Schienen
expect-dump-line panel zeile 4 40278 0 Neuer Bahnsteig
expect-dump-line panel werkzeug 12
expect-dump-line panel zeile 2 40277 1 Br?cke
screenshot panel_640_wege.png
# The demolish page: the 3 x 3 brush, then demolish.
click 113 120
wait 20
click 81 213
wait 20
expect-dump-line panel pinsel 4
expect-dump-line panel zeile 3 40396 1 Heben / Senken (3x3)
click 81 153
wait 20
expect-dump-line panel werkzeug 1
expect-dump-line panel zeile 0 40279 1 Abreissen
expect-dump-line panel zeile 3 40396 0 Heben / Senken (3x3)
screenshot panel_640_abriss.png
expect-no-box
close
wait 10
expect-exit 0

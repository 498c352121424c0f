# "Szenario" from the start menu on the generated data: one scenario of each group, each through the name
# pop-up, the rival choice (none, one, two, three), a later start decade and the city pre-run into the
# running free game of that year with the chosen rivals; then a level made in the editor, saved to an
# editor slot, is listed on the fifth tab and started the same way.
screen 640x480
wait 100
click 560 174
wait 50
expect-dump-line window POPUP_SELECT_SCENARIO overlay 223 60 581 422 visible active
expect-dump-line popup select_scenario reiter 0 zeile 0 anzahl 2
expect-dump-line popup select_scenario level 0 Inselreich
screenshot szenario_gruppe0.png
key Enter
wait 50
expect-dump-line panel popup 21 visible
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
key Enter
wait 50
expect-dump-line panel popup 0 visible
click 307 230
wait 20
expect-dump-line popup spieljahr wahl 1
key Enter
wait 3000
expect-no-box
expect-dump-line spielart 2
expect-dump-line dialog_offen 0
expect-dump-line jahr 1970
expect-dump-line gegner 0 zustand 0 profil 1 denkpause 4 uebernahme 1989 100 name Marisol Pell
expect-dump-line gegner 1 zustand 0 profil 1 denkpause 4 uebernahme 1986 100 name Marisol Pell
expect-dump-line gegner 2 zustand 0 profil 1 denkpause 4 uebernahme 1985 100 name Marisol Pell
screenshot szenario_gruppe0_laeuft.png
# "Beenden" on the panel's game page: the pre-run, run to its end, has let the cursor out of its pop-up.
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 174
wait 50
click 326 326
wait 600
expect-dump-line popup select_scenario reiter 1 zeile 0 anzahl 2
expect-dump-line popup select_scenario level 0 An der K?ste
screenshot szenario_gruppe1.png
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
click 430 95
wait 20
key Enter
wait 50
click 310 255
wait 20
expect-dump-line popup spieljahr wahl 2
key Enter
wait 3000
expect-no-box
expect-dump-line spielart 2
expect-dump-line dialog_offen 0
expect-dump-line jahr 1980
expect-dump-line gegner 0 zustand 1000 profil 0 denkpause 2 uebernahme 1998 100 name Dr. Kai Morand
expect-dump-line gegner 1 zustand 0 profil 1 denkpause 4 uebernahme 1991 100 name Marisol Pell
screenshot szenario_gruppe1_laeuft.png
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 174
wait 50
click 406 326
wait 600
expect-dump-line popup select_scenario reiter 2 zeile 0 anzahl 2
expect-dump-line popup select_scenario level 0 Hochgebirge
screenshot szenario_gruppe2.png
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
click 430 95
wait 20
click 430 175
wait 20
key Enter
wait 50
click 379 206
wait 20
expect-dump-line popup spieljahr wahl 3
key Enter
wait 3000
expect-no-box
expect-dump-line spielart 2
expect-dump-line dialog_offen 0
expect-dump-line jahr 1990
expect-dump-line gegner 0 zustand 1000 profil 0 denkpause 2 uebernahme 2010 100 name Dr. Kai Morand
expect-dump-line gegner 1 zustand 1000 profil 1 denkpause 4 uebernahme 2002 100 name Marisol Pell
expect-dump-line gegner 2 zustand 0 profil 1 denkpause 4 uebernahme 2000 100 name Marisol Pell
screenshot szenario_gruppe2_laeuft.png
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 174
wait 50
click 486 326
wait 600
expect-dump-line popup select_scenario reiter 3 zeile 0 anzahl 1
expect-dump-line popup select_scenario level 0 Neue M?rkte
screenshot szenario_gruppe3.png
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
click 430 95
wait 20
click 430 175
wait 20
click 430 255
wait 20
key Enter
wait 50
click 379 230
wait 20
expect-dump-line popup spieljahr wahl 4
key Enter
wait 3000
expect-no-box
expect-dump-line spielart 2
expect-dump-line dialog_offen 0
expect-dump-line jahr 2000
expect-dump-line gegner 0 zustand 1000 profil 0 denkpause 2 uebernahme 2011 100 name Dr. Kai Morand
expect-dump-line gegner 1 zustand 1000 profil 1 denkpause 4 uebernahme 2015 100 name Marisol Pell
expect-dump-line gegner 2 zustand 1000 profil 2 denkpause 6 uebernahme 2019 100 name Dr. Ivo Santel
screenshot szenario_gruppe3_laeuft.png
# The editor: a newly generated world saved to editor slot 4 with a typed description, then the editor
# ended.
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
click 560 309
wait 50
click 386 442
wait 100
expect-dump-line spielart 1
click 145 120
wait 20
click 80 172
wait 100
expect-dump-line stadt anzahl 31
click 49 56
wait 20
click 80 172
wait 20
expect-dump-line panel popup 9 visible
click 324 200
wait 20
expect-dump-line popup save slot 4 laenge 4 frage 0
key Backspace
key Backspace
key Backspace
key Backspace
type Eigene Welt
key Enter
wait 500
screenshot szenario_editor.png
click 17 56
wait 20
click 80 152
wait 20
key Enter
wait 100
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# The fifth tab: the editor's slot, started like the others (one rival, the first decade: no pre-run).
click 560 174
wait 50
click 342 350
wait 600
expect-dump-line popup select_scenario reiter 4 zeile 0 anzahl 1
expect-dump-line popup select_scenario level 4 Eigene Welt
screenshot szenario_eigene_welt.png
key Enter
wait 50
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
click 430 175
wait 20
key Enter
wait 50
expect-dump-line popup spieljahr wahl 0
key Enter
wait 500
expect-no-box
expect-dump-line spielart 2
expect-dump-line dialog_offen 0
expect-dump-line jahr 1960
expect-dump-line geld 0 100000
expect-dump-line stadt anzahl 31
expect-dump-line gegner 0 zustand 1000 profil 1 denkpause 4 uebernahme 1973 100 name Marisol Pell
# The view opens on the map's corner: moved to its middle, where the generated land lies.
view zoom 2 rotation 0 scroll 0 108
wait 100
screenshot szenario_eigene_welt_laeuft.png
close
wait 10
expect-exit 0

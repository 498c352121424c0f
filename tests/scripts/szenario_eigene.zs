# The scenario choice from the start menu: the fourth tab lists the data set's scenario of that group
# (OK on an empty tab is the pop-up test's); the fifth tab lists the editor's scenario of slot 2
# (written by szenario_eigene.lab); OK goes on to the name, the rival choice and the start decade, then
# the free game runs.
screen 640x480
wait 100
click 560 174
wait 50
expect-dump-line window POPUP_SELECT_SCENARIO overlay 223 60 581 422 visible active
click 486 326
wait 50
expect-dump-line popup select_scenario reiter 3 zeile 0 anzahl 1
expect-dump-line popup select_scenario level 0 Neue M?rkte
click 342 350
wait 50
expect-dump-line popup select_scenario reiter 4 zeile 0 anzahl 1
expect-dump-line popup select_scenario level 2 Mein Szenario
screenshot szenario_eigene.png
key Enter
wait 50
expect-dump-line panel popup 21 visible
key Enter
wait 50
expect-dump-line window FS_SELECT_GEGNER overlay 0 0 640 480 visible active
key Enter
wait 50
expect-dump-line panel popup 0 visible
key Enter
wait 100
expect-dump-line spielart 2
expect-dump-line dialog_offen 0
expect-no-box
screenshot szenario_laeuft.png

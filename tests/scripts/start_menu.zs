# From start-up at 640 x 480: a title picture for 3000 ms, then the start menu filling the screen.
screen 640x480
wait 100
screenshot-at 1500 logo_640x480.png
screenshot start_menu_640x480.png
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# The page's top-left corner and the first button's light edge at page (480, 23).
expect-pixel 0 0 212
expect-pixel 480 23 210

# Every choice whose screens or map view come later leaves a start menu on screen; the others open
# their page, whose cancel or close leads back to the menu.
# Weiterspielen: no last game yet, the click does nothing.
click 560 39
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# Spiel laden: an empty map with the load list over it; its cancel returns to a new menu.
click 560 84
wait 50
expect-dump-line panel popup 8 visible
expect-dump-line popup load auswahl 0 zeilen 10
click 320 390
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
expect-pixel 480 23 210
# Neues Spiel: the setup page, then its cancel.
click 560 129
wait 50
expect-dump-line window FS_SPIELSTART overlay 0 0 640 480 visible active
click 258 442
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# Neues Szenario and Neue Mission: their choice over an empty map; cancel returns to the menu.
click 560 174
wait 50
expect-dump-line window POPUP_SELECT_SCENARIO overlay 223 60 581 422 visible active
screenshot select_scenario.png
click 318 392
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
click 560 219
wait 50
expect-dump-line window POPUP_SELECT_MISSION overlay 223 60 581 422 visible active
click 318 392
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# Neue Karriere: the difficulty page; cancel returns to the menu.
click 560 264
wait 50
expect-dump-line window FS_KARRIERE overlay 0 0 640 480 visible active
screenshot karriere_640x480.png
click 182 331
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
# "Editor" opens the map with the editor's panel: the panel_editor scripts follow it.
# Bestenliste: the list, then its close button.
click 560 354
wait 50
expect-dump-line window FS_BESTENLISTE overlay 0 0 640 480 visible active
click 518 451
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
expect-pixel 480 23 210
expect-no-box

# Tutorial: the show opens on its first view; Escape brings the menu back.
click 560 399
wait 50
expect-dump-line tutorial folie 2
key Escape
wait 50
expect-dump-line window FS_START overlay 0 0 640 480 visible active
expect-no-box
close
wait 10
expect-exit 0

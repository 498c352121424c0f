# From start-up at 1024 x 768: the title picture and the start menu centred on black.
screen 1024x768
wait 100
screenshot-at 1500 logo_1024x768.png
screenshot start_menu_1024x768.png
expect-dump-line window FS_START overlay 0 0 1024 768 visible active
# The page at (192, 144): black left of and above it, its corner inside, the first button at (672, 167).
expect-pixel 191 144 0
expect-pixel 192 143 0
expect-pixel 192 144 212
expect-pixel 672 167 210
expect-pixel 832 624 0

# Neue Karriere: the difficulty page centred on the tiled screen; cancel returns to the menu.
click 752 408
wait 50
expect-dump-line window FS_KARRIERE overlay 0 0 1024 768 visible active
screenshot karriere_1024x768.png
click 370 475
wait 50
expect-dump-line window FS_START overlay 0 0 1024 768 visible active
expect-no-box

# Beenden
click 752 588
wait 50
expect-exit 0

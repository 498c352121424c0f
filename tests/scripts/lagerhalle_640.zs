# The warehouse page at 640 x 480 on the raw-material map (March 1980): fifteen products unloaded at
# the warehouse's terminal, among them 8, 9, 15 and 16 units and a seven-digit stock; the pointer opens
# the page with three columns of five, each with picture, name, amount and bar; pixel checks of the
# bars' ends; Enter closes it and the keys work again.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
click 430 95
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/rohstoffe.karte
expect-no-box
geld 0 300000
halt 128 122 entladen 0 8
halt 128 122 entladen 1 9
halt 128 122 entladen 2 15
halt 128 122 entladen 3 16
halt 128 122 entladen 4 1234567
halt 128 122 entladen 5 1
halt 128 122 entladen 6 2
halt 128 122 entladen 7 29
halt 128 122 entladen 8 30
halt 128 122 entladen 9 5
halt 128 122 entladen 10 10
halt 128 122 entladen 11 11
halt 128 122 entladen 12 3
halt 128 122 entladen 13 40
halt 128 122 entladen 14 7
expect-dump-line gebaeude 8 ware produkt -1 bestand 0:8/1 1:9/1 2:15/1 3:16/1 4:1234567/1 5:1/1 6:2/1 7:29/1 8:30/1 9:5/1 10:10/1 11:11/1 12:3/1 13:40/1 14:7/1
zeiger 130 120
wait 100
expect-dump-line fenster_offen 1
expect-dump-line lagerhalle gebaeude 8 produkte 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14
screenshot lagerhalle_640.png
# The bars' last segments (two lit columns, one dark) and the ground after them: 8 units at 16
# pixels, 9 and 15 at 8, 16 and the seven-digit stock (29 segments) at 4.
expect-pixel 193 94 195
expect-pixel 196 94 14
expect-pixel 145 159 195
expect-pixel 148 159 14
expect-pixel 193 224 195
expect-pixel 196 224 14
expect-pixel 141 289 195
expect-pixel 144 289 14
expect-pixel 193 354 195
expect-pixel 196 354 14
# Enter is OK; the keys work again.
key Enter
wait 100
expect-dump-line fenster_offen 0
key E
wait 100
expect-dump-line fa_ueber anzahl 0 sortierung 0 erste 0
key Enter
wait 100
close
wait 10
expect-exit 0

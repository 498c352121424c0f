# seed
wait 100
move 10 20
click 320 240 right shift
drag 1 2 300 400
key F1 shift ctrl alt
type Grüße
answer retry
screenshot a.png
dump d.txt
expect-pixel 1 1 255
expect-dump-line clock 100
expect-box Datei
expect-no-box
close
expect-exit 0
view zoom 2 rotation 1 scroll 3.5 -12
map karten/a.karte
halt 10 12 entladen 3 10
halt 10 12 laden 3 5 1
abriss 10 12 14 15

# The raw-material window at 1024 x 768 on the raw-material map (March 1980): the pointer on each of
# the gold, silver and diamond mines, the sawmill, the chemical works and the steelworks opens its
# picture with the monthly output and the stock (the sawmill also its wood in store and forest, the
# steelworks its three sheets); four units of gold loaded while the gold mine's window is open lower its
# stock figure at once; a month start fills it up again with the window still open; OK closes it and
# the keys work again.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
click 622 239
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/rohstoffe.karte
expect-no-box
geld 0 300000
view zoom 1 rotation 0 scroll -5 90
wait 300
zeiger 100 100
wait 100
expect-dump-line fenster_offen 1
expect-dump-line popup abbau gebaeude 1 bild 1 zahlen 24 24
screenshot abbau_1024_gold.png
halt 98 100 laden 5 4
expect-dump-line halt antwort 4
expect-dump-line popup abbau gebaeude 1 bild 1 zahlen 24 20
screenshot abbau_1024_gold_geladen.png
# A second pointer click leaves the open window as it is.
zeiger 106 100
wait 50
expect-dump-line popup abbau gebaeude 1 bild 1 zahlen 24 20
wait 60000
expect-dump-line monat 3
expect-dump-line popup abbau gebaeude 1 bild 1 zahlen 24 24
key Enter
wait 100
expect-dump-line fenster_offen 0
zeiger 106 100
wait 100
expect-dump-line popup abbau gebaeude 3 bild 2 zahlen 24 24
screenshot abbau_1024_silber.png
key Enter
wait 100
zeiger 112 100
wait 100
expect-dump-line popup abbau gebaeude 4 bild 3 zahlen 24 24
screenshot abbau_1024_diamanten.png
key Enter
wait 100
zeiger 118 100
wait 100
screenshot abbau_1024_saegewerk.png
expect-dump-line popup abbau gebaeude 5 bild 4 zahlen 34 34 1694
key Enter
wait 100
zeiger 100 110
wait 100
screenshot abbau_1024_chemie.png
expect-dump-line popup abbau gebaeude 6 bild 5 zahlen 50 50
key Enter
wait 100
zeiger 108 110
wait 100
screenshot abbau_1024_stahl.png
expect-dump-line popup abbau gebaeude 7 bild 6 zahlen 40 40 46 46 50 50
key Enter
wait 100
expect-dump-line fenster_offen 0
# The keys again: the company key opens the factory overview.
key E
wait 100
expect-dump-line fa_ueber anzahl 0 sortierung 0 erste 0
key Enter
wait 100
close
wait 10
expect-exit 0

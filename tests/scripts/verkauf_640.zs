# The shop sales page at 640 x 480 in a free game on the shop-page map (March 1980; Sternau with the
# player's toy shop and car dealer and a rival's toy shop, Kieselbach with the player's furniture store):
# the pointer on the toy shop opens it on its remembered product; the product picker (cursor held inside)
# chooses another and the first again; three price steps up and "Viel" change the shown price and demand;
# "Statistik" shows both views of the product's twelve months, and its picker another product's; "Zurück"
# comes back with the edits kept; OK writes product, level and steps into the shop and the next delivery
# sells at the raised price. The rival's toy shop is shown but its controls do nothing, and its OK writes
# nothing; cancel on the player's shop writes nothing either.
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
map karten/laeden.karte
expect-no-box
geld 0 300000
view zoom 1 rotation 0 scroll -3 87.5
wait 300
# Toy trains delivered in three months: the history the statistics page shows.
halt 106 110 entladen 8 30
wait 60000
halt 106 110 entladen 8 50
wait 60000
halt 106 110 entladen 8 70
wait 100
move 432 322
wait 300
click 432 322
wait 100
expect-dump-line verkauf gebaeude 1 typ 21
expect-dump-line verkauf produkt 8 werbung 0
expect-dump-line verkauf stufen 0 0 0 0 0 0 0 0 0
screenshot verkauf_640_seite.png
# The product field: the picker centred over the page, the cursor held inside it (cancel out of reach
# does nothing), the shop's goods its only category; dolls chosen, then the toy trains again.
click 100 92
wait 50
expect-dump-line verkauf produktwahl blatt 3 sichtbar 1 zeiger gehalten kategorie 0 wahl -2
screenshot verkauf_640_produktwahl.png
click 570 394
wait 50
expect-dump-line verkauf produktwahl blatt 3 sichtbar 1 zeiger gehalten kategorie 0 wahl -2
click 414 117
wait 50
expect-dump-line verkauf produkt 10 werbung 0
expect-dump-line verkauf produktwahl blatt 3 sichtbar 0 zeiger frei kategorie 0 wahl 10
screenshot verkauf_640_produkt.png
click 100 92
wait 50
click 286 117
wait 50
expect-dump-line verkauf produkt 8 werbung 0
# Three steps up: "Richtpreis + 15%"; advertising "Viel".
move 242 146
wait 50
click 242 146
wait 600
click 242 146
wait 600
click 242 146
wait 600
click 100 432
wait 20
expect-dump-line verkauf produkt 8 werbung 3
expect-dump-line verkauf stufen 3 0 0 0 0 0 0 0 0
screenshot verkauf_640_stufen.png
# The statistics: profit, then demand and delivered units.
click 570 444
wait 100
expect-dump-line verkauf stufen 3 0 0 0 0 0 0 0 0
expect-dump-line verkauf preis 3486 gewinn 2026 bedarf 76
expect-dump-line verkauf_statistik gebaeude 1 produkt 8 ansicht 0 obergrenze 100000
expect-dump-line verkauf_statistik balken 0 0 0 0 0 0 0 0 0 94 157 188
screenshot verkauf_640_statistik_gewinn.png
click 100 414
wait 50
screenshot verkauf_640_statistik_bedarf.png
dump verkauf_640_statistik.txt
# The picker on the statistics page: dolls' twelve months.
click 100 340
wait 50
expect-dump-line verkauf_statistik produktwahl blatt 3 sichtbar 1 zeiger gehalten kategorie 0 wahl -2
screenshot verkauf_640_statistik_produktwahl.png
click 414 117
wait 50
expect-dump-line verkauf_statistik gebaeude 1 produkt 10 ansicht 1 obergrenze 100
screenshot verkauf_640_statistik_puppen.png
# Back: the edits are still there.
click 570 444
wait 100
expect-dump-line verkauf stufen 3 0 0 0 0 0 0 0 0
screenshot verkauf_640_zurueck.png
click 570 344
wait 100
expect-dump-line gebaeude 1 laden kunden 3040 werbung 3 gewinn 220080 monat 94320
screenshot verkauf_640_ok.png
# The next delivery: demand 3040 / ((30 - 50 + 100) x 50 / 100) = 76, of which 60 went this month;
# 16 sell at once at 3032 + 15 % = 3486 (55,776; 2026 profit each).
halt 106 110 entladen 8 20
expect-dump-line gebaeude 1 linie 8 bedarf 76 verkauft 76 bestand 14/1 geliefert 90 erloes 237696 gewinn 126736
# Cancel writes nothing: a step down, "Keine Werbung", cancel.
move 432 322
wait 300
click 432 322
wait 100
expect-dump-line verkauf stufen 3 0 0 0 0 0 0 0 0
move 242 171
wait 50
click 242 171
wait 600
click 100 381
wait 50
expect-dump-line verkauf produkt 8 werbung 0
expect-dump-line verkauf stufen 2 0 0 0 0 0 0 0 0
click 570 394
wait 100
expect-dump-line gebaeude 1 laden kunden 3040 werbung 3 gewinn 252496 monat 126736
# The rival's toy shop: shown, its price buttons and advertising list inert, OK writes nothing.
view zoom 1 rotation 0 scroll 1 91.5
wait 300
move 432 322
wait 300
click 432 322
wait 100
expect-dump-line verkauf gebaeude 4 typ 21
screenshot verkauf_640_gegner.png
move 242 146
wait 50
click 242 146
wait 600
click 100 432
wait 50
expect-dump-line verkauf produkt 8 werbung 0
expect-dump-line verkauf stufen 0 0 0 0 0 0 0 0 0
click 570 344
wait 100
expect-dump-line gebaeude 4 laden kunden 1156 werbung 0 gewinn 0 monat 0
close
wait 10
expect-exit 0

# A toy shop in a free game at 1024 x 768 on the building-site map: chosen in the building shop, held
# over Sternau ("Kundenstock:" in the panel) and built in the gap south of the main street beside the
# player's truck terminal; toy trains (product 8: 3032 a unit, 50 inhabitants per unit of demand)
# unloaded at the terminal sell at once up to the month's demand, the rest at the next month step;
# three months with the shop's figures and the money in the dump; the shop's info panel; shops of the
# player and the three rivals chosen at the start in their company colours.
screen 1024x768
wait 100
click 752 273
wait 50
key Enter
wait 50
key Enter
wait 50
click 622 239
click 622 319
click 622 399
wait 20
key Enter
wait 50
key Enter
wait 50
map karten/bauplaetze.karte karten/laden_terminal.karte
expect-no-box
geld 0 300000
wait 100
# The building shop's trade page, the toy shop's row, OK.
click 49 120
wait 50
click 692 260
wait 20
click 692 307
wait 20
click 394 538
wait 50
expect-dump-line bau_typ 21
# Held over the gap south of the main street: the 836 customers of its square (the houses north of
# the street 298, south of it 218, along the cross street 320).
view zoom 1 rotation 0 scroll 1.5 88.5
move 600 390
wait 300
move 593 384
wait 300
expect-dump-line ansicht feld 112 109
expect-dump-line panel stadt_am_bauplatz 1
screenshot laden_verkauf_kundenstock.png
# Built for 98,000. Demand of toy trains 836 / 50 = 16.
click 593 384
wait 50
expect-dump-line geld 0 202000
expect-dump-line gebaeude 21 code 21 besitzer 0 bei 112 109
expect-dump-line gebaeude 21 laden kunden 836 werbung 0 gewinn 0 monat 0
expect-dump-line gebaeude 21 linie 8 bedarf 16 verkauft 0 bestand 0/1 geliefert 0 erloes 0 gewinn 0
# January: 20 toy trains at the terminal, 16 sell at once at 3032 (48,512; profit 16 x 1572 =
# 25,152), 4 stay.
halt 114 110 entladen 8 20
expect-dump-line halt antwort 20
expect-dump-line geld 0 250512
expect-dump-line gebaeude 21 laden kunden 836 werbung 0 gewinn 25152 monat 25152
expect-dump-line gebaeude 21 linie 8 bedarf 16 verkauft 16 bestand 4/1 geliefert 20 erloes 48512 gewinn 25152
expect-dump-line statistik umsatz_spiel monat 0 0 0 0 0 0 0 0 0 0 0 0 0 48512
# February: the month step sells the 4 (12,128; profit 6288).
wait 60000
expect-dump-line monat 1
expect-dump-line geld 0 262640
expect-dump-line gebaeude 21 laden kunden 836 werbung 0 gewinn 31440 monat 6288
expect-dump-line gebaeude 21 linie 8 bedarf 16 verkauft 4 bestand 0/1 geliefert 0 erloes 12128 gewinn 6288
# 10 more sell at once (30,320); March begins with nothing to sell.
halt 114 110 entladen 8 10
expect-dump-line geld 0 292960
wait 60000
expect-dump-line monat 2
expect-dump-line geld 0 292960
expect-dump-line gebaeude 21 laden kunden 836 werbung 0 gewinn 47160 monat 0
# March: 30 arrive, 16 sell at once, 14 wait for April's month step (42,448; profit 22,008).
halt 114 110 entladen 8 30
expect-dump-line geld 0 341472
expect-dump-line gebaeude 21 linie 8 bedarf 16 verkauft 16 bestand 14/1 geliefert 30 erloes 48512 gewinn 25152
wait 60000
expect-dump-line monat 3
expect-dump-line geld 0 383920
expect-dump-line gebaeude 21 laden kunden 836 werbung 0 gewinn 94320 monat 22008
expect-dump-line gebaeude 21 linie 8 bedarf 16 verkauft 14 bestand 0/1 geliefert 0 erloes 42448 gewinn 22008
# The shop's info panel: its profits, its customers and per toy the demand and the units delivered.
view tool 20
click 593 384
wait 10
expect-dump-line ansicht info_art 24
screenshot laden_verkauf_info.png
# The fixture's toy shops, jewellers and DIY stores of the player and the three rivals, row by row.
view tool 99
view zoom 1 rotation 0 scroll -31 113
wait 500
screenshot laden_verkauf_farben_zoom1.png
view zoom 2 rotation 0 scroll -31 113
wait 500
screenshot laden_verkauf_farben_zoom2.png
# The player's sports shop, furniture store, electronics shop, car dealer and paper shop.
view zoom 1 rotation 0 scroll -21 117
wait 500
screenshot laden_verkauf_arten_zoom1.png
view zoom 2 rotation 0 scroll -21 117
wait 500
screenshot laden_verkauf_arten_zoom2.png
close
wait 10
expect-exit 0

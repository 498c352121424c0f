# The info panel of a selected shop shows a delivery at once: the toy shop of laden_verkauf.zs built on
# the building-site map, chosen with the info tool, then 20 toy trains unloaded at the player's truck
# terminal beside it. The panel's figures change with the delivery itself, not at the next tick.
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
# Built for 98,000. Demand of toy trains 836 / 50 = 16.
click 593 384
wait 50
expect-dump-line geld 0 202000
expect-dump-line gebaeude 21 code 21 besitzer 0 bei 112 109
expect-dump-line gebaeude 21 laden kunden 836 werbung 0 gewinn 0 monat 0
expect-dump-line gebaeude 21 linie 8 bedarf 16 verkauft 0 bestand 0/1 geliefert 0 erloes 0 gewinn 0
wait 1000
view tool 20
wait 100
click 593 384
wait 10
expect-dump-line ansicht info_art 24
# Toy trains delivered this month: 0 in green, its first digit's top left still the panel's ground.
expect-pixel 17 273 197
screenshot info_laden_vorher.png
halt 114 110 entladen 8 20
expect-dump-line halt antwort 20
expect-dump-line gebaeude 21 linie 8 bedarf 16 verkauft 16 bestand 4/1 geliefert 20 erloes 48512 gewinn 25152
# No time passed: the panel already shows the 20 in red (past the demand of 16) and the month's profit.
expect-pixel 17 273 28
screenshot info_laden_nachher.png
close
wait 10
expect-exit 0

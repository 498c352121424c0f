# Stations in a free game on a fixture map (the map lab's gebaeude.karte, every station class placed
# by the game): the bulldozer over a truck terminal shows its cost and removes it, an occupied terminal
# and a culture house are refused, the rail terminal with four tracks goes whole, and a vehicle
# unloading at a terminal with nothing around loses its goods. The bulldozer is the harness's abriss,
# which does what the demolish tool's preview and release do with the buildings.
screen 640x480
wait 100
click 560 129
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
key Enter
wait 50
expect-dump-line window SPIEL_FELD overlay 162 0 640 480 visible
expect-dump-line geld 0 300000
expect-dump-line gebaeude anzahl 52
# The fixture's stations cost 478,000: two truck terminals at 4000, the rail terminal at 4000 with
# three tracks at 2000, the airport 340,000, the harbour 95,000 and the culture house 25,000.
map ../maplab/gebaeude.karte
expect-dump-line geld 0 -178000
expect-dump-line gebaeude anzahl 6
expect-dump-line gebaeude 1 code 2 besitzer 0 bei 12 19 name ""
expect-dump-line gebaeude 3 code 6 besitzer 0 bei 20 31 spuren 4 name ""
expect-dump-line gebaeude 6 code 27 besitzer 254 bei 50 50
view zoom 2 rotation 0 scroll -1.5 5.5
screenshot stationen_640_zoom2.png

# The truck terminal at (12, 19) and the road beside it: 400, paid on release.
abriss 11 19 13 20
expect-dump-line abriss kosten 400
expect-dump-line geld 0 -178400
expect-dump-line gebaeude anzahl 5
# A vehicle stands on the terminal at (16, 21); the culture house may not be pulled down.
abriss 16 21 17 22
expect-dump-line abriss kosten -1
abriss 50 50
expect-dump-line abriss kosten -1
expect-dump-line geld 0 -178400
expect-dump-line gebaeude anzahl 5
# Unloading 10 units at the occupied terminal, which has no building around it: answered and lost.
halt 16 21 entladen 3 10
expect-dump-line halt antwort 10
# The rail terminal whole: 200 for its station row and each track and 4 x 290 for the track on the
# rail; the building list charges 400 + 3 x 200, the network 4 x 290 for the rail it removes.
abriss 20 27 23 31
expect-dump-line abriss kosten 2160
expect-dump-line geld 0 -180560
expect-dump-line gebaeude anzahl 4
screenshot stationen_640_zoom2_abgerissen.png
expect-no-box
close
wait 10
expect-exit 0

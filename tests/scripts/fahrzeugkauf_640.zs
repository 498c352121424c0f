# The vehicle shops at 640 x 480 in a free game of 1975 on the object fixture: the pointer's click on
# a truck terminal, a rail platform (along x and along y), a harbour and an airfield opens the shop of
# its kind with the station reserved; row clicks change picture and facts; money below a price greys
# its row while the shop is open and the buy refuses it; cancel releases the station; the rival's rail
# terminal opens nothing; each purchase shows the vehicle on its station, the money, the year's
# vehicle purchases, the vehicle count and the company's value. A truck, a locomotive and a ship are
# replaced from their new timetable pages.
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
map karten/objekte.karte karten/fahrzeugkauf.karte
expect-no-box
# The fixture's buildings were paid for: back to the start money.
geld 0 300000
expect-dump-line jahr 1975
# The truck shop from the terminal Am Markt: models 0, 3 and 6 in 1975 (6 from July 1974), the
# terminal reserved while the shop is open.
zeiger 102 138
expect-dump-line window FS_FAHRZEUG_KAUF_LKW overlay 0 0 640 480 visible active
expect-dump-line fahrzeug_kauf art lkw
expect-dump-line fahrzeug_kauf modell 0 zeile 0
expect-dump-line fahrzeug_kauf zeilen 0:10 3:10 6:10
expect-dump-line fahrzeug_kauf platz 102 138
expect-dump-line fahrzeug_kauf angaben | 3-Achs-LKW (Diesel) | Geschwindigkeit: 80/50 km/h | Fahrtkosten/Feld: 6.- | Preis: 2.400.-
screenshot fahrzeugkauf_640_lkw.png
click 500 116
wait 20
expect-dump-line fahrzeug_kauf modell 6 zeile 2
expect-dump-line fahrzeug_kauf angaben | 3-Achs-LKW (Diesel) | Geschwindigkeit: 80/80 km/h | Fahrtkosten/Feld: 3.- | Preis: 4.400.-
screenshot fahrzeugkauf_640_lkw_modell6.png
# Money below the price greys that row while the shop is open, and the buy button refuses it.
geld 0 4000
wait 100
expect-dump-line fahrzeug_kauf zeilen 0:10 3:10 6:28
screenshot fahrzeugkauf_640_lkw_grau.png
click 202 394
wait 20
expect-dump-line window FS_FAHRZEUG_KAUF_LKW overlay 0 0 640 480 visible active
expect-dump-line geld 0 4000
geld 0 300000
wait 100
expect-dump-line fahrzeug_kauf zeilen 0:10 3:10 6:10
# Cancel releases the terminal; a second click opens the shop on it again.
click 202 444
wait 20
expect-dump-line fenster_offen 0
zeiger 102 138
expect-dump-line fahrzeug_kauf platz 102 138
click 500 116
click 202 394
wait 20
# Bought: the new truck's timetable page opens; the truck stands on the terminal, the money and the
# year's vehicle purchases show its price, the count and the company's value rise.
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
screenshot fahrzeugkauf_640_lkw_fahrplan.png
expect-dump-line geld 0 295600
expect-dump-line statistik bilanz 0 0 0 4400
expect-dump-line statistik fahrzeuge monat 0 0 0 0 0 0 0 0 0 0 0 0 0 1
expect-dump-line statistik wert monat 0 0 0 0 0 0 0 0 0 0 0 0 0 5898110
dump fahrzeugkauf_640_lkw.txt
# Replacement from the page: "Neues Fzg." opens the truck shop over the hidden page, reserving nothing;
# model 0 replaces model 6 (same body class, the load orders stay): the page comes back, the money falls
# by 2,400 and the company's value by the difference of 2,000; no vehicle is added.
click 83 424
wait 20
expect-dump-line window FS_FAHRZEUG_KAUF_LKW overlay 0 0 640 480 visible active
expect-dump-line fahrzeug_kauf platz -
click 500 82
click 202 394
wait 20
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
expect-dump-line geld 0 293200
expect-dump-line statistik bilanz 0 0 0 6800
expect-dump-line statistik fahrzeuge monat 0 0 0 0 0 0 0 0 0 0 0 0 0 1
expect-dump-line statistik wert monat 0 0 0 0 0 0 0 0 0 0 0 0 0 5896110
screenshot fahrzeugkauf_640_lkw_ersetzt.png
dump fahrzeugkauf_640_lkw_ersetzt.txt
# The rival's rail terminal opens nothing.
zeiger 123 142
expect-dump-line fenster_offen 0
# The locomotive shop from the platform of Hauptbahnhof (along x): the rail models of 1975.
zeiger 103 146
expect-dump-line window FS_FAHRZEUG_KAUF overlay 0 0 640 480 visible active
expect-dump-line fahrzeug_kauf art zug
expect-dump-line fahrzeug_kauf zeilen 10:10 11:10 12:10
expect-dump-line fahrzeug_kauf platz 103 146
expect-dump-line fahrzeug_kauf angaben | SGB "Fox" V24 | Nahverkehrslok | Geschwindigkeit:80/50 km/h | Fahrtkosten/Feld: 42.- | Preis: 12.500.-
screenshot fahrzeugkauf_640_lok.png
click 500 116
wait 20
expect-dump-line fahrzeug_kauf modell 12 zeile 2
screenshot fahrzeugkauf_640_lok_modell12.png
click 202 394
wait 20
# The train stands at the terminal's origin end of the clicked platform line.
expect-dump-line geld 0 266400
expect-dump-line statistik bilanz 0 0 0 33600
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
screenshot fahrzeugkauf_640_zug_fahrplan.png
dump fahrzeugkauf_640_zug.txt
# Replacement from the train's page: the locomotive shop of the train's rail kind opens, reserving
# nothing; model 10 replaces model 12: the page comes back with the new locomotive, the money falls by
# 12,500 and the company's value by the difference of 14,300; no vehicle is added.
click 83 424
wait 20
expect-dump-line window FS_FAHRZEUG_KAUF overlay 0 0 640 480 visible active
expect-dump-line fahrzeug_kauf zeilen 10:10 11:10 12:10
expect-dump-line fahrzeug_kauf platz -
click 500 82
click 202 394
wait 20
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
expect-dump-line geld 0 253900
expect-dump-line statistik bilanz 0 0 0 46100
expect-dump-line statistik fahrzeuge monat 0 0 0 0 0 0 0 0 0 0 0 0 0 2
expect-dump-line statistik wert monat 0 0 0 0 0 0 0 0 0 0 0 0 0 5908610
expect-dump-line fahrzeug 1 art=2 nummer=2 modell=10 wegart=4 neuer_start=1 abfahrten=1 plan_x=101 plan_y=146 am_laden=1 feld_x=101 feld_y=146 schritt=15 bild_x=101 bild_y=146 richtung_neu=130 richtung=130 richtung_alt=130 alt_x=101 alt_y=146 letzter_halt=1 halteanzahl=1 knoten_ausgang=2 schritte_je_takt=1 tempo_stufe=1 tempo_modell=2
screenshot fahrzeugkauf_640_zug_ersetzt.png
# Along y (Suedbahnhof): the clicked platform's x at the origin's y; the shop remembers the row of the
# replacement.
zeiger 123 137
expect-dump-line fahrzeug_kauf modell 10 zeile 0
expect-dump-line fahrzeug_kauf platz 123 137
key Enter
wait 20
expect-dump-line geld 0 241400
expect-dump-line statistik fahrzeuge monat 0 0 0 0 0 0 0 0 0 0 0 0 0 3
dump fahrzeugkauf_640_zug_y.txt
# The ship shop from Westkai: models 19 and 20 (from 1968).
zeiger 143 103
expect-dump-line window FS_FAHRZEUG_KAUF_SCHIFF overlay 0 0 640 480 visible active
expect-dump-line fahrzeug_kauf zeilen 19:10 20:10
expect-dump-line fahrzeug_kauf angaben | Seagull Con-4 | Transportschiff | Kapazit?t: 4 TE | Geschwindigkeit:50 km/h | Fahrtkosten/Feld: 15.- | Preis: 35.000.-
screenshot fahrzeugkauf_640_schiff.png
click 500 99
wait 20
expect-dump-line fahrzeug_kauf modell 20 zeile 1
expect-dump-line fahrzeug_kauf bild 20
screenshot fahrzeugkauf_640_schiff_modell20.png
# Bought: the new ship's page has six load slots a stop.
click 202 394
wait 20
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
expect-dump-line fahrplan ladeplaetze 6
expect-dump-line geld 0 189400
screenshot fahrzeugkauf_640_schiff_fahrplan.png
# Replaced from its page by model 19: the page comes back with four load slots; the money falls by 35,000,
# the company's value by the difference of 17,000.
click 83 424
wait 20
expect-dump-line window FS_FAHRZEUG_KAUF_SCHIFF overlay 0 0 640 480 visible active
expect-dump-line fahrzeug_kauf platz -
click 500 82
click 202 394
wait 20
expect-dump-line window FS_FAHRPLAN_NEU overlay 0 0 640 480 visible active
expect-dump-line fahrplan ladeplaetze 4
expect-dump-line geld 0 154400
expect-dump-line statistik bilanz 0 0 0 145600
expect-dump-line statistik fahrzeuge monat 0 0 0 0 0 0 0 0 0 0 0 0 0 4
expect-dump-line statistik wert monat 0 0 0 0 0 0 0 0 0 0 0 0 0 5956110
expect-dump-line fahrzeug 1 art=5 nummer=4 modell=19 wegart=7 neuer_start=1 abfahrten=2 plan_x=143 plan_y=103 am_laden=1 feld_x=145 feld_y=104 schritt=15 bild_x=145 bild_y=104 richtung_neu=20 richtung=20 alt_x=145 alt_y=104 letzter_halt=1 halteanzahl=1 schritte_je_takt=1 tempo_stufe=1 tempo_modell=1
screenshot fahrzeugkauf_640_schiff_ersetzt.png
dump fahrzeugkauf_640_schiff_ersetzt.txt
# The aircraft shop from Flughafen holds position 1 while open.
zeiger 127 135
expect-dump-line window FS_FAHRZEUG_KAUF_FLUG overlay 0 0 640 480 visible active
expect-dump-line fahrzeug_kauf zeilen 22:10 23:10
expect-dump-line fahrzeug_kauf stellplatz 1
screenshot fahrzeugkauf_640_flugzeug.png
click 500 99
wait 20
expect-dump-line fahrzeug_kauf angaben | Lookhead C112  | Mittelstreckenflieger | Geschwindigkeit:820 km/h | Fahrtkosten/Feld: 10.- | Preis: 86.000.-
click 202 394
wait 20
expect-dump-line geld 0 68400
expect-dump-line statistik fahrzeuge monat 0 0 0 0 0 0 0 0 0 0 0 0 0 5
dump fahrzeugkauf_640_flugzeug.txt
# A second aircraft takes position 2; with both positions taken the pointer opens no shop there.
geld 0 300000
zeiger 127 135
expect-dump-line fahrzeug_kauf stellplatz 2
click 202 394
wait 20
expect-dump-line statistik fahrzeuge monat 0 0 0 0 0 0 0 0 0 0 0 0 0 6
zeiger 127 135
expect-dump-line fenster_offen 0
close
wait 10
expect-exit 0

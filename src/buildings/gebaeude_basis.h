#pragma once
// The base of every building that is not a city house: stations, raw-material producers, factories,
// the warehouse, shops and the city amenities. Vehicles, cities, the map view, the screens and the
// rivals work with buildings only through the 41 virtual operations below, in slot order; buildings
// refer to each other only by building number. The base is also the whole of the seven city amenities,
// which have no class of their own: they register their influence with their city.
#include <cstdint>

class BinaryReader;
class BinaryWriter;
class Fahrzeug;

// The rival's train unloading right now, null outside a rival train's unloading; shops read it as
// they take goods.
extern Fahrzeug* liefernder_zug;

// Owner values of Gebaude_basis::besitzer.
inline constexpr uint8_t besitzer_spieler = 0;  // 1..3: the rival of that number
inline constexpr uint8_t besitzer_stadt = 254;   // a city amenity as built
inline constexpr uint8_t besitzer_niemand = 255;

class Gebaude_basis {
public:
    // The origin field: the footprint's smallest x and y (a rail terminal's lies on its station row).
    Gebaude_basis(int x, int y) : x(x), y(y) {}
    Gebaude_basis(const Gebaude_basis&) = delete;
    Gebaude_basis& operator=(const Gebaude_basis&) = delete;

    // 0: stations free their catchment list.
    virtual ~Gebaude_basis() = default;
    // 1, 2: the class's own record after the 20-byte header of the building section.
    virtual void laden(BinaryReader& /*ein*/) {}
    virtual void speichern(BinaryWriter& /*aus*/) const {}
    // 3, 4: the stock entry of a product, the first free one; -1 none.
    virtual int produkt_platz(int /*produkt*/) { return -1; }
    virtual int freier_platz() { return -1; }
    // 5: never called.
    virtual void ungenutzt() {}
    // 6: stations run their connected factories, producers refill, factories make a batch, shops sell.
    virtual void takt() {}
    // 7: inhabitants in a shop's catchment.
    virtual int bedarf_berechnen() { return 0; }
    // 8: hands out up to `menge` in pieces of 1/`teile` unit to a vehicle of `zahler`; what was handed.
    virtual int ware_abgeben(int /*produkt*/, int /*menge*/, int /*teile*/, int /*zahler*/) { return 0; }
    // 9: takes menge / teile units; what was taken.
    virtual int ware_annehmen(int /*produkt*/, int /*menge*/, int /*teile*/) { return 0; }
    // 10: non-zero when a delivery of the product would be stored.
    virtual int nimmt_an(int /*produkt*/) { return 0; }
    // 11..13: a station's occupation through a field (or an aircraft position).
    virtual int ist_belegt(int /*x*/, int /*y*/) { return 0; }
    virtual void belegen(int /*x*/, int /*y*/) {}
    virtual void freigeben(int /*x*/, int /*y*/) {}
    // 14: registers (+1) or unregisters (-1) the building with the city of that slot index. The base
    // is the amenities' registration.
    virtual void stadt_anmelden(int stadt, int faktor);
    // 15: a station's catchment list, a shop's coverage.
    virtual void einzugsgebiet_aufbauen() {}
    // 16: the truck terminal 1, a rail terminal its tracks, the airport its positions, shops their own.
    virtual int anzahl() { return 0; }
    // 17: one more track of a rail terminal.
    virtual void verlaengern() {}
    // 18, 19: a station's name (the building's own buffer; null for other buildings) and its renaming.
    virtual const char* name() const { return nullptr; }
    virtual void name_setzen(const char* /*text*/) {}
    // 20, 21: a factory's or shop's product; -1 none.
    virtual void produkt_setzen(int /*produkt*/) {}
    virtual int produkt() { return -1; }
    // 22: whole units in stock, with the exact fraction written out; outputs untouched without stock.
    virtual int bestand(int /*produkt*/, int32_t& /*zaehler*/, int32_t& /*nenner*/) { return 0; }
    // 23..28: a shop's sales and profits.
    virtual int verkauft(int /*produkt*/) { return 0; }
    virtual int gewinn(int /*produkt*/) { return 0; }
    virtual int gewinn_gesamt() { return 0; }
    virtual int monatsgewinn() { return 0; }
    virtual int geliefert_verlauf(int /*monat*/, int /*produkt*/) { return 0; }
    virtual int gewinn_verlauf(int /*monat*/, int /*produkt*/) { return 0; }
    // 29, 30: a raw producer's monthly output.
    virtual int foerdermenge(int /*index*/) { return 0; }
    virtual void foerdermenge_berechnen() {}
    // 31: a price; the airport's runway word.
    virtual int preis(int /*produkt*/) { return 0; }
    // 32, 33: a shop's advertising level 0..3.
    virtual int werbung() { return 0; }
    virtual void werbung_setzen(int /*stufe*/) {}
    // 34, 35: never called.
    virtual int schalter() { return 1; }
    virtual void schalter_setzen(int /*wert*/) {}
    // 36: a shop's price step; the airport's runway word.
    virtual void preis_setzen(int /*produkt*/, int /*wert*/) {}
    // 37, 38: a shop's histories.
    virtual int bedarf_verlauf(int /*monat*/, int /*produkt*/) { return 0; }
    virtual int geliefert(int /*monat*/, int /*produkt*/) { return 0; }
    // 39: what demolishing the building costs from the bulldozer's field (x, y), marking the fields it
    // counted (Feld::laenge 1); -1: may not be demolished, as every amenity.
    virtual int abrisskosten(int /*x*/, int /*y*/) { return -1; }
    // 40: forgets the marks of the last demolition preview.
    virtual void abriss_zuruecksetzen() {}

    int32_t x = 0;
    int32_t y = 0;
    // 1 while the pass that is running (a station's catchment scan, a city's count) has taken it up.
    int32_t gezaehlt = 0;
    int32_t typ = 0;  // building code 0..43
    uint8_t besitzer = besitzer_niemand;

protected:
    // Tells the info panel when it shows this building as the info kind given, and the raw-material
    // window when it shows this building.
    void auffrischen(int info_art) const;
};

// Marks the footprint rectangle as counted by the demolition preview (Feld::laenge 1).
void abdruck_markieren(int x, int y, int breite, int hoehe);
// Adds `wert` to the influence grid of the city with slot index `stadt` on each field of the square
// border `abstand` fields outside the footprint (x, y, breite x hoehe), corners included.
void einflussring(int stadt, int x, int y, int breite, int hoehe, int abstand, int wert);

// The building code at a field as the site rules read it (-2 none), and at a building's own origin.
int gebaeudecode_bei(int x, int y);
inline int gebaeudecode(const Gebaude_basis& g) { return gebaeudecode_bei(g.x, g.y); }

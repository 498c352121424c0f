// Buildings and cities: a bare list entry stamped by the landscape object and taken off again, city
// areas, and the site rules' field queries and demolition prices.
#include <memory>

#include "app/abriss_vorschau.h"
#include "kartenlabor.h"
#include "land/kartenvorlage.h"
#include "sites/bauregeln.h"

namespace {

// A building with nothing of its own but the lab's report of every registration with a city.
class Laborgebaeude : public Gebaude_basis {
public:
    Laborgebaeude(Labor& labor, int slot, int x, int y) : Gebaude_basis(x, y), labor_(labor), slot_(slot) {}
    void stadt_anmelden(int stadt, int faktor) override {
        labor_.drucken("stadt_anmelden " + std::to_string(slot_) + " " + std::to_string(stadt) + (faktor > 0 ? " +1" : " -1"));
    }

private:
    Labor& labor_;
    int slot_;
};

struct Rechteck {
    int x, y, w, h;
};

// The types in four orientations are placed as the first one turned.
int grundtyp(int t) {
    if (t >= 0 && t <= 3) return 0;
    if (t >= 6 && t <= 9) return 6;
    if (t >= 33 && t <= 36) return 33;
    return t;
}

int typ_lesen(Argumente& a) {
    const int t = a.zahl("the building code");
    if (t < 0 || t >= gebaude_typ_anzahl) throw Laborfehler("building codes are 0..43");
    return t;
}

// A rail terminal stands beside its track: its origin is on the building row.
void building(Labor& l, Argumente& a) {
    const int t = typ_lesen(a);
    const int x = a.zahl("x"), y = a.zahl("y");
    const auto stadt = a.wert("city");
    a.fertig();
    auf_karte(x, y);
    auto& liste = l.welt.gebaeude().gebaeude;
    int slot = 1;
    while (slot < Gebaude_liste::plaetze && liste[static_cast<size_t>(slot)]) ++slot;
    if (slot == Gebaude_liste::plaetze) throw Laborfehler("the building list is full");
    auto g = std::make_unique<Laborgebaeude>(l, slot, t == 9 ? x + 1 : x, t == 6 ? y + 1 : y);
    g->typ = t;
    liste[static_cast<size_t>(slot)] = std::move(g);

    Spieldaten& s = l.welt.spiel();
    s.bau_typ = grundtyp(t);
    s.bau_drehung = t - s.bau_typ;
    s.stadt_am_bauplatz = stadt.value_or(-1);
    const Gebaude_typ& typ = s.gebaeudetypen[static_cast<size_t>(t)];
    l.drucken("gebaeude " + std::to_string(slot));
    l.welt.land().gebaude_setzen(x, y, slot, typ.breite, typ.hoehe);
}

// The footprint the building list takes off when it demolishes (a rail terminal with its one track).
Rechteck abdruck(const Gebaude_basis& g, const Spieldaten& s) {
    switch (g.typ) {
    case 0: case 1: case 2: case 3: return {g.x, g.y, 1, 1};
    case 6: return {g.x, g.y - 1, 4, 2};
    case 7: return {g.x, g.y, 2, 4};
    case 8: return {g.x, g.y, 4, 2};
    case 9: return {g.x - 1, g.y, 2, 4};
    default: {
        const Gebaude_typ& typ = s.gebaeudetypen[static_cast<size_t>(g.typ)];
        return {g.x, g.y, typ.breite, typ.hoehe};
    }
    }
}

void remove(Labor& l, Argumente& a) {
    const int slot = a.zahl("the building number");
    a.fertig();
    auto& liste = l.welt.gebaeude().gebaeude;
    if (slot < 1 || slot >= Gebaude_liste::plaetze || !liste[static_cast<size_t>(slot)])
        throw Laborfehler("no building " + std::to_string(slot));
    const Rechteck r = abdruck(*liste[static_cast<size_t>(slot)], l.welt.spiel());
    l.welt.land().gebaude_entfernen(r.x, r.y, r.w, r.h);
    liste[static_cast<size_t>(slot)].reset();
}

void gebaude_entfernen(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), w = a.zahl("width"), h = a.zahl("height");
    a.fertig();
    l.welt.land().gebaude_entfernen(x, y, w, h);
}

void city(Labor& l, Argumente& a) {
    const int index = a.zahl("the city index");
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    if (index < 0 || index >= Stadt_liste::plaetze) throw Laborfehler("city indexes are 0..62");
    // The lab's bare record replaces what the slot holds.
    l.welt.staedte().staedte[static_cast<size_t>(index)].reset();
    if (std::string fehler = vorlagenstadt_setzen({index, x, y, {}}); !fehler.empty()) throw Laborfehler(fehler);
}

template <int (Bauregeln::*op)(int, int) const>
void abfrage(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { return (bauregeln->*op)(x, y); });
}

// The demolish tool's price of a rectangle, as its cost line shows it.
void abriss_vorschau(Labor& l, Argumente& a) {
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    a.fertig();
    auf_karte(x1, y1);
    auf_karte(x2, y2);
    l.drucken(std::to_string(abriss_vorschau_berechnen(x1, y1, x2, y2)));
}

constexpr Laborbefehl befehle[] = {
    {"building", "CODE X Y [city NUMBER]", building},
    {"remove", "NUMBER", remove},
    {"gebaude_entfernen", "X Y WIDTH HEIGHT", gebaude_entfernen},
    {"city", "INDEX X Y", city},
    {"feld_gebaude_typ", "X Y", abfrage<&Bauregeln::feld_gebaude_typ>},
    {"tunnel_abrisskosten", "X Y", abfrage<&Bauregeln::tunnel_abrisskosten>},
    {"bruecken_abrisskosten", "X Y", abfrage<&Bauregeln::bruecken_abrisskosten>},
    {"abriss_vorschau", "X1 Y1 X2 Y2", abriss_vorschau},
};

}  // namespace

std::span<const Laborbefehl> gebaeudebefehle() { return befehle; }

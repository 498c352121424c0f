// Vehicles, wagons and ships standing on fields, and the vehicle list's field queries.
#include <memory>

#include "kartenlabor.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

uint8_t byte_feld(int v) { return static_cast<uint8_t>(v); }

Fahrzeug& fahrzeug_setzen(int art, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    auf_karte(x, y);
    Fahrzeug& f = fahrzeug_hinstellen(art, x, y);
    f.im_tunnel = a.schalter("im_tunnel") ? 1 : 0;
    f.auf_bruecke = a.schalter("auf_bruecke") ? 1 : 0;
    if (const auto alt = a.paar("left")) {
        f.alt_x = byte_feld(alt->first);
        f.alt_y = byte_feld(alt->second);
    }
    if (const auto kurs = a.wert("heading")) f.richtung = static_cast<uint8_t>(*kurs << 4);
    if (const auto bild = a.paar("drawn")) {
        f.bild_x = byte_feld(bild->first);
        f.bild_y = byte_feld(bild->second);
    }
    if (const auto weg = a.paar("route")) f.route.vorne_einfuegen(weg->first, weg->second);
    a.fertig();
    return f;
}

void vehicle(Labor&, Argumente& a) {
    const int art = a.zahl("the vehicle kind");
    if (art < 1 || art > 8 || art == 7) throw Laborfehler("vehicle kinds are 1..6 and 8");
    fahrzeug_setzen(art, a);
}

void ship(Labor&, Argumente& a) { fahrzeug_setzen(Fahrzeug::art_schiff, a); }

// The next wagon of the newest vehicle, which must be a train or a truck.
void wagon(Labor&, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    auf_karte(x, y);
    if (fahrzeug_liste.leer() || fahrzeug_liste.fahrzeuge.front()->art >= Fahrzeug::art_schiff)
        throw Laborfehler("a wagon follows a vehicle of kind 1..4");
    Fahrzeug& zug = *fahrzeug_liste.fahrzeuge.front();
    if (zug.waggon_anzahl == Fahrzeug::waggon_plaetze) throw Laborfehler("a train has six wagons at most");
    auto w = std::make_unique<Waggon>(x, y, 0, zug.waggon_anzahl);
    w->im_tunnel = a.schalter("im_tunnel") ? 1 : 0;
    w->auf_bruecke = a.schalter("auf_bruecke") ? 1 : 0;
    if (const auto alt = a.paar("left")) {
        w->alt_x = byte_feld(alt->first);
        w->alt_y = byte_feld(alt->second);
    }
    a.fertig();
    zug.waggons[static_cast<size_t>(zug.waggon_anzahl++)] = std::move(w);
}

void clear_vehicles(Labor&, Argumente& a) {
    a.fertig();
    fahrzeug_liste.alle_loeschen();
    fahrzeug_zaehler = 0;
}

void schiff_auf_feld(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { return fahrzeug_liste.schiff_auf_feld(x, y); });
}

// The vehicle found: its kind and its logical field, or '-'.
void fahrzeug_auf_feld(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    const Fahrzeug* f = fahrzeug_liste.fahrzeug_auf_feld(x, y);
    l.drucken(f == nullptr ? "-" : "art " + std::to_string(f->art) + " feld " + std::to_string(f->feld_x) + " " + std::to_string(f->feld_y));
}

template <int (Fahrzeug_liste::*op)(int, int, int, int) const>
void strecke(Labor& l, Argumente& a) {
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    a.fertig();
    l.drucken(std::to_string((fahrzeug_liste.*op)(x1, y1, x2, y2)));
}

constexpr Laborbefehl befehle[] = {
    {"vehicle", "KIND X Y [im_tunnel] [auf_bruecke] [left X Y] [heading D] [drawn X Y] [route X Y]", vehicle},
    {"ship", "X Y [drawn X Y] [route X Y]", ship},
    {"wagon", "X Y [im_tunnel] [auf_bruecke] [left X Y]", wagon},
    {"fahrzeug_auf_feld", "X Y", fahrzeug_auf_feld},
    {"clear-vehicles", "", clear_vehicles},
    {"schiff_auf_feld", "X Y", schiff_auf_feld},
    {"fahrzeug_im_tunnel", "X1 Y1 X2 Y2", strecke<&Fahrzeug_liste::fahrzeug_im_tunnel>},
    {"fahrzeug_auf_bruecke", "X1 Y1 X2 Y2", strecke<&Fahrzeug_liste::fahrzeug_auf_bruecke>},
};

}  // namespace

std::span<const Laborbefehl> fahrzeugbefehle() { return befehle; }

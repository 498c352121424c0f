// The landscape object's terrain operations, each under its own name, for a paying company where it
// takes one; operations with a result print it.
#include "app/hauptschleife.h"
#include "kartenlabor.h"
#include "sites/markierung.h"

namespace {

// A corner's map position as read from the arguments.
struct Ecke {
    int x, y;
};

Ecke ecke(Argumente& a) {
    // Two statements, so x is always read before y, matching the "X Y" in every pattern.
    const int x = a.zahl("x"), y = a.zahl("y");
    return {x, y};
}

int firma(Argumente& a) {
    const int f = a.zahl("the company");
    // Four companies, 0..3; anything else is refused before the landscape is touched.
    if (f < 0 || f > 3) throw Laborfehler("companies are 0..3");
    return f;
}

// An operation on a corner for a company.
template <void (Landschaft::*op)(int, int, int)>
void mit_firma(Labor& l, Argumente& a) {
    // The corner is read before the company, matching "X Y COMPANY" in the table.
    const Ecke e = ecke(a);
    const int f = firma(a);
    a.fertig();
    (l.welt.land().*op)(e.x, e.y, f);
}

// An operation on a corner, printing its result when it has one.
template <auto op>
void an_ecke(Labor& l, Argumente& a) {
    // an_feld reads the corner and prints whatever the member answers; the same template serves
    // members with and without a result.
    an_feld(l, a, [&](int x, int y) { return (l.welt.land().*op)(x, y); });
}

// For members working on the whole map: no arguments, no result.
template <void (Landschaft::*op)()>
void ganze_karte(Labor& l, Argumente& a) {
    a.fertig();
    (l.welt.land().*op)();
}

void aenderung_testen(Labor& l, Argumente& a) {
    const Ecke e = ecke(a);
    const int f = firma(a);
    const std::string richtung = a.wort("heben or senken");
    a.fertig();
    if (richtung != "heben" && richtung != "senken") throw Laborfehler("heben or senken, not " + richtung);
    // The last argument is true only for "senken"; the check's answer is printed as a number.
    l.drucken(std::to_string(l.welt.land().aenderung_testen(e.x, e.y, f, richtung == "senken")));
}

void gesperrt(Labor& l, Argumente& a) {
    a.fertig();
    const Landschaft& land = l.welt.land();
    // The landscape's lock flag and the position it holds, printed as they stand.
    l.drucken("gesperrt " + std::to_string(land.gesperrt) + " sperr " + std::to_string(land.sperr_x) + " " +
              std::to_string(land.sperr_y));
}

// The mouse move the check owes the view, taken as the main loop would.
void mausbewegung(Labor& l, Argumente& a) {
    a.fertig();
    l.drucken("mausbewegung_offen " + std::to_string(mausbewegung_offen));
    // Cleared after printing, so the next check starts with no pending move, as when the main loop
    // has taken it.
    mausbewegung_offen = 0;
}

void markierung_loeschen(Labor&, Argumente& a) {
    a.fertig();
    // Takes no arguments beyond the check that none are left.
    markierung->loeschen();
}

// Terrain commands by name; most point at a template instance bound to one Landschaft member.
constexpr Laborbefehl befehle[] = {
    {"anheben", "X Y COMPANY", mit_firma<&Landschaft::anheben>},
    {"absenken", "X Y COMPANY", mit_firma<&Landschaft::absenken>},
    {"nachbarn_anheben", "X Y", an_ecke<&Landschaft::nachbarn_anheben>},
    {"nachbarn_absenken", "X Y", an_ecke<&Landschaft::nachbarn_absenken>},
    {"fahrzeuge_pruefen", "X Y COMPANY", mit_firma<&Landschaft::fahrzeuge_pruefen>},
    {"hindernisse_pruefen", "X Y", an_ecke<&Landschaft::hindernisse_pruefen>},
    {"heben_senken_loeschen", "X Y", an_ecke<&Landschaft::heben_senken_loeschen>},
    {"aenderung_testen", "X Y COMPANY heben|senken", aenderung_testen},
    {"feld_auffrischen", "X Y", an_ecke<&Landschaft::feld_auffrischen>},
    {"neigung", "X Y", an_ecke<&Landschaft::neigung>},
    {"neigungen_berechnen", "", ganze_karte<&Landschaft::neigungen_berechnen>},
    {"anheben_kosten", "X Y", an_ecke<&Landschaft::anheben_kosten>},
    {"absenken_kosten", "X Y", an_ecke<&Landschaft::absenken_kosten>},
    {"flaeche_anheben", "X Y", an_ecke<&Landschaft::flaeche_anheben>},
    {"flaeche_absenken", "X Y", an_ecke<&Landschaft::flaeche_absenken>},
    {"flaeche_anheben_kosten", "X Y", an_ecke<&Landschaft::flaeche_anheben_kosten>},
    {"flaeche_absenken_kosten", "X Y", an_ecke<&Landschaft::flaeche_absenken_kosten>},
    {"karte_loeschen", "", ganze_karte<&Landschaft::karte_loeschen>},
    {"alles_neu_zeichnen", "", ganze_karte<&Landschaft::alles_neu_zeichnen>},
    {"feldchange_loeschen", "", ganze_karte<&Landschaft::feldchange_loeschen>},
    {"markierung_loeschen", "", markierung_loeschen},
    {"gesperrt", "", gesperrt},
    {"mausbewegung", "", mausbewegung},
};

}  // namespace

std::span<const Laborbefehl> gelaendebefehle() { return befehle; }

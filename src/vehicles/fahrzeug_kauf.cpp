#include "vehicles/fahrzeug_kauf.h"

#include "app/the_app.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "view/spiel_feld.h"

namespace {

constexpr int erster_kaufmonat = 6;  // a model of this year is sold from July

bool angeboten(const Spieldaten& d, int modell) {
    if (modell == 0) return true;
    const int jahr = d.fahrzeugtypen[static_cast<size_t>(modell)].jahr;
    return jahr < d.jahr || (jahr == d.jahr && d.monat >= erster_kaufmonat);
}

}  // namespace

std::string verkaufen(const Verkauf& v) {
    Spieldaten& d = *spieldaten;
    const int64_t preis = d.fahrzeugtypen[static_cast<size_t>(v.modell)].preis;
    std::string fehler;
    if (!angeboten(d, v.modell))
        fehler = "model " + std::to_string(v.modell) + " is not sold yet";
    else if (d.geld[0] < preis)
        fehler = "the money does not reach the price " + std::to_string(preis);
    if (!fehler.empty()) {
        v.freigeben();
        return fehler;
    }
    if (spiel_feld != nullptr) {
        spiel_feld->feld_x = v.x;
        spiel_feld->feld_y = v.y;
    }
    d.kauf_wahl[v.wahl] = v.wahl_wert;
    v.bauen();
    kauf_buchen(0, preis, 0, 1);
    an_hauptfenster(v.schliessen, 0);
    return {};
}

#include "vehicles/lkw_kauf.h"

#include <charconv>

#include "app/the_app.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaude_basis.h"
#include "buildings/gebaude_liste.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "view/spiel_feld.h"

namespace {

constexpr int lkw_typen = 4;       // the shop's rows: models 0, 3, 6, 9
constexpr int erster_kaufmonat = 6;  // a model of this year is sold from July

bool angeboten(const Spieldaten& d, int modell) {
    if (modell == 0) return true;
    const int jahr = d.fahrzeugtypen[static_cast<size_t>(modell)].jahr;
    return jahr < d.jahr || (jahr == d.jahr && d.monat >= erster_kaufmonat);
}

// The click's checks: a truck terminal of the player with no vehicle on it or reserved for one.
std::string terminal_pruefen(int x, int y, Gebaude_basis*& terminal) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return "the field is off the map";
    terminal = f->gebaude() && gebaude_liste != nullptr ? gebaude_liste->bei(f->geb_num()) : nullptr;
    if (terminal == nullptr || wegenetz == nullptr || wegenetz->terminal_art(x, y) != 1) return "no truck terminal";
    if (f->belegt() != 0 || terminal->ist_belegt(x, y) != 0) return "a vehicle stands on the terminal";
    if (f->spieler() != 0) return "the terminal's road is not the player's";
    return {};
}

}  // namespace

std::string lkw_kaufen(int x, int y, int modell) {
    Spieldaten& d = *spieldaten;
    Gebaude_basis* terminal = nullptr;
    if (std::string fehler = terminal_pruefen(x, y, terminal); !fehler.empty()) return fehler;
    if (modell < 0 || modell > 3 * (lkw_typen - 1) || modell % 3 != 0) return "the shop sells models 0, 3, 6 and 9";
    // The shop opens: the terminal is reserved until the truck stands on it or the shop is left.
    terminal->belegen(x, y);
    const int64_t preis = d.fahrzeugtypen[static_cast<size_t>(modell)].preis;
    std::string fehler;
    if (!angeboten(d, modell))
        fehler = "model " + std::to_string(modell) + " is not sold yet";
    else if (d.geld[0] < preis)
        fehler = "the money does not reach the price " + std::to_string(preis);
    if (!fehler.empty()) {
        terminal->freigeben(x, y);
        return fehler;
    }
    d.fahrplan_merken = 1;
    if (spiel_feld != nullptr) {
        spiel_feld->feld_x = x;
        spiel_feld->feld_y = y;
    }
    d.kauf_wahl[0] = modell;
    fahrzeug_liste.neu<Lkw>(terminal->x, terminal->y, modell);
    kauf_buchen(0, preis, 0, 1);
    an_hauptfenster(UM_FAHRZEUG_KAUF_LKW_SCHLIESSEN, 0);
    return {};
}

std::string kaufen_befehl(const std::vector<std::string>& worte) {
    int z[3] = {};
    bool gut = worte.size() == 4 && worte[0] == "lkw";
    for (size_t i = 0; gut && i < 3; ++i) {
        const std::string& w = worte[i + 1];
        gut = std::from_chars(w.data(), w.data() + w.size(), z[i]).ec == std::errc{};
    }
    if (!gut) return "kaufen lkw X Y MODELL";
    return lkw_kaufen(z[0], z[1], z[2]);
}

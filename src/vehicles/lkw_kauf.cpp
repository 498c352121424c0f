#include "vehicles/lkw_kauf.h"

#include <charconv>

#include "app/um_nachrichten.h"
#include "buildings/gebaude_basis.h"
#include "buildings/gebaude_liste.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_kauf.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"

namespace {

constexpr int lkw_typen = 4;  // the shop's rows: models 0, 3, 6, 9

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
    Gebaude_basis* terminal = nullptr;
    if (std::string fehler = terminal_pruefen(x, y, terminal); !fehler.empty()) return fehler;
    if (modell < 0 || modell > 3 * (lkw_typen - 1) || modell % 3 != 0) return "the shop sells models 0, 3, 6 and 9";
    // The shop opens: the terminal is reserved, and stays so for the truck bought.
    terminal->belegen(x, y);
    Verkauf v{.x = x, .y = y, .modell = modell, .wahl = 0, .wahl_wert = modell, .schliessen = UM_FAHRZEUG_KAUF_LKW_SCHLIESSEN};
    v.freigeben = [terminal, x, y] { terminal->freigeben(x, y); };
    v.bauen = [terminal, modell] {
        spieldaten->fahrplan_merken = 1;
        fahrzeug_liste.neu<Lkw>(terminal->x, terminal->y, modell);
    };
    return verkaufen(v);
}

std::string kaufen_befehl(const std::vector<std::string>& worte) {
    struct Art {
        std::string_view wort;
        std::string (*kaufen)(int, int, int);
    };
    static constexpr Art arten[] = {{"lkw", lkw_kaufen}, {"schiff", schiff_kaufen}, {"flugzeug", flugzeug_kaufen}};
    const Art* art = nullptr;
    for (const Art& a : arten)
        if (!worte.empty() && worte[0] == a.wort) art = &a;
    int z[3] = {};
    bool gut = worte.size() == 4 && art != nullptr;
    for (size_t i = 0; gut && i < 3; ++i) {
        const std::string& w = worte[i + 1];
        gut = std::from_chars(w.data(), w.data() + w.size(), z[i]).ec == std::errc{};
    }
    if (!gut) return "kaufen lkw|schiff|flugzeug X Y MODELL";
    return art->kaufen(z[0], z[1], z[2]);
}

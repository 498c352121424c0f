#include "vehicles/lkw_kauf.h"

#include <charconv>

#include "app/um_nachrichten.h"
#include "buildings/gebaude_basis.h"
#include "buildings/gebaude_liste.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_kauf.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/lkw.h"
#include "vehicles/zug.h"

namespace {

constexpr int lkw_typen = 4;  // the shop's rows: models 0, 3, 6, 9

// What the truck and the rail terminal's click check differently.
struct Terminalart {
    bool schiene;
    const char* keines;
    const char* fremder_weg;
};
constexpr Terminalart lkw_terminal{false, "no truck terminal", "the terminal's road is not the player's"};
constexpr Terminalart bahn_terminal{true, "no rail terminal", "the terminal's rail is not the player's"};

// The click's checks: a terminal of the player with no vehicle on the field or reserved for one.
std::string terminal_pruefen(int x, int y, const Terminalart& art, Gebaude_basis*& terminal) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return "the field is off the map";
    terminal = f->gebaude() && gebaude_liste != nullptr ? gebaude_liste->bei(f->geb_num()) : nullptr;
    const int t = terminal != nullptr && wegenetz != nullptr ? wegenetz->terminal_art(x, y) : 0;
    if (art.schiene ? t != 4 && t != 5 : t != 1) return art.keines;
    if (f->belegt() != 0 || terminal->ist_belegt(x, y) != 0) return "a vehicle stands on the terminal";
    if (f->spieler() != 0) return art.fremder_weg;
    return {};
}

// The locomotive rows of a rail type 4..6: the first model and how many.
struct Lokreihe {
    int erstes, anzahl;
};
Lokreihe lokreihe(int wegart) {
    if (wegart == Wegart::monorail) return {15, 3};
    if (wegart == Wegart::supraleiter) return {18, 1};
    return {10, 5};
}

}  // namespace

std::string lkw_kaufen(int x, int y, int modell) {
    Gebaude_basis* terminal = nullptr;
    if (std::string fehler = terminal_pruefen(x, y, lkw_terminal, terminal); !fehler.empty()) return fehler;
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

std::string zug_kaufen(int x, int y, int modell) {
    Gebaude_basis* terminal = nullptr;
    if (std::string fehler = terminal_pruefen(x, y, bahn_terminal, terminal); !fehler.empty()) return fehler;
    const int wegart = feld_an(x, y).wegart();
    if (wegart < Wegart::schiene || wegart > Wegart::supraleiter) return "the platform carries no track";
    const Lokreihe reihe = lokreihe(wegart);
    if (modell < reihe.erstes || modell >= reihe.erstes + reihe.anzahl)
        return "the shop sells models " + std::to_string(reihe.erstes) + ".." + std::to_string(reihe.erstes + reihe.anzahl - 1) +
               " for this track";
    terminal->belegen(x, y);
    // Rail and monorail rows are remembered in entries 1 and 2; the one superconductor row in none.
    const size_t wahl = wegart == Wegart::supraleiter ? 1 : static_cast<size_t>(wegart - 3);
    const int32_t wert = wegart == Wegart::supraleiter ? spieldaten->kauf_wahl[1] : modell - reihe.erstes;
    Verkauf v{.x = x, .y = y, .modell = modell, .wahl = wahl, .wahl_wert = wert, .schliessen = UM_FAHRZEUG_KAUF_SCHLIESSEN};
    v.freigeben = [terminal, x, y] { terminal->freigeben(x, y); };
    v.bauen = [terminal, x, y, modell, wegart] {
        // The shop lets the terminal go before the train stands on the clicked platform at its origin end.
        terminal->freigeben(x, y);
        spieldaten->fahrplan_merken = 1;
        const int typ = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(terminal->x, terminal->y) : -2;
        const int sx = typ == 7 || typ == 9 ? x : terminal->x;
        const int sy = typ == 6 || typ == 8 ? y : terminal->y;
        fahrzeug_liste.neu<Zug>(sx, sy, modell, wegart);
    };
    return verkaufen(v);
}

std::string kaufen_befehl(const std::vector<std::string>& worte) {
    struct Art {
        std::string_view wort;
        std::string (*kaufen)(int, int, int);
    };
    static constexpr Art arten[] = {{"lkw", lkw_kaufen}, {"zug", zug_kaufen}, {"schiff", schiff_kaufen}, {"flugzeug", flugzeug_kaufen}};
    const Art* art = nullptr;
    for (const Art& a : arten)
        if (!worte.empty() && worte[0] == a.wort) art = &a;
    int z[3] = {};
    bool gut = worte.size() == 4 && art != nullptr;
    for (size_t i = 0; gut && i < 3; ++i) {
        const std::string& w = worte[i + 1];
        gut = std::from_chars(w.data(), w.data() + w.size(), z[i]).ec == std::errc{};
    }
    if (!gut) return "kaufen lkw|zug|schiff|flugzeug X Y MODELL";
    return art->kaufen(z[0], z[1], z[2]);
}

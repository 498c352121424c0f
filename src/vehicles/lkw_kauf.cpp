/*
 * Buys a truck or a train for a clicked terminal field and reads the map lab's purchase words.
 * Each buy runs the shared field checks of terminal_pruefen, then its own model check, reserves
 * the terminal and hands a filled order to verkaufen. kaufen_befehl parses the words with
 * kaufen_lesen and dispatches on the vehicle kind. A refusal before the reservation leaves the
 * terminal untouched.
 */
#include "vehicles/lkw_kauf.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "state/spiel_nachrichten.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_kauf.h"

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
    // t stays 0 when the field has no building or there is no road net, so the type check below
    // refuses before terminal is dereferenced.
    const int t = terminal != nullptr && wegenetz != nullptr ? wegenetz->terminal_art(x, y) : 0;
    if (art.schiene ? t != 4 && t != 5 : t != 1) return art.keines;
    if (f->belegt() != 0 || terminal->ist_belegt(x, y) != 0) return "a vehicle stands on the terminal";
    if (f->spieler() != 0) return art.fremder_weg;
    return {};
}

}  // namespace

std::string lkw_kaufen(int x, int y, int modell) {
    Gebaude_basis* terminal = nullptr;
    if (std::string fehler = terminal_pruefen(x, y, lkw_terminal, terminal); !fehler.empty()) return fehler;
    // With four rows the highest model is 3 * 3 = 9: model 7 fails modulo 3, model 12 exceeds 9,
    // and both are refused before the reservation is taken.
    if (modell < 0 || modell > 3 * (lkw_typen - 1) || modell % 3 != 0) return "the shop sells models 0, 3, 6 and 9";
    // The shop opens: the terminal is reserved, and stays so for the truck bought.
    terminal->belegen(x, y);
    return verkaufen({.art = Kaufart::lkw, .station = terminal, .x = x, .y = y, .modell = modell, .wahl = 0,
                      .wahl_wert = modell, .schliessen = UM_FAHRZEUG_KAUF_LKW_SCHLIESSEN, .platz_x = x, .platz_y = y});
}

std::string zug_kaufen(int x, int y, int modell) {
    Gebaude_basis* terminal = nullptr;
    if (std::string fehler = terminal_pruefen(x, y, bahn_terminal, terminal); !fehler.empty()) return fehler;
    const int wegart = feld_an(x, y).wegart();
    if (wegart < Wegart::schiene || wegart > Wegart::supraleiter) return "the platform carries no track";
    const Modellreihe reihe = lokreihe(wegart);
    if (modell < reihe.erstes || modell >= reihe.erstes + reihe.anzahl)
        return "the shop sells models " + std::to_string(reihe.erstes) + ".." + std::to_string(reihe.erstes + reihe.anzahl - 1) +
               " for this track";
    terminal->belegen(x, y);
    // Rail and monorail rows are remembered in entries 1 and 2; the one superconductor row in none.
    const size_t wahl = wegart == Wegart::supraleiter ? 1 : static_cast<size_t>(wegart - 3);
    const int32_t wert = wegart == Wegart::supraleiter ? spieldaten->kauf_wahl[1] : modell - reihe.erstes;
    return verkaufen({.art = Kaufart::zug, .station = terminal, .x = x, .y = y, .modell = modell, .wegart = wegart,
                      .wahl = wahl, .wahl_wert = wert, .schliessen = UM_FAHRZEUG_KAUF_SCHLIESSEN, .platz_x = x, .platz_y = y});
}

std::optional<Kaufbefehl> kaufen_lesen(const std::vector<std::string>& worte) {
    static constexpr std::string_view arten[] = {"lkw", "zug", "schiff", "flugzeug"};  // in Kaufart order
    if (worte.size() != 4) return std::nullopt;
    const auto art = std::find(std::begin(arten), std::end(arten), worte[0]);
    int z[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        const std::string& w = worte[i + 1];
        // Exactly the kind and three numbers are needed; from_chars fails on an empty word, a
        // leading '+' or space, or a value outside int.
        if (std::from_chars(w.data(), w.data() + w.size(), z[i]).ec != std::errc{}) return std::nullopt;
    }
    // The kind is checked only after the numbers. Its position in arten gives the Kaufart, so
    // {"zug", "3", "4", "12"} yields kind 1 at (3, 4) with model 12.
    if (art == std::end(arten)) return std::nullopt;
    return Kaufbefehl{static_cast<Kaufart>(art - std::begin(arten)), z[0], z[1], z[2]};
}

std::string kaufen_befehl(const std::vector<std::string>& worte) {
    // The table is indexed by Kaufart in the same order as arten, so each parsed kind reaches its
    // own buy function.
    static constexpr std::string (*kaufen[])(int, int, int) = {lkw_kaufen, zug_kaufen, schiff_kaufen, flugzeug_kaufen};
    const std::optional<Kaufbefehl> b = kaufen_lesen(worte);
    if (!b) return kaufen_syntax;
    return kaufen[static_cast<size_t>(b->art)](b->x, b->y, b->modell);
}

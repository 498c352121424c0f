/*
 * Registers two script commands that drive a vehicle purchase the way a player would. zeiger_klick
 * puts the pointer on a field and fires the station click. kaufen follows that click by choosing
 * the model's row in the shop it opened and sending OK. Both return "" on success or a fault text.
 * Pending window messages are dispatched after each click, so an opened shop exists before it is
 * looked up.
 */
#include "screens/fahrzeugkauf_skript.h"

#include <algorithm>
#include <charconv>

#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "land/karte.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "timetable/fahrplan_skript.h"
#include "vehicles/lkw_kauf.h"
#include "view/spiel_feld.h"

namespace {

constexpr const char* befehl = "kaufen";
constexpr const char* zeiger = "zeiger";
constexpr Bildschirm laeden[] = {Bildschirm::kauf_lkw, Bildschirm::kauf_zug, Bildschirm::kauf_schiff,
                                 Bildschirm::kauf_flug};  // in Kaufart order

// Needs exactly two words, each read as an int by from_chars; otherwise the usage text is
// returned.
std::string zeiger_befehl(const std::vector<std::string>& worte) {
    int z[2] = {};
    bool gut = worte.size() == 2;
    for (size_t i = 0; gut && i < 2; ++i)
        gut = std::from_chars(worte[i].data(), worte[i].data() + worte[i].size(), z[i]).ec == std::errc{};
    return gut ? zeiger_klick(z[0], z[1]) : "zeiger X Y";
}

std::string kaufen(const std::vector<std::string>& worte) {
    const std::optional<Kaufbefehl> b = kaufen_lesen(worte);
    if (!b) return kaufen_syntax;
    // The click comes first; a fault from it ends the purchase before any shop is looked for.
    if (std::string fehler = zeiger_klick(b->x, b->y); !fehler.empty()) return fehler;
    platform::WindowSystem& fenster = platform::platform().windows();
    const Bildschirm laden = laeden[static_cast<size_t>(b->art)];
    auto* shop = hauptfenster->bildschirm_als<Fahrzeugkauf_seite>(laden);
    // The click may open another screen or none at all; only the shop of the requested kind
    // counts.
    if (shop == nullptr) return "the click opened no such shop";
    const auto zeile = std::find(shop->gelistet.begin(), shop->gelistet.end(), b->modell);
    std::string fehler;
    if (zeile == shop->gelistet.end()) {
        fehler = "the shop does not list model " + std::to_string(b->modell);
    } else {
        // Choosing the row and then calling on_liste_gewaehlt mirrors a player's pick before OK is
        // sent.
        shop->modellliste->waehlen(static_cast<int>(zeile - shop->gelistet.begin()));
        shop->on_liste_gewaehlt();
        fenster.send(shop->id(), platform::msg::command, ID_FAHRZEUG_OK);
        // A shop that is still open after OK counts as a refused purchase and is reported as short
        // money.
        if (hauptfenster->offen(laden)) fehler = "the money does not reach the price";
    }
    // A refused purchase leaves the shop as the player would: by "Abbruch".
    if (!fehler.empty()) fenster.send(shop->id(), platform::msg::command, ID_FAHRZEUG_ABBRUCH);
    // Handles the queued OK or Abbruch before the command returns.
    fenster.dispatch_pending();
    return fehler;
}

}  // namespace

std::string zeiger_klick(int x, int y) {
    const Feld* f = karte_feld(x, y);
    // The game checks come before the field test, so without a running game even an off-map field
    // reports "no game is running".
    if (spiel_feld == nullptr || hauptfenster == nullptr) return "no game is running";
    if (f == nullptr) return "the field is off the map";
    fahrplan_vor_kauf();
    spiel_feld->feld_x = x;
    spiel_feld->feld_y = y;
    spiel_feld->stationsklick(*f);
    platform::platform().windows().dispatch_pending();
    return {};
}

// Both commands ignore the script path they are given.
void fahrzeugkauf_skript_anmelden() {
    platform::script::set_game_command(
        befehl, [](const std::vector<std::string>& worte, const std::filesystem::path&) { return kaufen(worte); });
    platform::script::set_game_command(
        zeiger, [](const std::vector<std::string>& worte, const std::filesystem::path&) { return zeiger_befehl(worte); });
}

void fahrzeugkauf_skript_abmelden() {
    platform::script::remove_game_command(befehl);
    platform::script::remove_game_command(zeiger);
}

/*
 * Adds the script command produkt to the test harness. It clicks the pointer onto a map field,
 * checks the production page that opened there, and drives that page's picker with synthetic
 * clicks before closing the page with OK or cancel. Pending messages are dispatched after each
 * step, so the picker's posted report and whatever the command sends are handled before the
 * command returns its result.
 */
#include "screens/produktion_skript.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "screens/fahrzeugkauf_skript.h"
#include "screens/fs_produktion.h"

namespace {

constexpr const char* befehl = "produkt";

// The player's way to a product: a click on the page's product field, then on the product's cell of
// the picker (3 x 3 cells of 64 x 90) or on its field for no product.
void waehlen(FS_PRODUKTION& seite, int produkt) {
    // A click at (100, 100) of the page opens its picker.
    seite.OnLButtonDown(0, {seite.seite_x + 100, seite.seite_y + 100});
    POPUP_PRODUKTE& picker = *seite.produktwahl;
    // The no-product field's centre is the default, so P = -1, or a product missing from the list,
    // clicks there.
    platform::Point punkt{(POPUP_PRODUKTE::ohne_rect.left + POPUP_PRODUKTE::ohne_rect.right) / 2,
                          (POPUP_PRODUKTE::ohne_rect.top + POPUP_PRODUKTE::ohne_rect.bottom) / 2};
    // Only category 0 is scanned; for k = 4 the click lands at the cell centre (204, 177).
    for (int k = 0; k < picker.anzahl[0] && produkt >= 0; ++k)
        if (picker.produkte[0][static_cast<size_t>(k)] == produkt)
            punkt = {POPUP_PRODUKTE::bilder_rect.left + 64 * (k % 3) + 32, POPUP_PRODUKTE::bilder_rect.top + 90 * (k / 3) + 45};
    picker.OnLButtonDown(0, punkt);
    // This dispatch runs the picker's posted UM_PRODUKT_GEWAEHLT, so the page has taken the choice
    // before OK is sent.
    platform::platform().windows().dispatch_pending();
}

std::string produkt(const std::vector<std::string>& worte) {
    int z[3] = {};
    // Exactly three words, X, Y and P, are expected, and each must parse as an int.
    bool gut = worte.size() == 3;
    for (size_t i = 0; gut && i < 3; ++i)
        gut = std::from_chars(worte[i].data(), worte[i].data() + worte[i].size(), z[i]).ec == std::errc{};
    if (!gut) return "expected: produkt X Y P";
    // A non-empty string from the pointer click is its fault and is passed back unchanged.
    if (std::string fehler = zeiger_klick(z[0], z[1]); !fehler.empty()) return fehler;
    // A null result means the click did not bring up a production page.
    auto* seite = hauptfenster->bildschirm_als<FS_PRODUKTION>(Bildschirm::produktion);
    if (seite == nullptr) return "no factory on field " + std::to_string(z[0]) + " " + std::to_string(z[1]);
    platform::WindowSystem& fenster = platform::platform().windows();
    const std::vector<int> angebot = seite->angebot();
    std::string fehler;
    // A rival's factory is rejected before the offer is checked; -1 is always allowed, since it
    // picks no product.
    if (!seite->eigene_fabrik())
        fehler = "only the player's own factories";
    else if (z[2] != -1 && std::find(angebot.begin(), angebot.end(), z[2]) == angebot.end())
        fehler = "the factory makes none of product " + std::to_string(z[2]);
    // On a fault no product is picked, and the page gets ID_PROD_ABBRUCH instead of ID_PROD_OK.
    if (fehler.empty()) waehlen(*seite, z[2]);
    fenster.send(seite->id(), platform::msg::command, fehler.empty() ? ID_PROD_OK : ID_PROD_ABBRUCH);
    fenster.dispatch_pending();
    // An empty string reports success to the harness.
    return fehler;
}

}  // namespace

void produktion_skript_anmelden() {
    // The lambda ignores the script's path argument and passes on only the words.
    platform::script::set_game_command(
        befehl, [](const std::vector<std::string>& worte, const std::filesystem::path&) { return produkt(worte); });
}

void produktion_skript_abmelden() { platform::script::remove_game_command(befehl); }

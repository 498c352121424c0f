/*
 * Drives the open timetable page from a harness command by feeding it the same clicks and commands
 * the player would make. fahrplan_skriptbefehl parses the words and opens the page for the
 * vehicle. Then halt_setzen selects each row, picks the station on the minimap, fills the load
 * slots through the picker handler and sets the checkbox. Surplus rows are deleted before OK.
 * Registration binds all of this to the game command name.
 */
#include "timetable/fahrplan_skript.h"

#include <algorithm>
#include <charconv>

#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "land/karte.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "screens/popup_produkte.h"
#include "timetable/fahrplan_intern.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrplan_setzen.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_zeilen.h"

namespace {

// One name serves both registering and removing the command, so the two always match.
constexpr const char* skriptbefehl = "fahrplan";

platform::Point mitte(const platform::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A left click at a page point, as the window system would deliver it.
void klicken(FS_FAHRPLAN_NEU& s, platform::Point p) { s.OnLButtonDown(0, {p.x + s.seite_x, p.y + s.seite_y}); }

// Goes through the window system's command message, as a button press would, so on_command handles
// it.
void befehl(FS_FAHRPLAN_NEU& s, uint32_t id) { platform::platform().windows().send(s.id(), platform::msg::command, id); }

// Scrolls the minimap with its arrows until the marker at (x, y) lies in the window.
void hinscrollen(FS_FAHRPLAN_NEU& s, int x, int y) {
    // Which 128-pixel step of the map holds the point, capped at the last step 2. For example, x =
    // 300 gives 300 / 128 = 2, and x = 200 gives 1.
    const int zx = std::min(2, x / 128), zy = std::min(2, y / 128);
    while (s.karte_schritt_x < zx) befehl(s, ID_KARTE_RECHTS);
    while (s.karte_schritt_x > zx) befehl(s, ID_KARTE_LINKS);
    while (s.karte_schritt_y < zy) befehl(s, ID_KARTE_RUNTER);
    while (s.karte_schritt_y > zy) befehl(s, ID_KARTE_HOCH);
}

// Sets page row i to the stop h and answers an error text, or empty when the row was set.
std::string halt_setzen(FS_FAHRPLAN_NEU& s, int i, const Fahrplanhalt& h) {
    // The name click makes row i the selected stop, and the minimap click below writes into that
    // selected row.
    klicken(s, mitte(s.namen_rect[static_cast<size_t>(i)]));
    const Feld* f = karte_feld(h.x, h.y);
    const int nummer = f != nullptr && f->gebaude() ? f->geb_num() : -1;
    // auswahl_letzter is the last valid index, so the search range ends one past it.
    const auto ende = s.auswahlliste.begin() + s.auswahl_letzter + 1;
    const auto e = std::find_if(s.auswahlliste.begin(), ende, [nummer](const Auswahl_rechteck& r) { return r.gebaeude == nummer; });
    const std::string feld = std::to_string(h.x) + " " + std::to_string(h.y);
    if (nummer < 0 || e == ende) return "the page offers no station on " + feld;
    // The marker must be inside the visible minimap window, or the click would miss it.
    hinscrollen(s, e->links, e->oben);
    // Clicks 4 pixels inside the entry's corner. karte_klick adds back the scroll and karte_pos,
    // so it recovers map point links + 4, oben + 4.
    klicken(s, {e->links + 4 - 128 * s.karte_schritt_x + FS_FAHRPLAN_NEU::karte_pos.x,
                e->oben + 4 - 128 * s.karte_schritt_y + FS_FAHRPLAN_NEU::karte_pos.y});
    // This checks only that row i now holds a stop. karte_klick writes nothing for a building the
    // player doesn't own or whose code it doesn't accept.
    if (!FS_FAHRPLAN_NEU::halt_benutzt(i)) return "the station on " + feld + " is not the player's";
    // Only slots up to the vehicle's last load place are set, and slots already holding the wanted
    // product are skipped.
    for (int j = 0; j <= s.letzter_ladeplatz; ++j) {
        const auto produkt = static_cast<uint8_t>(h.produkte[static_cast<size_t>(j)]);
        if (s.ladeplan[static_cast<size_t>(i * 6 + j)] == produkt) continue;
        const platform::Rect& r = s.lade_rect[static_cast<size_t>(i)];
        // The x lands at 340 + 36 * j + 16. tafel_klick computes (36 * j + 16) / 36 = j, so slot j
        // becomes the clicked slot.
        klicken(s, {r.left + 36 * j + 16, r.top + 16});
        // The picker's choice as its click reports it.
        s.produkte->wahl = produkt == fahrplan::leer ? POPUP_PRODUKTE::ohne_produkt : produkt;
        // Keeps on_produkt_gewaehlt from copying the choice into the following slots, since each
        // slot is set on its own.
        s.auf_folgende = 0;
        s.on_produkt_gewaehlt();
    }
    // The checkbox only toggles, so it is clicked just when its state differs from the wanted one.
    if ((s.halt_haken[static_cast<size_t>(i)] != 0) != h.warten) klicken(s, mitte(s.haken_rect[static_cast<size_t>(i)]));
    return {};
}

}  // namespace

void fahrplan_vor_kauf() {
    if (fahrplan_fenster != nullptr) befehl(*fahrplan_fenster, ID_FAHRPLAN_ABBRUCH);
}

std::string fahrplan_skriptbefehl(const std::vector<std::string>& worte) {
    // Without a main window, the stops are handed to fahrplan_befehl instead of the page.
    if (hauptfenster == nullptr) return fahrplan_befehl(worte);
    int platz = 0;
    // The first word must parse as an integer vehicle place.
    if (worte.empty() || std::from_chars(worte[0].data(), worte[0].data() + worte[0].size(), platz).ec != std::errc{})
        return "fahrplan PLACE X Y [laden P,P,P,P,P,P] [warten] ...";
    Fahrzeug* v = fahrzeug_an_platz(platz);
    if (v == nullptr) return "no vehicle at place " + worte[0];
    std::vector<Fahrplanhalt> halte;
    if (std::string fehler = fahrplan_lesen(worte, 1, halte); !fehler.empty()) return fehler;
    // A page open for another vehicle is cancelled before this vehicle's page opens.
    if (fahrplan_fenster != nullptr && fahrplan_fenster->fahrzeug != v) fahrplan_vor_kauf();
    if (fahrplan_fenster == nullptr) {
        // As a click on the vehicle opens it.
        spieldaten->fahrplan_merken = 0;
        spieldaten->umschalt_klick = 0;
        hauptfenster->fahrplan_oeffnen(*v);
    }
    FS_FAHRPLAN_NEU& s = *fahrplan_fenster;
    // At the first stop that fails, the page is cancelled rather than confirmed, and the error is
    // answered.
    for (size_t i = 0; i < halte.size(); ++i)
        if (std::string fehler = halt_setzen(s, static_cast<int>(i), halte[i]); !fehler.empty()) {
            befehl(s, ID_FAHRPLAN_ABBRUCH);
            return fehler;
        }
    const int n = static_cast<int>(halte.size());
    // Each pass selects row n, the first row past the script's stops, and deletes it. This repeats
    // while the page counts more stops than n.
    while (n >= 1 && s.halteanzahl > n) {
        klicken(s, mitte(s.namen_rect[static_cast<size_t>(n)]));
        befehl(s, ID_KNOTEN_LOESCHEN);
    }
    befehl(s, ID_FAHRPLAN_OK);
    return {};
}

void fahrplan_skript_anmelden() {
    // The script path argument is not used.
    platform::script::set_game_command(skriptbefehl, [](const std::vector<std::string>& worte, const std::filesystem::path&) {
        return fahrplan_skriptbefehl(worte);
    });
}

void fahrplan_skript_abmelden() { platform::script::remove_game_command(skriptbefehl); }

#include "loesung_skript.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "../map/kartenlabor.h"
#include "app/hauptschleife.h"
#include "beweis.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "timetable/fahrplan_skript.h"
#include "view/spiel_feld.h"

namespace {

namespace fs = std::filesystem;

constexpr int ticks_im_jahr = 48;

std::string datum(const Spieldaten& s) { return std::to_string(s.monat + 1) + "/" + std::to_string(s.jahr); }

// The player's waits ran the loop's own clocks on, a pass a millisecond from the latest of them, as the
// builder's runner does: the main loop goes on from there, so its passes are the runner's.
void uhren_nachziehen(Uhr& u, uint32_t jetzt) {
    const uint32_t stand = std::max({u.gegner.letzter, u.fahrzeuge.letzter, u.takt.letzter});
    const uint32_t versatz = stand - jetzt;
    for (Uhr::Gruppe* g : {&u.gegner, &u.fahrzeuge, &u.takt}) g->letzter -= versatz;
}

// The running level's description, where careers and missions carry their proofs.
fs::path laufende_beschreibung(const Spieldaten& s, const fs::path& ordner) {
    Levelbeschreibung name;
    name.art = s.spielart == Spielart::karriere ? Levelart::karriere : Levelart::mission;
    name.gruppe = levelparameter.karriere / 256;
    name.nummer = levelparameter.karriere % 256;
    return ordner / (name.name() + ".txt");
}

std::optional<std::string> ergebnis() {
    if (spieldaten == nullptr) return "the game has closed";
    const Spieldaten& s = *spieldaten;
    if (s.ergebnis_gemeldet == 0) return std::nullopt;
    if (level_verloren(s)) return "the level is lost in " + datum(s);
    return std::string();
}

std::string loesung(const std::vector<std::string>& w, const fs::path& skriptordner) {
    if (w.size() != 1) return "expected: loesung FOLDER";
    if (spieldaten == nullptr || hauptdialog == nullptr) return "no game is running";
    Spieldaten& s = *spieldaten;
    if (s.spielart != Spielart::karriere && s.spielart != Spielart::mission) return "the game is no career level or mission";
    if (s.ergebnis_gemeldet != 0) return "the level has already ended";
    const fs::path datei = laufende_beschreibung(s, skriptordner / w[0]);
    try {
        const Levelbeschreibung b = beschreibung_lesen(datei_lesen(datei), datei);
        if (b.loesung.empty()) throw Baufehler(0, "no loesung lines");
        Labor labor{Kartenwelt(Kartenwelt::Laufendes_spiel{}), datei.parent_path(), {}, {}};
        for (const Anweisung& a : b.loesung) {
            loesung_zeile_spielen(labor, a);
            // A purchase opened the new vehicle's timetable page; the player leaves it by cancel and
            // gives the stops as the line says.
            fahrplan_vor_kauf();
        }
    } catch (const Baufehler& e) {
        return fehlertext(datei, e);
    }
    uhren_nachziehen(s.uhr, platform::platform().clock().now_ms());
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    // Until a year after the end year at the latest: by then the game has told the loss.
    const auto ticks = static_cast<uint64_t>(std::max(levelparameter.endjahr + 2 - s.jahr, 1) * ticks_im_jahr);
    platform::script::run_on({ergebnis, ticks * (taktlaenge + 1)});
    return {};
}

}  // namespace

void loesung_skript_anmelden() { platform::script::set_game_command("loesung", loesung); }

#include "view/ansicht_skript.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/hauptdialog.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaude_liste.h"
#include "cities/stadt_liste.h"
#include "land/kartenvorlage.h"
#include "platform/headless/script.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

namespace skript = platform::script;

constexpr const char* abschnitt = "ansicht";
constexpr const char* befehl = "view";
constexpr const char* kartenbefehl = "map";

std::string zahl(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", wert);
    return text;
}

// A display switch of the game state.
std::string schalter(int32_t Optionen::*feld) { return spieldaten != nullptr ? std::to_string(spieldaten->*feld) : "-"; }

int animationen(const SPIEL_FELD& ansicht) {
    int n = 0;
    for (const Feld_animation* a = ansicht.animationen; a != nullptr; a = a->naechste) ++n;
    return n;
}

bool lesen(const std::string& wort, int& wert) {
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    return fehler == std::errc{} && ende == wort.data() + wort.size();
}

bool lesen(const std::string& wort, double& wert) {
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    return fehler == std::errc{} && ende == wort.data() + wort.size();
}

// view zoom Z rotation R [scroll H V]: the view jumps as the panel's rotation and zoom commands make it
// jump. A new rotation reloads the rotation's sheets.
std::string ansicht_setzen(SPIEL_FELD& ansicht, const std::vector<std::string>& w) {
    int z = 0, drehung = 0;
    double h = ansicht.scroll_h, v = ansicht.scroll_v;
    const bool mit_scroll = w.size() == 7;
    if ((w.size() != 4 && !mit_scroll) || w[0] != "zoom" || w[2] != "rotation" || !lesen(w[1], z) ||
        !lesen(w[3], drehung) || (mit_scroll && (w[4] != "scroll" || !lesen(w[5], h) || !lesen(w[6], v))))
        return "expected: view zoom Z rotation R [scroll H V]";
    if (z != 1 && z != 2 && z != 4 && z != 16) return "zoom " + std::to_string(z) + " is not 1, 2, 4 or 16";
    if (drehung < 0 || drehung > 3) return "rotation " + std::to_string(drehung) + " is not 0..3";
    if (z == 16 && mit_scroll) return "the overview takes its own position";
    Spieldaten& d = *spieldaten;
    const bool gedreht = drehung != d.drehung;
    d.drehung = drehung;
    if (gedreht && vorgaben != nullptr) vorgaben->grafiksatz_nachladen();
    if (z == 16) {
        ansicht.ansicht_1_16();
        return {};
    }
    ansicht.zoom = z;
    ansicht.scroll_h = h;
    ansicht.scroll_v = v;
    ansicht.zoom_geaendert();
    ansicht.nach_sprung();
    return {};
}

// map FILE [MORE ...]: a fixture map in the map lab's text form in place of the running game's map,
// the lines of further files on it as it stands (a month, a few fields), then the whole view redrawn
// where it stands.
std::string karte_laden(SPIEL_FELD& ansicht, const std::vector<std::string>& w, const std::filesystem::path& ordner) {
    if (w.empty()) return "expected: map FILE [MORE ...]";
    std::vector<std::string> texte;
    for (const std::string& name : w) {
        std::ifstream datei(ordner / name, std::ios::binary);
        if (!datei) return "cannot read " + (ordner / name).string();
        texte.emplace_back((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    }
    // The fixture replaces the game's map with what stands on it, as a level read does; its buildings
    // are built by the game.
    if (gebaude_liste != nullptr) gebaude_liste->alle_loeschen();
    if (stadt_liste != nullptr) stadt_liste->alle_loeschen();
    ansicht.animationen_loeschen();
    const Vorlage ziel{spieldaten->felder, *vorgaben, vorlagengebaeude_setzen, vorlagenstadt_setzen, &spieldaten->monat};
    for (size_t i = 0; i < texte.size(); ++i)
        if (const auto fehler = i == 0 ? vorlage_lesen(texte[i], ziel) : vorlage_zeilen(texte[i], ziel))
            return w[i] + " line " + std::to_string(fehler->zeile) + ": " + fehler->meldung;
    ansicht.nach_sprung();
    return {};
}

// view tool N [bridge] [tunnel] [brush B]: the tool, modes and brush the control panel would choose.
std::string werkzeug_setzen(SPIEL_FELD& ansicht, const std::vector<std::string>& w) {
    const std::string muster = "expected: view tool N [bridge] [tunnel] [brush B]";
    int werkzeug = 0, pinsel = 1, bruecke = 0, tunnel = 0;
    if (w.size() < 2 || !lesen(w[1], werkzeug)) return muster;
    for (size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "bridge")
            bruecke = 1;
        else if (w[i] == "tunnel")
            tunnel = 1;
        else if (w[i] == "brush" && i + 1 < w.size() && lesen(w[i + 1], pinsel))
            ++i;
        else
            return muster;
    }
    if (pinsel != 1 && (pinsel < 3 || pinsel > 6)) return "brush " + std::to_string(pinsel) + " is not 1 or 3..6";
    ansicht.werkzeug = werkzeug;
    ansicht.brueckenmodus = bruecke;
    ansicht.tunnelmodus = tunnel;
    if (hauptdialog != nullptr) hauptdialog->pinsel = pinsel;
    return {};
}

// view zoom_wahl Z: the zoom a click in the overview returns to.
std::string zoom_wahl_setzen(const std::vector<std::string>& w) {
    int z = 0;
    if (w.size() != 2 || !lesen(w[1], z)) return "expected: view zoom_wahl Z";
    spieldaten->zoom_wahl = z;
    return {};
}

std::string ansicht_befehl(SPIEL_FELD& ansicht, const std::vector<std::string>& w) {
    if (!w.empty() && w[0] == "tool") return werkzeug_setzen(ansicht, w);
    if (!w.empty() && w[0] == "zoom_wahl") return zoom_wahl_setzen(w);
    return ansicht_setzen(ansicht, w);
}

}  // namespace

void ansicht_skript_anmelden(SPIEL_FELD& ansicht) {
    skript::set_dump_section(abschnitt, [&ansicht] {
        const int drehung = spieldaten != nullptr ? spieldaten->drehung : 0;
        return std::vector<std::string>{
            "ansicht zoom " + std::to_string(ansicht.zoom),
            "ansicht drehung " + std::to_string(drehung),
            "ansicht scroll " + zahl(ansicht.scroll_h) + " " + zahl(ansicht.scroll_v),
            "ansicht werkzeug " + std::to_string(ansicht.werkzeug),
            "ansicht feld " + std::to_string(ansicht.feld_x) + " " + std::to_string(ansicht.feld_y),
            "ansicht gitternetz " + schalter(&Spieldaten::zeige_gitternetz),
            "ansicht baeume " + schalter(&Spieldaten::zeige_baeume),
            "ansicht stadtgebaeude " + schalter(&Spieldaten::zeige_stadtgebaeude),
            "ansicht stadtnamen " + schalter(&Spieldaten::zeige_stadtnamen),
            "ansicht gebaeudenamen " + schalter(&Spieldaten::zeige_gebaeudenamen),
            "ansicht produktion " + schalter(&Spieldaten::zeige_produktion),
            "ansicht animationen " + std::to_string(animationen(ansicht)),
            "ansicht zug " + std::to_string(ansicht.zug_start_x) + " " + std::to_string(ansicht.zug_start_y),
            "ansicht bruecke " + std::to_string(ansicht.brueckenmodus) + " tunnel " +
                std::to_string(ansicht.tunnelmodus),
            "ansicht info_art " + std::to_string(spieldaten != nullptr ? spieldaten->info_art : 0),
        };
    });
    skript::set_game_command(befehl, [&ansicht](const std::vector<std::string>& worte, const std::filesystem::path&) {
        return ansicht_befehl(ansicht, worte);
    });
    skript::set_game_command(kartenbefehl, [&ansicht](const std::vector<std::string>& worte,
                                                      const std::filesystem::path& ordner) {
        return karte_laden(ansicht, worte, ordner);
    });
}

void ansicht_skript_abmelden() {
    skript::remove_dump_section(abschnitt);
    skript::remove_game_command(befehl);
    skript::remove_game_command(kartenbefehl);
}

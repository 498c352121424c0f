#include "view/ansicht_skript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/hauptdialog.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/kartenvorlage.h"
#include "platform/headless/script.h"
#include "state/katalog.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_zeilen.h"
#include "view/feld_durchlauf.h"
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

// The scroll position that puts field (x, y) nearest the middle of the view at its zoom and rotation. A
// cell's pixel moves linearly with the two truncated origin sums: three probes give the steps, the sums
// nearest the middle are solved for, and their neighbours compared.
void zentrieren(SPIEL_FELD& ansicht, int x, int y) {
    const Spieldaten& d = *spieldaten;
    Sicht_geometrie g = ansicht;
    const auto pixel = [&](int a, int c) {
        g.scroll_h = (a - c) / 2.0;
        g.scroll_v = (a + c) / 2.0;
        const Feldpunkt p = Felddurchlauf(g, d.drehung, d.bildschirm_breite).pixel(d.felder, x, y);
        return std::pair<double, double>{p.px + 32.0 / g.zoom, p.py + 20.0 / g.zoom};
    };
    const double mx = d.sicht_breite / 2.0, my = d.sicht_hoehe / 2.0;
    const auto [x0, y0] = pixel(0, 0);
    const auto [xa, ya] = pixel(1, 0);
    const auto [xc, yc] = pixel(0, 1);
    const double ax = xa - x0, ay = ya - y0, cx = xc - x0, cy = yc - y0;
    const double det = ax * cy - ay * cx;
    if (det == 0.0) return;
    const int a0 = static_cast<int>(std::lround(((mx - x0) * cy - (my - y0) * cx) / det));
    const int c0 = static_cast<int>(std::lround((ax * (my - y0) - ay * (mx - x0)) / det));
    int beste_a = a0, beste_c = c0;
    double bester = -1.0;
    for (int a = a0 - 2; a <= a0 + 2; ++a)
        for (int c = c0 - 2; c <= c0 + 2; ++c) {
            const auto [px, py] = pixel(a, c);
            const double abstand = (px - mx) * (px - mx) + (py - my) * (py - my);
            if (bester < 0.0 || abstand < bester) bester = abstand, beste_a = a, beste_c = c;
        }
    ansicht.scroll_h = (beste_a - beste_c) / 2.0;
    ansicht.scroll_v = (beste_a + beste_c) / 2.0;
}

// The field named after "centre": X Y, or a vehicle's list place (its drawn field).
bool mittelfeld_lesen(const std::vector<std::string>& w, int& x, int& y) {
    if (w.size() == 6) {
        int platz = 0;
        const Fahrzeug* f = lesen(w[5], platz) ? fahrzeug_an_platz(platz) : nullptr;
        if (f == nullptr) return false;
        x = f->bild_x;
        y = f->bild_y;
        return true;
    }
    return w.size() == 7 && lesen(w[5], x) && lesen(w[6], y) && auf_der_karte(x, y);
}

// view zoom Z rotation R [scroll H V | centre X Y | centre PLACE]: the view jumps as the panel's rotation
// and zoom commands make it jump, to a scroll position, or with a field or a vehicle in its middle (as
// near as the scroll bars let it). A new rotation reloads the rotation's sheets.
std::string ansicht_setzen(SPIEL_FELD& ansicht, const std::vector<std::string>& w) {
    int z = 0, drehung = 0, mx = 0, my = 0;
    double h = ansicht.scroll_h, v = ansicht.scroll_v;
    const bool mit_scroll = w.size() == 7 && w[4] == "scroll";
    const bool mittig = w.size() > 4 && w[4] == "centre";
    if ((w.size() != 4 && !mit_scroll && !mittig) || w[0] != "zoom" || w[2] != "rotation" || !lesen(w[1], z) ||
        !lesen(w[3], drehung) || (mit_scroll && (!lesen(w[5], h) || !lesen(w[6], v))) ||
        (mittig && !mittelfeld_lesen(w, mx, my)))
        return "expected: view zoom Z rotation R [scroll H V | centre X Y | centre PLACE]";
    if (z != 1 && z != 2 && z != 4 && z != 16) return "zoom " + std::to_string(z) + " is not 1, 2, 4 or 16";
    if (drehung < 0 || drehung > 3) return "rotation " + std::to_string(drehung) + " is not 0..3";
    if (z == 16 && (mit_scroll || mittig)) return "the overview takes its own position";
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
    if (mittig) zentrieren(ansicht, mx, my);
    ansicht.zoom_geaendert();
    // Products whose time has come by the fixture's date.
    katalog::produkte_freigeben(*spieldaten, true);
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
    const Vorlage ziel{spieldaten->felder, *vorgaben, vorlagengebaeude_setzen, vorlagenstadt_setzen, &spieldaten->monat,
                       &spieldaten->jahr};
    for (size_t i = 0; i < texte.size(); ++i)
        if (const auto fehler = i == 0 ? vorlage_lesen(texte[i], ziel) : vorlage_zeilen(texte[i], ziel))
            return w[i] + " line " + std::to_string(fehler->zeile) + ": " + fehler->meldung;
    // Products whose time has come by the fixture's date.
    katalog::produkte_freigeben(*spieldaten, true);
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

// The demolish tool's rectangle, field by field: forest, city houses, buildings, then the ways in two
// passes (the second takes the rail of a level crossing after the first took its road). The builders'
// own demolitions charge their prices; only the houses are paid here. Busy stations, fields with
// vehicles and other companies' ways are skipped.
#include <algorithm>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "view/spiel_feld.h"
#include "view/werkzeug_dienste.h"

namespace {

constexpr int groesste_weite = 9;  // fields from the drag start: 10 x 10 at most
constexpr int effekt_abriss = 3;
constexpr int flughafen = 32;

using namespace werkzeug;

// A vehicle on a rail terminal's platforms: the fields beyond its station row, track by track.
bool bahnhof_belegt(Gebaude_basis& g, int code) {
    for (int n = 0; n < g.anzahl(); ++n) {
        const int k = n + 1;
        const int x = code == 7 ? g.x + k : code == 9 ? g.x - k : g.x;
        const int y = code == 6 ? g.y - k : code == 8 ? g.y + k : g.y;
        if (g.ist_belegt(x, y) == 1) return true;
    }
    return false;
}

void haus(int x, int y, Feld& f) {
    Spieldaten& d = *spieldaten;
    if (!stadthaus(f)) return;
    // In the editor a house stands for its whole city.
    if (d.spielart == Spielart::editor) {
        if (stadt_liste != nullptr) stadt_liste->stadt_entfernen(x, y);
        beide_flaggen();
        return;
    }
    const int64_t preis = stadthaus_abrisspreis(f.stadtb());
    if (preis < 0) return;
    abrisskosten_buchen(0, preis, 1, 0);
    f.wort8_setzen(0);
    d.objekte_neu = 1;
}

void bauwerk(int x, int y, Feld& f) {
    const int k = bauregeln != nullptr ? bauregeln->feld_gebaude_typ(x, y) : -2;
    if (k == -2) return;
    Gebaude_basis* g = gebaeude(f);
    const int art = terminal_art(x, y);
    if (art == terminal_bahnsteig && f.wegteil() != 0) {
        if (g != nullptr && g->ist_belegt(x, y) == 0 && f.spieler() == 0) {
            wegenetz->weg_entfernen_terminal(x, y, 0);
            spieldaten->landschaft_neu = 1;
        }
        return;
    }
    if (f.spieler() != 0 || g == nullptr) return;
    // Raw-material works stay in a game, amenities always.
    const bool rohstoff = k >= 10 && k <= 13;
    if ((rohstoff && spieldaten->spielart != Spielart::editor) || (k >= 27 && k <= 31)) return;
    const bool belegt = (art == terminal_bahnhof && bahnhof_belegt(*g, k)) ||
                        (art == terminal_lkw && f.belegt() != 0) || (k == flughafen && g->anzahl() > 0);
    if (belegt) return;
    gebaude_liste->abreissen(f.geb_num());
    beide_flaggen();
}

void weg(int x, int y, const Feld& f) {
    if (f.tportal()) {
        wegenetz->tunnel_abreissen(x, y);
        beide_flaggen();
    } else if (f.brueckenende()) {
        wegenetz->bruecke_abreissen(x, y);
        beide_flaggen();
    } else {
        wegenetz->weg_entfernen(x, y, 0);
        spieldaten->landschaft_neu = 1;
    }
}

bool eigener_freier_weg(const Feld& f) { return f.wegart() != 0 && f.wegteil() != 0 && f.spieler() == 0 && f.belegt() == 0; }

}  // namespace

void SPIEL_FELD::abriss_rechteck() {
    if (wegenetz == nullptr) return;
    if (feld_x > zug_start_x + groesste_weite) feld_x = zug_start_x + groesste_weite;
    if (feld_x < zug_start_x - groesste_weite) feld_x = zug_start_x - groesste_weite;
    if (feld_y > zug_start_y + groesste_weite) feld_y = zug_start_y + groesste_weite;
    if (feld_y < zug_start_y - groesste_weite) feld_y = zug_start_y - groesste_weite;
    for (int x = std::min(zug_start_x, feld_x); x <= std::max(zug_start_x, feld_x); ++x)
        for (int y = std::min(zug_start_y, feld_y); y <= std::max(zug_start_y, feld_y); ++y) {
            Feld* f = karte_feld(x, y);
            if (f == nullptr) continue;
            wald_roden(x, y);
            haus(x, y, *f);
            bauwerk(x, y, *f);
            if (eigener_freier_weg(*f)) weg(x, y, *f);
            // A level crossing's second way.
            const bool schiene = f->wegart() >= Wegart::schiene || f->wegteil() == 16 || f->wegteil() == 17;
            if (schiene && terminal_art(x, y) == 0 && eigener_freier_weg(*f)) weg(x, y, *f);
        }
    if (markierung != nullptr) markierung->loeschen();
    umrisse_loeschen();
    if (sound_verwaltung != nullptr) sound_verwaltung->abspielen(effekt_abriss, 0, 0);
    ansicht_aktualisieren();
}

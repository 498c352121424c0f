// Forest: patches of trees whose density falls from the centre to the rim, the forest stage of the world
// generator, and clearing all forest.
#include <algorithm>
#include <cstdlib>

#include "land/gelaende_regeln.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "platform/core/game_random.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

constexpr int stufe_wald = 2;
constexpr int waelder_je_stufe = 100;
constexpr int versuche_je_wald = 50;
constexpr int kleinster_radius = 6;
constexpr int wasser_grenze = 71;  // percent

// Ground class of a field's variant for the choice of tree kinds: low, climbing to middle, middle,
// climbing to high, high.
int bodenklasse(int teile_art) {
    if (teile_art <= 3) return 0;
    if (teile_art == 4) return 1;
    if (teile_art <= 7) return 2;
    if (teile_art == 8) return 3;
    return 4;
}

// Fields on which no tree grows: buildings and houses, roads with a piece, crossings, rails, bridges, water.
bool baumlos(const Feld& f) {
    return f.geb_num() != 0 || (f.wegart() != 0 && f.wegteil() != 0) || f.wegteil() == 16 || f.wegteil() == 17 ||
           f.wegart() >= Wegart::schiene || f.bridge() != 0 || f.teile_art() == 0;
}

// The water fields of the ground rule: a corner at 0, or height 1 falling towards it.
bool wasser(const Feld& f) { return f.hoehe() == 0 || (f.hoehe() == 1 && form_fallend(f.teile_diff())); }

}  // namespace

void Landschaft::wald_setzen(int x1, int y1, int x2, int y2) {
    const int r = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    if (r == 0 || x1 - r < 0 || x1 + r >= 255 || y1 - r < 0 || y1 + r >= 255) return;
    const Spieldaten& d = *spieldaten;
    const size_t satz = static_cast<size_t>(std::clamp(d.landschaftstyp, 1, 4) - 1);
    const size_t dichte = static_cast<size_t>(std::clamp(d.wald_dichte, 0, Vorgabedaten::walddichten - 1));
    const int innen = vorgaben->wald_dichte_start[satz][dichte];
    const int aussen = vorgaben->wald_dichte_ende[satz][dichte];
    const int schritt = (aussen - innen) / r;
    for (int x = x1 - r; x <= x1 + r; ++x)
        for (int y = y1 - r; y <= y1 + r; ++y) {
            Feld& f = feld_an(x, y);
            if (baumlos(f)) continue;
            const int schwelle = innen + schritt * std::max(std::abs(x - x1), std::abs(y - y1));
            const auto& arten = vorgaben->baumarten_wahl[satz][static_cast<size_t>(bodenklasse(f.teile_art()))];
            const auto baum = [&](int vorhanden) {
                if (vorhanden != 0 || platform::zufall() % 100 <= schwelle) return vorhanden;
                const int art = arten[static_cast<size_t>(platform::zufall() % 100)];
                return art * 3 + 1 + platform::zufall() % 3;
            };
            const bool wald = f.wald() != 0;
            const int baum2 = baum(wald ? f.baum2() : 0);
            const int baum1 = baum(wald ? f.baum1() : 0);
            if (baum1 == 0 && baum2 == 0) continue;
            f.wort8_setzen(0);
            f.wald_setzen(1);
            f.baum1_setzen(baum1);
            f.baum2_setzen(baum2);
        }
}

void Landschaft::wald_entfernen() {
    for (Feld& f : spieldaten->felder)
        if (f.wald() != 0) {
            f.wald_setzen(0);
            f.wort8_setzen(0);
        }
}

void Landschaft::wald_generieren() {
    Spieldaten& d = *spieldaten;
    const int32_t dichte = d.wald_dichte;
    const int waelder = std::max(d.gen_wald, 0) * waelder_je_stufe;
    fenster::fortschritt_beginnen(stufe_wald, std::max(waelder, 1));
    for (int n = 0; n < waelder; ++n) {
        fenster::fortschritt_zeichnen();
        int x = 0, y = 0, r = 0;
        for (int versuch = 0; versuch < versuche_je_wald; ++versuch) {
            x = platform::zufall() % 255;
            y = platform::zufall() % 255;
            r = 5 + platform::zufall() % 10;
            if (x < r) r = x;
            if (y - r < 0) r = y;
            if (x + r > 255) r = 255 - x;
            if (y + r > 255) r = 255 - y;
            if (r < kleinster_radius) continue;
            int nass = 0;
            for (int i = x - r; i <= x + r; ++i)
                for (int j = y - r; j <= y + r; ++j) nass += wasser(feld_an(i, j)) ? 1 : 0;
            // The square has (2r + 1)^2 fields; the share is taken of 4r^2.
            if (nass * 100 / (4 * r * r) < wasser_grenze) break;
        }
        d.wald_dichte = platform::zufall() % 4;
        wald_setzen(x, y, x + r, y + r);
        fenster::fortschritt_schritt();
    }
    d.wald_dichte = dichte;
    fenster::fortschritt_fertig(stufe_wald);
}

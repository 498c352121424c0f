// Founding: the planned street network of the whole area, the first street near the centre, the name
// and the growth to the size asked for.
#include <algorithm>
#include <array>
#include <cstring>

#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "land/wegregeln.h"
#include "platform/core/game_random.h"
#include "state/spieldaten.h"

namespace {

constexpr int letzte = Stadt::seite - 1;
constexpr std::array<int, 10> hauptlinien = {1, 4, 7, 10, 12, 14, 16, 19, 22, 25};
constexpr int kreuz_ende = 23;
constexpr int mittelblock_von = 11, mittelblock_bis = 15;
constexpr int fehlversuche_hoechstens = 49;
// A free name is drawn at most this often before the first free one is taken.
constexpr int namensziehungen = 1000;

bool strasse(int v) { return v >= 1 && v <= 3; }

// The planned pieces a first street may have on a ramp of slope 1 or 3 (along y), 2 or 4 (along x).
bool passt_auf_hang(int form, int teil) {
    switch (form) {
    case 0: return true;
    case 1:
    case 3: return teil == 1 || teil == 4 || teil == 5 || teil == 6 || teil == 11;
    case 2:
    case 4: return teil == 2 || teil == 3 || teil == 5 || teil == 6 || teil == 11;
    default: return false;
    }
}

// The street piece of a first street: the planned piece on the flat, the ramp on a slope.
int erstes_teil(int form, int geplant) { return form == 0 ? geplant : rampenstueck(form); }

}  // namespace

int Stadt::planteil_berechnen(int dx, int dy) const {
    int maske = 0;
    if (dy >= 1 && plan(dx, dy - 1) > 0) maske |= NORDEN;
    if (dx <= letzte - 1 && plan(dx + 1, dy) > 0) maske |= OSTEN;
    if (dy <= letzte - 1 && plan(dx, dy + 1) > 0) maske |= SUEDEN;
    if (dx >= 1 && plan(dx - 1, dy) > 0) maske |= WESTEN;
    return stueck_aus(maske) - 1;
}

void Stadt::planteil_setzen(int dx, int dy) {
    if (plan(dx, dy) > 0) plan(dx, dy) = planteil_berechnen(dx, dy) + 1;
}

int Stadt::teile_vereinen(int a, int b) { return stueck_aus(stueckmaske(a + 1) | stueckmaske(b + 1)) - 1; }

void Stadt::strassenplan_anlegen() {
    strassenplan.fill(0);
    // Cells outside the grid count as no street.
    const auto wert = [&](int x, int d) { return x >= 0 && x <= letzte && d >= 0 && d <= letzte ? plan(x, d) : 0; };

    for (const int b : hauptlinien) {
        bool nach_luecke = false;
        for (int dy = 0; dy < seite;) {
            const bool strecke = nach_luecke || platform::zufall() % 2 == 0;
            if (strecke) {
                int k = 2 + platform::zufall() % 2;
                if (dy + k > letzte) k = letzte - dy;
                for (int j = dy; j <= dy + k; ++j) plan(b, j) = 1;
                dy += k;
                nach_luecke = false;
            } else {
                dy += 1 + platform::zufall() % 7;
                nach_luecke = true;
            }
        }
    }

    for (const int b : hauptlinien) {
        int d = 0;
        do {
            d += 2 + platform::zufall() % 2;
            int n = 0, von = 0, pruef = 0;  // span from `von`, test columns from `pruef`, both to pruef + n
            if (strasse(wert(b, d))) {
                while (b + n + 2 < seite && wert(b + 1 + n, d) == 0) ++n;
                von = b;
                pruef = b + 1;
            } else if (strasse(wert(b - 1, d))) {
                while (b + n + 2 < seite && !strasse(wert(b + n, d))) ++n;
                von = b - 1;
                pruef = b;
            } else if (strasse(wert(b + 1, d))) {
                while (b + n + 3 < seite && !strasse(wert(b + 2 + n, d))) ++n;
                von = b + 1;
                pruef = b + 2;
            } else {
                continue;
            }
            const int bis = pruef + n;
            bool rechts = false, links = false;
            for (int x = pruef; x <= bis && !rechts; ++x)
                rechts = wert(x, d - 1) == 2 && wert(x, d + 1) == 0 && wert(x, d + 2) == 0;
            for (int x = pruef; x <= bis; ++x)
                if (wert(x, d + 1) == 2 && wert(x, d - 1) == 0) {
                    links = true;
                    if (wert(x, d - 2) != 0) rechts = true;
                    break;
                }
            if ((rechts && links) || n == 0) continue;
            if (rechts) ++d;
            if (links) --d;
            for (int x = von; x <= bis; ++x) plan(x, d) = 2;
            for (int x = von; x <= bis; ++x) planteil_setzen(x, d);
        } while (d < kreuz_ende);
    }

    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) planteil_setzen(dx, dy);
}

int Stadt::gruenden(Stadt_liste& liste) {
    ursprung_x -= mitte;
    ursprung_y -= mitte;
    stadt_einw = 0;
    strassenplan_anlegen();
    Spieldaten& d = *spieldaten;
    const auto sichtbar = [&](int x, int y) { return d.feld_sichtbar(x, y) != 0; };

    int gewaehlt_dx = keine, gewaehlt_dy = keine;
    for (int dx = mittelblock_von; dx <= mittelblock_bis; ++dx)
        for (int dy = mittelblock_von; dy <= mittelblock_bis; ++dy) {
            const int x = ursprung_x + dx, y = ursprung_y + dy;
            Feld* f = feld(dx, dy);
            const int geplant = plan(dx, dy);
            if (f == nullptr || geplant == 0 || f->wegart() != Wegart::keine || f->teile_art() < 1 || f->stadtnum() != 0 ||
                x > 254 || y > 254 || f->bridge() || !passt_auf_hang(f->teile_diff(), geplant))
                continue;
            // A trial street: does it open a building site?
            const bool frei = f->geb_num() == 0;
            if (frei) {
                f->feldchange_setzen(1);
                f->wegteil_setzen(erstes_teil(f->teile_diff(), geplant));
                wald_roden(x, y);
                if (sichtbar(x, y)) d.landschaft_neu = 1;
            }
            f->wegart_setzen(Wegart::stadtstrasse);
            f->stadtnum_setzen(nummer);
            if (bauplatz_suchen() != -stufen) {
                gewaehlt_dx = dx;
                gewaehlt_dy = dy;
            }
            if (frei) {
                f->feldchange_setzen(1);
                f->wegteil_setzen(0);
                if (sichtbar(x, y)) d.landschaft_neu = 1;
            }
            f->wegart_setzen(Wegart::keine);
            f->stadtnum_setzen(0);
        }
    if (gewaehlt_dx == keine) return 0;

    const int x = ursprung_x + gewaehlt_dx, y = ursprung_y + gewaehlt_dy;
    const int form = landschaft->neigung(x, y);
    if (form <= 4) {
        Feld& f = feld_an(x, y);
        if (f.geb_num() == 0) {
            f.feldchange_setzen(1);
            f.wegteil_setzen(erstes_teil(form, plan(gewaehlt_dx, gewaehlt_dy)));
            wald_roden(x, y);
            if (sichtbar(x, y)) d.landschaft_neu = 1;
        }
        f.wegart_setzen(Wegart::stadtstrasse);
        f.stadtnum_setzen(nummer);
    }

    stadt_einw = 0;
    ziel_fuer_groesse();
    fehlversuche = 0;
    name_waehlen(liste);
    bauplatz_suchen();
    neue_haeuser = 0;
    // A city is founded only while the world is generated or edited, when no city makes a car.
    im_vorlauf = true;
    while (stadt_einw < d.ziel_einwohner && fehlversuche <= fehlversuche_hoechstens) {
        wartezeit = 0;
        takt();
    }
    im_vorlauf = false;
    haus_fertigstellen();
    wartezeit = std::max(0, (3000 - attraktivitaet_berechnen()) / 100);
    return 1;
}

void Stadt::ziel_fuer_groesse() {
    Spieldaten& d = *spieldaten;
    const int r = platform::zufall();
    const int wahl = d.stadt_groesse_wahl;
    if (wahl == 0) {
        const int t = d.stadtgroesse[0];
        d.ziel_einwohner = t - r % (t / 10);
    } else if (wahl >= 1 && wahl <= 4) {
        const int t = d.stadtgroesse[static_cast<std::size_t>(wahl - 1)];
        d.ziel_einwohner = t + r % (2 * t / 5);
    }
}

void Stadt::name_waehlen(Stadt_liste& liste) {
    int i = platform::zufall() % Stadt_liste::namenzahl;
    for (int zug = 1; liste.name_belegt[static_cast<std::size_t>(i)] == 1; ++zug) {
        if (zug >= namensziehungen) {
            // The first free name, or, with every name given, the one drawn last.
            for (int j = 0; j < Stadt_liste::namenzahl; ++j)
                if (liste.name_belegt[static_cast<std::size_t>(j)] != 1) {
                    i = j;
                    break;
                }
            break;
        }
        i = platform::zufall() % Stadt_liste::namenzahl;
    }
    const auto& neu = liste.namen[static_cast<std::size_t>(i)];
    // Before any name file was read the names are empty and the city keeps "Stadt: x-y".
    if (neu[0] != '\0') {
        name.fill('\0');
        std::memcpy(name.data(), neu.data(), std::min(neu.size(), name.size() - 1));
    }
    liste.name_belegt[static_cast<std::size_t>(i)] = 1;
    namensindex = i;
}

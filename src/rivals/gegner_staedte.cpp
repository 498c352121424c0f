// City and shop-site choice: the city search, the plots of the city's area and the filters that thin
// them out, one city, row or plot per step.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/landschaft.h"
#include "platform/core/game_random.h"
#include "rivals/gegner.h"
#include "rivals/gegner_felder.h"
#include "sites/bauregeln.h"
#include "state/spieldaten.h"

using namespace gegner_feld;

namespace {

// Count of city slots scanned; stadt_bei maps index 0..62 to city numbers 1..63 and gives null
// outside that range or without a city list.
constexpr int stadtplaetze = 63;
constexpr int32_t mindest_einwohner = 1000;
// Plot generation walks columns ox..ox+25 and rows oy..oy+25, one column per call, so the step
// counter reaches 27 only on the call after the last real column.
constexpr int flaechenseite = 27;       // a city's area
constexpr int mindest_potential = 800;
constexpr int hoechste_bebauung = 76;
constexpr int64_t rest_nach_raeumen = 999'999;
constexpr int strassenpreis = 440;
constexpr int hoechster_wert = 32'767;  // a plot's score is a 16-bit field
// Nearest a source may be, in the Manhattan distance plus one that rohstoffe_suchen computes.
constexpr int naechste_quelle = 15;

Stadt* stadt_bei(int index) {
    if (stadt_liste == nullptr || index < 0 || index >= stadtplaetze) return nullptr;
    return stadt_liste->stadt_nummer(index + 1);
}

bool laden_oder_einrichtung(int x, int y) {
    if (bauregeln == nullptr) return false;
    const int t = bauregeln->feld_gebaude_typ(x, y);
    return (t >= 21 && t <= 31) || (t >= 40 && t <= 43);
}

// Reach grows with the year, e.g. 1980 gives 35 and 1995 gives 40.
int rohstoff_reichweite(int32_t jahr) {
    if (jahr >= 1990) return 40;
    if (jahr >= 1975) return 35;
    return 30;
}

}  // namespace

// Moves the cursor past the current plot: a kept plot becomes the predecessor, a dropped one is
// unlinked and the cursor takes what ausketten returns. Needs a non-null pruef_auftrag; once the
// list runs out the pass ends and the state becomes naechster.
void Gegner::pruefung_weiter(bool behalten, int32_t naechster) {
    Gegner_linie* p = pruef_auftrag;
    if (behalten) {
        vorgaenger = p;
        pruef_auftrag = p->naechste;
    } else {
        pruef_auftrag = auftraege.ausketten(vorgaenger, p);
    }
    if (pruef_auftrag == nullptr) pruefung_beenden(naechster);
}

// Puts the cursor back at the list head so the next pass starts from the first plot.
void Gegner::pruefung_beenden(int32_t naechster) {
    pruef_auftrag = auftraege.erster;
    vorgaenger = nullptr;
    auftrag = nullptr;
    linie = nullptr;
    schritt = 0;
    zustand = naechster;
}

// Checks one city slot per call. After all 63 slots it picks a random candidate and moves to state
// 2, or hands the turn on when no city qualified.
void Gegner::stadt_pruefen() {
    Stadt* s = stadt_bei(stadt_index);
    if (s != nullptr && s->stadt_einw > mindest_einwohner) {
        s->versorgung_aufbauen(ladencode);
        // A city where the rival already has a shop of this kind is no candidate.
        const bool eigener = std::ranges::any_of(s->ladenliste, [this](int32_t nummer) {
            const Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(nummer) : nullptr;
            return g != nullptr && an(g->x, g->y, [this](const Feld& f) { return f.spieler() == spieler; });
        });
        if (!eigener && kandidaten_anzahl < stadtplaetze)
            kandidaten[static_cast<size_t>(kandidaten_anzahl++)] = static_cast<uint8_t>(stadt_index);
    }
    if (++stadt_index < stadtplaetze) return;
    stadt_index = 0;
    if (kandidaten_anzahl == 0) {
        zug_abgeben();
        return;
    }
    stadt = kandidaten[static_cast<size_t>(platform::zufall() % kandidaten_anzahl)];
    zustand = 2;
}

// Adds plots from one column per call. A plot whose top-left is (x, y) is kept when its
// surrounding ring touches a street, house or shop of this city and of no other city, its
// footprint holds no water, non-city way or building, and no bridge lies within one field of it.
void Gegner::bauplaetze_erzeugen() {
    const Stadt* s = stadt_bei(stadt);
    if (s == nullptr) {
        neue_stadt_suchen();
        return;
    }
    const int S = ladengroesse();
    const int ox = s->ursprung_x;
    const int oy = s->ursprung_y;
    const int x = ox + schritt;
    const int eigene_stadt = stadt + 1;
    for (int y = oy; y < oy + flaechenseite - 1 && x < ox + flaechenseite - 1; ++y) {
        if (!auf_karte(x, y, S, S)) continue;
        bool zaehlt = false;
        bool fremd = false;
        auto ring = [&](int u, int v) {
            const Feld* f = karte_feld(u, v);
            if (f == nullptr || !(stadtstrasse(*f) || stadthaus(*f) || laden_oder_einrichtung(u, v))) return;
            zaehlt = true;
            if (f->stadtnum() != 0 && f->stadtnum() != eigene_stadt) fremd = true;
        };
        // Each side of the ring is S fields long at one field's distance, so the four corner
        // fields are never looked at.
        for (int j = 0; j < S; ++j) {
            ring(x + j, y - 1);
            ring(x - 1, y + j);
            ring(x + j, y + S);
            ring(x + S, y + j);
        }
        if (!zaehlt || fremd) continue;
        const bool fussabdruck_belegt = irgendwo(x, y, S, S, [](const Feld& f) {
            return wasser(f) || (wegstueck(f) && !stadtstrasse(f)) || gebaeude(f);
        });
        if (fussabdruck_belegt) continue;
        if (irgendwo(x - 1, y - 1, S + 2, S + 2, [](const Feld& f) { return f.bridge() != 0; })) continue;
        auftraege.hinzufuegen(static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
    // After 27 calls the whole area has been scanned and the next pass, state 3, begins.
    if (++schritt >= flaechenseite) pruefung_beenden(3);
}

// Scores each plot's customer potential and keeps those above 800. The score is stored capped at
// the 16-bit maximum, e.g. 40000 becomes 32767.
void Gegner::bauplaetze_bewerten() {
    Gegner_linie* p = pruef_auftrag;
    if (p == nullptr) return pruefung_beenden(4);
    Stadt* s = stadt_bei(stadt);
    int v = 0;
    if (s != nullptr && bauregeln != nullptr) {
        s->versorgung_aufbauen(ladencode);
        v = bauregeln->kundenpotential(p->laden_x, p->laden_y, stadt + 1, ladencode, 1);
    }
    const bool behalten = v > mindest_potential;
    if (behalten) p->wert = static_cast<int16_t>(std::min(v, hoechster_wert));
    pruefung_weiter(behalten, 4);
}

// Counts way pieces plus houses or buildings in a 10x10 window (11x11 for size-3 shops) starting
// four fields up and left of the plot; a field with both is counted twice. Plots above 76 are
// dropped.
void Gegner::bebauung_zaehlen() {
    Gegner_linie* p = pruef_auftrag;
    if (p == nullptr) return pruefung_beenden(5);
    const int seite = ladengroesse() == 3 ? 11 : 10;
    int anzahl = 0;
    for (int u = p->laden_x - 4; u < p->laden_x - 4 + seite; ++u)
        for (int v = p->laden_y - 4; v < p->laden_y - 4 + seite; ++v) {
            const Feld* f = karte_feld(u, v);
            if (f == nullptr) continue;
            anzahl += wegstueck(*f) ? 1 : 0;
            anzahl += stadthaus(*f) || f->gebaude() ? 1 : 0;
        }
    pruefung_weiter(anzahl <= hoechste_bebauung, 5);
}

// An inhabited plot is kept only if all its fields are flat and unbuilt, and is then marked kind
// 2; an uninhabited plot is kept as it is.
void Gegner::bauplatz_einordnen() {
    Gegner_linie* p = pruef_auftrag;
    if (p == nullptr) return pruefung_beenden(6);
    const int S = ladengroesse();
    const bool bewohnt_ = irgendwo(p->laden_x, p->laden_y, S, S, bewohnt);
    const bool raeumbar = !irgendwo(p->laden_x, p->laden_y, S, S, [](const Feld& f) { return gebaeude(f) || !flach(f); });
    if (bewohnt_ && raeumbar) p->art = 2;
    pruefung_weiter(!bewohnt_ || raeumbar, 6);
}

// Clearing costs 440 per road piece up to city street plus each house's demolition price, negative
// prices counted as zero. Example: money 1,200,000 and cost 250,000 leave 950,000, not above
// 999,999, so the plot is dropped.
void Gegner::raeumkosten_pruefen() {
    Gegner_linie* p = pruef_auftrag;
    if (p == nullptr) {
        plan[0] = 0;
        return pruefung_beenden(7);
    }
    const int S = ladengroesse();
    int64_t kosten = 0;
    bool bebaut = false;
    for (int u = p->laden_x; u < p->laden_x + S; ++u)
        for (int v = p->laden_y; v < p->laden_y + S; ++v) {
            const Feld* f = karte_feld(u, v);
            if (f == nullptr) continue;
            if (wegstueck(*f) && f->wegart() <= Wegart::stadtstrasse) kosten += strassenpreis;
            if (stadthaus(*f)) kosten += std::max<int64_t>(stadthaus_abrisspreis(f->stadtb()), 0);
            if (gebaeude(*f)) bebaut = true;
        }
    // A placed building makes the plot unaffordable whatever the money.
    const int64_t geld = spieldaten->geld[static_cast<size_t>(spieler)];
    const bool behalten = !bebaut && (geld - kosten > rest_nach_raeumen || kosten <= 0);
    pruefung_weiter(behalten, 7);
    // The pass finished here, so the terrain trials that follow start from variant 0.
    if (zustand == 7) plan[0] = 0;
}

// Works for whichever state it runs in, moving to the next one. Each pass tests terrain variant
// plan[0], clamped to 0..2, for uninhabited plots and keeps one when any stored variant result is
// non-zero, marking it kind 1; plan[0] grows at each pass end so successive passes try 0, 1, 2.
void Gegner::gelaende_erproben() {
    const int32_t naechster = zustand + 1;
    Gegner_linie* p = pruef_auftrag;
    if (p == nullptr) {
        ++plan[0];
        return pruefung_beenden(naechster);
    }
    const int S = ladengroesse();
    bool behalten = true;
    if (!irgendwo(p->laden_x, p->laden_y, S, S, bewohnt)) {
        const int k = std::clamp(plan[0], 0, 2);
        p->gelaende[static_cast<size_t>(k)] = gelaende_pruefen(p->laden_x, p->laden_y, S, S, k);
        behalten = std::ranges::any_of(p->gelaende, [](int32_t g) { return g != 0; });
        if (behalten) p->art = 1;
    }
    pruefung_weiter(behalten, naechster);
    if (zustand == naechster) ++plan[0];
}

// Handles the whole plot list in one call. Buildings of types 10 to 13 are sources; each plot
// records, per type, a source in range, a later one of the same type replacing an earlier one.
// Plots with none are dropped.
void Gegner::rohstoffe_suchen() {
    // The sources' coordinates side by side, so a plot's distances to all of them are taken many at a
    // time; the few in range are then written in the sources' order.
    std::vector<int> xs, ys, typen;
    if (gebaude_liste != nullptr)
        for (int n = 1; n <= Gebaude_liste::hoechste_nummer; ++n)
            if (const Gebaude_basis* g = gebaude_liste->bei(n); g != nullptr && g->typ >= 10 && g->typ <= 13) {
                xs.push_back(g->x);
                ys.push_back(g->y);
                typen.push_back(g->typ);
            }
    std::vector<uint8_t> in_reichweite(xs.size());
    const int reichweite = rohstoff_reichweite(spieldaten->jahr);
    pruef_auftrag = auftraege.erster;
    vorgaenger = nullptr;
    const int32_t naechster = 20;
    while (zustand != naechster && pruef_auftrag != nullptr) {
        Gegner_linie* p = pruef_auftrag;
        const int px = p->laden_x, py = p->laden_y;
        for (size_t i = 0; i < xs.size(); ++i) {
            // Example: plot (100, 100) and source (110, 104) give 10 + 4 + 1 = 15, exactly the
            // nearest allowed.
            const int d = std::abs(py - ys[i]) + std::abs(px - xs[i]) + 1;
            in_reichweite[i] = static_cast<uint8_t>(d >= naechste_quelle && d <= reichweite);
        }
        bool gefunden = false;
        for (size_t i = 0; i < xs.size(); ++i) {
            if (in_reichweite[i] == 0) continue;
            p->quellen[static_cast<size_t>(typen[i] - 10)] = {xs[i], ys[i]};
            gefunden = true;
        }
        // The pass ends with the last plot: the job choice comes next.
        pruefung_weiter(gefunden, naechster);
    }
    // Reached when the list was empty from the start, so the state still moves on to 20.
    if (zustand != naechster) pruefung_beenden(naechster);
}

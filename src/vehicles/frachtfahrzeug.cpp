/*
 * Gives ships and aircraft their cargo handling. It keeps the six holds in faecher, the first
 * waggon_anzahl of them used and ordered by load-order slot. entladen_am_halt runs on arrival at
 * the current stop and unloads the holds the new orders no longer name. beladen_am_halt runs at
 * the last stop, fills one unit per empty hold from its station, and answers 1 when the vehicle
 * may leave. Goods move through the stop's station buildings.
 */
#include "vehicles/frachtfahrzeug.h"

#include <algorithm>
#include <vector>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "state/fenster_dienste.h"
#include "state/spiel_nachrichten.h"
#include "state/werkzeug_tabellen.h"
#include "vehicles/feldmarken.h"
#include "vehicles/lieferung.h"
#include "vehicles/strassenspur.h"

namespace {

// Product value of a load order that names no product.
constexpr int kein = Ladeauftrag::kein_produkt;

// Valid indices into the stop tables.
bool halt_gueltig(int halt) { return halt >= 0 && halt < Fahrzeug::halte_anzahl; }

}  // namespace

Frachtfahrzeug::Frachtfahrzeug(int x, int y, int modell_, int art_) : Fahrzeug(x, y, modell_, art_) {
    wegart = 7;
    waggon_anzahl = 0;
    geraeusch = ausgewaehlt = am_halt_bleiben = im_tunnel = auf_bruecke = abfahrt = versteckt = 0;
    neuer_start = 1;
    kosten_seit_halt = kosten_runde = fahrtkosten = 0;
    besitzer = 0;
    tempo_modell = strassenspur::tempo_code(modell_, 0);
    anfahrzaehler = 0;
    tempo_stufe = schritte_je_takt = 1;
    schritt = 15;
    spur = 0;
    sichtbar = 1;
}

// Only used holds are searched, and the clamp keeps a bad waggon_anzahl from reading past six
// holds.
int Frachtfahrzeug::finde_fach(int produkt, int auftrag) const {
    for (int i = 0; i < std::clamp(waggon_anzahl, 0, Frachtfaecher::anzahl); ++i)
        if (faecher.produkte[static_cast<size_t>(i)] == produkt && faecher.auftraege[static_cast<size_t>(i)] == auftrag) return i;
    return -1;
}

bool Frachtfahrzeug::faecher_stimmig() const {
    if (waggon_anzahl < 0 || waggon_anzahl > Frachtfaecher::anzahl) return false;
    for (int i = 0; i < Frachtfaecher::anzahl; ++i) {
        const auto u = static_cast<size_t>(i);
        const int p = faecher.produkte[u], m = faecher.mengen[u], a = faecher.auftraege[u];
        if (i >= waggon_anzahl) {
            if (p != -1 || m != 0 || a != -1) return false;
        } else if (p < 0 || a < 0 || a >= Frachtfaecher::anzahl || (m != 0 && m != 1) ||
                   (i > 0 && faecher.auftraege[u - 1] >= a)) {
            return false;
        }
    }
    return true;
}

// The insertion index is the number of used holds with a smaller slot. The holds from there are
// shifted up one, and when six are used the sixth is shifted out. Example: slots 0 and 3 plus slot
// 2 give 0, 2, 3.
void Frachtfahrzeug::waggon_anhaengen(int produkt, int auftrag, int /*menge*/) {
    int n = 0;
    for (int i = 0; i < std::clamp(waggon_anzahl, 0, Frachtfaecher::anzahl); ++i)
        if (faecher.produkte[static_cast<size_t>(i)] != -1 && faecher.auftraege[static_cast<size_t>(i)] < auftrag) ++n;
    for (int i = Frachtfaecher::anzahl - 1; i > n; --i) {
        const auto u = static_cast<size_t>(i);
        faecher.produkte[u] = faecher.produkte[u - 1];
        faecher.mengen[u] = faecher.mengen[u - 1];
        faecher.auftraege[u] = faecher.auftraege[u - 1];
    }
    const auto u = static_cast<size_t>(std::min(n, Frachtfaecher::anzahl - 1));
    faecher.produkte[u] = produkt;
    faecher.mengen[u] = 0;
    faecher.auftraege[u] = auftrag;
    waggon_anzahl = std::min(waggon_anzahl + 1, Frachtfaecher::anzahl);
}

// An out-of-range index is ignored. Later holds move down one and the freed last hold is cleared
// to -1, 0, -1.
void Frachtfahrzeug::waggon_abhaengen(int index) {
    const int n = std::clamp(waggon_anzahl, 0, Frachtfaecher::anzahl);
    if (index < 0 || index >= n) return;
    for (int i = index; i + 1 < n; ++i) {
        const auto u = static_cast<size_t>(i);
        faecher.produkte[u] = faecher.produkte[u + 1];
        faecher.mengen[u] = faecher.mengen[u + 1];
        faecher.auftraege[u] = faecher.auftraege[u + 1];
    }
    const auto letztes = static_cast<size_t>(n - 1);
    faecher.produkte[letztes] = -1;
    faecher.mengen[letztes] = 0;
    faecher.auftraege[letztes] = -1;
    waggon_anzahl = n - 1;
}

int Frachtfahrzeug::an_gebaude_abgeben(int produkt, int menge) {
    Gebaude_basis* b = station_am_halt(aktueller_halt);
    return b != nullptr ? b->ware_annehmen(produkt, menge, 1) : 0;
}

int Frachtfahrzeug::von_gebaude_nehmen(int produkt, int menge) {
    Gebaude_basis* b = station_am_halt(letzter_halt);
    return b != nullptr ? b->ware_abgeben(produkt, menge, 0, besitzer) : 0;
}

// Unloads only on a station and a valid stop. Each hold counts 1 unit when full and 0 when empty,
// and the totals per product go to the station once. Afterwards the building runs one tick and the
// main window is refreshed.
void Frachtfahrzeug::entladen_am_halt() {
    Gebaude_basis* b = gebaeude_unter(feld_x, feld_y);
    if (b == nullptr || !halt_gueltig(aktueller_halt)) return;
    b->einzugsgebiet_aufbauen();
    const int c = aktueller_halt, p = vorheriger_halt(c);
    auto auftrag = [this](int halt, int k) -> int { return ladeauftraege[static_cast<size_t>(halt)][static_cast<size_t>(k)].produkt; };
    Lieferung lieferung;
    auto ausladen = [&](int j) {
        lieferung.dazu(faecher.produkte[static_cast<size_t>(j)], faecher.mengen[static_cast<size_t>(j)] == 1 ? 1 : 0);
        waggon_abhaengen(j);
    };
    // A slot loading the same product here again keeps its unit aboard.
    for (int k = 0; k < Fahrzeug::ladeauftraege_je_halt; ++k) {
        // Example: coal in slot 0 at both stops keeps the coal hold; wood here and coal before
        // unloads the coal.
        const int u = auftrag(c, k) != kein && auftrag(c, k) == auftrag(p, k) ? kein : auftrag(p, k);
        if (u == kein) continue;
        if (const int j = finde_fach(u, k); j >= 0) ausladen(j);
    }
    // Holds the previous stop's orders no longer name go too.
    for (int j = 0; j < waggon_anzahl;) {
        const int k = faecher.auftraege[static_cast<size_t>(j)];
        const int soll = k >= 0 && k < Fahrzeug::ladeauftraege_je_halt ? auftrag(p, k) : kein;
        if (faecher.produkte[static_cast<size_t>(j)] != soll) {
            ausladen(j);
            // Removal shifts the holds down, so the scan restarts; it ends because each removal
            // lowers the count.
            j = 0;
        } else {
            ++j;
        }
    }
    for (const auto& [produkt, einheiten] : lieferung.posten)
        if (produkt >= 0 && einheiten >= 1) an_gebaude_abgeben(produkt, einheiten);
    if (halt_wert[static_cast<size_t>(c)] == 1) am_halt_bleiben = 1;
    b->takt();
    fenster::an_hauptfenster(UM_FA_UEBER_AKTUALISIEREN);
}

// Sets the stop one before s so that naechster_halt counts on from it.
void Frachtfahrzeug::zurueck_zum_halt(int s) {
    aktueller_halt = s - 1;
    naechster_halt();
}

// Standing off the stop's station, it heads there again and answers 1. Otherwise a slot gets a
// hold when it loads a product new to this stop, reusing and emptying the slot's last hold or
// appending one. Holds of slots with no new product are dropped unless they carry the product kept
// aboard.
int Frachtfahrzeug::beladen_am_halt() {
    const int s = letzter_halt;
    if (!halt_gueltig(s)) return 0;
    const int p = vorheriger_halt(s);
    auto auftrag = [this](int halt, int k) -> int { return ladeauftraege[static_cast<size_t>(halt)][static_cast<size_t>(k)].produkt; };
    Gebaude_basis* b = gebaeude_unter(feld_x, feld_y);
    if (halte[static_cast<size_t>(s)].x[0] != Haltepunkt::leer && b != station_am_halt(s)) {
        zurueck_zum_halt(s);
        return 1;
    }
    if (b != nullptr) {
        b->einzugsgebiet_aufbauen();
        std::array<int, Fahrzeug::ladeauftraege_je_halt> geladen{};
        for (int k = 0; k < Fahrzeug::ladeauftraege_je_halt; ++k) {
            const int q = auftrag(s, k);
            // Example: previous stop coal, this stop wood gives wood; coal at both gives kein, so
            // the coal aboard stays.
            const int j = q != kein && q != auftrag(p, k) ? q : kein;
            int fach = -1;  // the last hold of slot k
            for (int i = 0; i < waggon_anzahl; ++i)
                if (faecher.auftraege[static_cast<size_t>(i)] == k) fach = i;
            if (j == kein) {
                if (fach >= 0 && faecher.produkte[static_cast<size_t>(fach)] != q) waggon_abhaengen(fach);
            } else if (finde_fach(j, k) == -1) {
                if (fach >= 0) {
                    faecher.produkte[static_cast<size_t>(fach)] = j;
                    faecher.mengen[static_cast<size_t>(fach)] = 0;
                } else {
                    waggon_anhaengen(j, k, 0);
                }
            }
            geladen[static_cast<size_t>(k)] = j;
        }
        for (const int j : geladen) {
            if (j == kein) continue;
            int einheiten = 0;
            for (int i = 0; i < waggon_anzahl; ++i) {
                const auto u = static_cast<size_t>(i);
                // A full hold asks for nothing.
                if (faecher.produkte[u] == j && faecher.mengen[u] == 0) einheiten += std::max(von_gebaude_nehmen(j, 1), 0);
            }
            // Hands out the units the station gave across the empty holds of that product, one per
            // hold.
            for (int i = 0; i < waggon_anzahl && einheiten > 0; ++i) {
                const auto u = static_cast<size_t>(i);
                if (faecher.produkte[u] == j && faecher.mengen[u] == 0) {
                    faecher.mengen[u] = 1;
                    --einheiten;
                }
            }
        }
    }
    if (ausgewaehlt == 1 && fenster::werkzeug() == WERKZEUG_INFO) fenster::an_panel(UM_INFO_ANZEIGEN);
    if (am_halt_bleiben == 1) return 0;
    // Without the stop's hook it leaves at once; with it, only when every hold is full.
    if (halt_haken[static_cast<size_t>(s)] == 0) return 1;
    for (int i = 0; i < waggon_anzahl; ++i)
        if (faecher.mengen[static_cast<size_t>(i)] == 0) return 0;
    return 1;
}

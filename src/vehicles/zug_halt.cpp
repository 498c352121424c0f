// A train at its stop: unloading the wagons of the leg just ended, loading one wagon per load order.
#include <algorithm>
#include <vector>

#include "buildings/gebaeude_basis.h"
#include "state/fenster_dienste.h"
#include "state/spiel_nachrichten.h"
#include "state/spieldaten.h"
#include "state/werkzeug_tabellen.h"
#include "vehicles/feldmarken.h"
#include "vehicles/lieferung.h"
#include "vehicles/zug.h"

// Unloads and loads a train at a stop by comparing two stops' load orders slot by slot.
// entladen_am_halt detaches the wagons filled for the leg just ended and hands their goods to the
// building. beladen_am_halt fits one wagon to each slot the new leg needs and fills it from the
// building. Wagons are found by product and slot, and every detach or attach goes through
// waggon_abhaengen or waggon_anhaengen, which shift the wagon array. liefernder_zug points to the
// train from the start of entladen_am_halt to each of its exits, only when its besitzer is
// positive, and is null otherwise.
Fahrzeug* liefernder_zug = nullptr;

namespace {

// kein marks a slot with no product; it is also the wanted product when a wagon's slot lies
// outside the orders.
constexpr int kein = Ladeauftrag::kein_produkt;

// The train's screen rectangle widened by a wagon's; `sichttest`: only when the wagon's meets the view.
void rechteck_erweitern(Bildrechteck& r, const Bildrechteck& w, bool sichttest) {
    if (sichttest) {
        // Without spieldaten the view counts as 0 by 0 for the test.
        const int breite = spieldaten != nullptr ? spieldaten->sicht_breite : 0;
        const int hoehe = spieldaten != nullptr ? spieldaten->sicht_hoehe : 0;
        if (w.rechts <= 0 || w.links >= breite || w.unten <= 0 || w.oben >= hoehe) return;
    }
    r.links = std::min(r.links, w.links);
    r.oben = std::min(r.oben, w.oben);
    r.rechts = std::max(r.rechts, w.rechts);
    r.unten = std::max(r.unten, w.unten);
}

}  // namespace

void Zug::entladen_am_halt() {
    spur = 0;
    liefernder_zug = besitzer > 0 ? this : nullptr;
    Gebaude_basis* b = gebaeude_unter(feld_x, feld_y);
    // With no building under the train, or a current stop outside 0 to halte_anzahl - 1, nothing
    // is unloaded and liefernder_zug is cleared again.
    if (b == nullptr || aktueller_halt < 0 || aktueller_halt >= halte_anzahl) {
        liefernder_zug = nullptr;
        return;
    }
    b->einzugsgebiet_aufbauen();
    const int c = aktueller_halt, v = vorheriger_halt(c);
    // auftrag(halt, i) reads the product of load order i at stop halt, so halt must already be a
    // valid stop index.
    const auto auftrag = [this](int halt, int i) -> int { return ladeauftraege[static_cast<size_t>(halt)][static_cast<size_t>(i)].produkt; };
    Lieferung lieferung;
    const auto abhaengen = [&](int j, bool sichttest) {
        const Waggon& w = *waggons[static_cast<size_t>(j)];
        // A wagon counts one unit only when its menge is exactly 1; otherwise its product is added
        // with zero units, which the delivery loop drops.
        lieferung.dazu(w.produkt, w.menge == 1 ? 1 : 0);
        rechteck_erweitern(bild_rect, w.bild_rect, sichttest);
        waggon_abhaengen(j);
    };
    // The wagons loaded for this leg: the previous stop ordered a product this one does not.
    for (int i = 0; i < ladeauftraege_je_halt; ++i) {
        // Example: the previous stop ordered product 5 in slot 2 and this stop orders kein there,
        // so the slot-2 wagon of 5 is detached; if both order 5 it is kept here.
        const int a = auftrag(c, i), vorher = auftrag(v, i);
        if (vorher == a || vorher == kein) continue;
        if (const int j = finde_waggon(vorher, i); j >= 0) abhaengen(j, true);
    }
    // Wagons the previous stop's orders no longer name.
    for (int j = 0; j < waggon_anzahl;) {
        const Waggon* w = waggons[static_cast<size_t>(j)].get();
        // A null entry gets slot -1, so its wanted product is kein, and the null check below skips
        // it.
        const int slot = w != nullptr ? w->auftrag() : -1;
        const int soll = slot >= 0 && slot < ladeauftraege_je_halt ? auftrag(v, slot) : kein;
        if (w != nullptr && w->produkt != soll) {
            abhaengen(j, false);
            // Detaching shifted the array, so the scan starts over from the first wagon; it ends
            // after a pass that detaches nothing.
            j = 0;
        } else {
            ++j;
        }
    }
    // Delivery happens only after both passes, and only for a valid product with at least one
    // unit.
    for (const auto& [produkt, einheiten] : lieferung.posten)
        if (produkt >= 0 && einheiten > 0) an_gebaude_abgeben(produkt, einheiten);
    // am_halt_bleiben set here makes beladen_am_halt return 0.
    if (halt_wert[static_cast<size_t>(c)] == 1) am_halt_bleiben = 1;
    // The building's takt runs while liefernder_zug still names this train.
    b->takt();
    fenster::an_hauptfenster(UM_FA_UEBER_AKTUALISIEREN);
    liefernder_zug = nullptr;
}

int Zug::beladen_am_halt() {
    spur = 0;
    const int l = letzter_halt;
    // An invalid last stop loads nothing and returns 0.
    if (l < 0 || l >= halte_anzahl) return 0;
    const int p = vorheriger_halt(l);
    const auto auftrag = [this](int halt, int i) -> int { return ladeauftraege[static_cast<size_t>(halt)][static_cast<size_t>(i)].produkt; };
    const int hier = feldwert(feld_x, feld_y, &Feld::geb_num);
    if (halt_gebaeude(l) != hier && halte[static_cast<size_t>(l)].x[0] != Haltepunkt::leer) {
        // Not at its stop: head for it again.
        aktueller_halt = l - 1;
        naechster_halt();
        return 1;
    }
    // hier 0 means no building, so nothing is loaded, but the return value is still worked out.
    Gebaude_basis* b = hier > 0 ? gebaeude_unter(feld_x, feld_y) : nullptr;
    if (b != nullptr) {
        b->einzugsgebiet_aufbauen();
        std::array<int, ladeauftraege_je_halt> laden{};
        for (int i = 0; i < ladeauftraege_je_halt; ++i) {
            const int a = auftrag(l, i);
            // Example: order 4 here and 4 before gives -1, so the slot is left as loaded; order 4
            // here and 7 before gives q = 4.
            const int q = a != kein && auftrag(p, i) != a ? a : -1;
            int slot_waggon = -1;  // the last wagon of slot i
            for (int j = 0; j < waggon_anzahl; ++j)
                if (waggons[static_cast<size_t>(j)] && waggons[static_cast<size_t>(j)]->auftrag() == i) slot_waggon = j;
            if (q == -1) {
                // A slot needing no new load keeps its last wagon only if it carries this stop's
                // ordered product.
                if (slot_waggon >= 0 && waggons[static_cast<size_t>(slot_waggon)]->produkt != a) {
                    rechteck_erweitern(bild_rect, waggons[static_cast<size_t>(slot_waggon)]->bild_rect, true);
                    waggon_abhaengen(slot_waggon);
                }
            } else if (finde_waggon(q, i) == -1) {
                // The slot's last wagon is reused for q and emptied; a new wagon is attached only
                // when the slot has none.
                if (slot_waggon >= 0) {
                    waggons[static_cast<size_t>(slot_waggon)]->produkt = q;
                    waggons[static_cast<size_t>(slot_waggon)]->menge = 0;
                } else {
                    waggon_anhaengen(q, i, 0);
                }
            }
            laden[static_cast<size_t>(i)] = q;
        }
        for (const int q : laden) {
            if (q < 0) continue;
            int gesamt = 0, offen = 0;
            for (int j = 0; j < waggon_anzahl; ++j) {
                const Waggon& w = *waggons[static_cast<size_t>(j)];
                if (w.produkt != q) continue;
                // Each wagon of q asks the building for at most its own free room; the answers are
                // pooled in gesamt, and offen counts wagons still with room.
                gesamt += von_gebaude_nehmen(q, w.freier_platz());
                if (w.freier_platz() > 0) ++offen;
            }
            // Shared one unit at a time; units beyond the room are lost.
            while (gesamt > 0 && offen > 0)
                for (int j = 0; j < waggon_anzahl && gesamt > 0; ++j) {
                    Waggon& w = *waggons[static_cast<size_t>(j)];
                    if (w.produkt != q || w.freier_platz() <= 0) continue;
                    ++w.menge;
                    --gesamt;
                    if (w.freier_platz() <= 0) --offen;
                }
        }
    }
    if (ausgewaehlt == 1 && fenster::werkzeug() == WERKZEUG_INFO) fenster::an_panel(UM_INFO_ANZEIGEN);
    if (am_halt_bleiben == 1) return 0;
    // Returns 1 when halt_haken is clear at this stop or there are no wagons; otherwise 0 while
    // any wagon has room and 1 once all are full.
    if (halt_haken[static_cast<size_t>(l)] == 0 || waggon_anzahl == 0) return 1;
    for (int j = 0; j < waggon_anzahl; ++j)
        if (waggons[static_cast<size_t>(j)]->freier_platz() > 0) return 0;
    return 1;
}

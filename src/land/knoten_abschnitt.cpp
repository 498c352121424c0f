// The junction table's section of the level file: the count, then per junction in ascending order
// its number and its 40-byte record. Reservations are kept as they stand.
#include <bitset>

#include "land/wegenetz.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"

namespace {

void satz_schreiben(BinaryWriter& aus, const Knoten& k) {
    for (int32_t z : k.ziel) aus.write_i32(z);
    for (int32_t l : k.laenge) aus.write_i32(l);
    aus.write_bytes(k.belegt);
    aus.write_bytes(k.rueckslot);
}

void satz_lesen(BinaryReader& ein, Knoten& k) {
    for (int32_t& z : k.ziel) z = ein.read_i32();
    for (int32_t& l : k.laenge) l = ein.read_i32();
    ein.read_bytes(k.belegt);
    ein.read_bytes(k.rueckslot);
}

// A target outside the table, or an edge without a back slot or with no length, cannot come from
// play. A target without a record can: unlinking and dead-end linking clear one end only.
bool satz_gueltig(const Knoten& k) {
    for (size_t s = 0; s < knoten_slots; ++s) {
        if (k.ziel[s] < 0 || k.ziel[s] > knoten_hoechstzahl) return false;
        if (k.ziel[s] != 0 && (k.rueckslot[s] >= knoten_slots || k.laenge[s] < 1)) return false;
    }
    return true;
}

}  // namespace

void Wegenetz::speichern(BinaryWriter& aus) const {
    aus.write_i32(knoten_anzahl());
    for (int n = 1; n <= knoten_hoechstzahl; ++n) {
        if (const Knoten* k = knoten[static_cast<size_t>(n)].get()) {
            aus.write_i32(n);
            satz_schreiben(aus, *k);
        }
    }
}

// The section has been checked with the whole file; numbers outside the table are still dropped.
void Wegenetz::laden(BinaryReader& ein) {
    knoten_freigeben();
    const int32_t anzahl = ein.read_i32();
    for (int32_t i = 0; i < anzahl && !ein.short_read(); ++i) {
        const int32_t n = ein.read_i32();
        auto k = std::make_unique<Knoten>();
        satz_lesen(ein, *k);
        if (ein.short_read() || n < 1 || n > knoten_hoechstzahl) break;
        knoten[static_cast<size_t>(n)] = std::move(k);
    }
}

Pruefung Wegenetz::abschnitt_pruefen(BinaryReader& ein) {
    const int32_t anzahl = ein.read_i32();
    if (ein.short_read()) return Pruefung::kurz;
    if (anzahl > knoten_hoechstzahl) return Pruefung::kaputt;
    std::bitset<knoten_tabelle> gesehen;
    for (int32_t i = 0; i < anzahl; ++i) {
        const int32_t n = ein.read_i32();
        Knoten k;
        satz_lesen(ein, k);
        if (ein.short_read()) return Pruefung::kurz;
        if (n < 1 || n > knoten_hoechstzahl || gesehen.test(static_cast<size_t>(n)) || !satz_gueltig(k))
            return Pruefung::kaputt;
        gesehen.set(static_cast<size_t>(n));
    }
    return Pruefung::gut;
}

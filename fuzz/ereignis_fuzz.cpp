// Market-event records as level files hold them: whatever the bytes, decoding yields entries inside
// the product catalogue, and decoding is stable under re-encoding.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "state/ereignis.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

// Decodes one record and checks that each product slot is either kein_produkt or an index below
// produkt_anzahl, with an empty slot carrying zero prices. Then it writes the record out and reads
// it back, and the listed fields must match.
void ereignis_pruefen(std::span<const uint8_t, ereignis_dateigroesse> bytes) {
    const Ereignis e = ereignis_lesen(bytes);
    for (size_t i = 0; i < ereignis_produkte; ++i) {
        pruefen(e.produkte[i] == kein_produkt || e.produkte[i] < produkt_anzahl);
        if (e.produkte[i] == kein_produkt) pruefen(e.preise[i] == 0 && e.normalpreise[i] == 0);
    }
    uint8_t wieder[ereignis_dateigroesse];
    ereignis_schreiben(e, wieder);
    const Ereignis f = ereignis_lesen(wieder);
    pruefen(f.start_jahr == e.start_jahr && f.produkte == e.produkte && f.preise == e.preise &&
            f.normalpreise == e.normalpreise && f.dauer == e.dauer && f.rest == e.rest && f.anzahl == e.anzahl);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> eingabe(data, size);
    // The input is cut into whole records from its start, and a shorter tail is skipped; an input
    // 2.5 records long checks two.
    for (size_t at = 0; at + ereignis_dateigroesse <= size; at += ereignis_dateigroesse)
        ereignis_pruefen(eingabe.subspan(at).first<ereignis_dateigroesse>());
    return 0;
}

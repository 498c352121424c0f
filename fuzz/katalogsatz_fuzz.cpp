// The catalogue records as level files hold them: whatever the bytes, decoding yields terminated
// texts and event entries inside the catalogue, and decoding is stable under re-encoding.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "state/ereignis.h"
#include "state/fahrzeug_typ.h"
#include "state/gebaude_typ.h"
#include "state/produkt.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

// True when the text array holds a zero byte within its N bytes, so the text can be read as a C
// string without leaving the array.
template <size_t N>
bool abgeschlossen(const char (&text)[N]) {
    return std::memchr(text, 0, N) != nullptr;
}

// Each product slot must be kein_produkt or a catalogue index, with an empty slot priced at zero.
// A write and a second read must then give back the same fields.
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
    // Every whole event record is checked in turn, and a tail shorter than one record is skipped.
    for (size_t at = 0; at + ereignis_dateigroesse <= size; at += ereignis_dateigroesse)
        ereignis_pruefen(eingabe.subspan(at).first<ereignis_dateigroesse>());
    // The product, building-type and vehicle-type decoders each read from the input's start when
    // it is long enough for their record. One input therefore drives all three on the same leading
    // bytes.
    if (size >= produkt_dateigroesse) {
        const Produkt p = produkt_lesen(eingabe.first<produkt_dateigroesse>());
        pruefen(abgeschlossen(p.name) && abgeschlossen(p.kurzname));
    }
    if (size >= gebaude_typ_dateigroesse) {
        const Gebaude_typ t = gebaude_typ_lesen(eingabe.first<gebaude_typ_dateigroesse>());
        pruefen(abgeschlossen(t.name) && abgeschlossen(t.bild_suffix));
    }
    if (size >= fahrzeug_typ_dateigroesse) {
        const Fahrzeug_typ t = fahrzeug_typ_lesen(eingabe.first<fahrzeug_typ_dateigroesse>());
        // Both the name and the art text must end inside their arrays, whatever the bytes.
        pruefen(abgeschlossen(t.name) && abgeschlossen(t.art));
    }
    return 0;
}

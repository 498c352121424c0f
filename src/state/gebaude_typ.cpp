/*
 * Converts a Gebaude_typ to and from its file record at fixed offsets. The record holds the width,
 * height and price as 32-bit values, the 100-byte name and the 12-byte picture suffix, the colour
 * flag, the catchment byte and a 16-bit year. Reading mirrors writing field by field.
 */
#include "state/gebaude_typ.h"

#include <algorithm>

#include "state/satz_bytes.h"

namespace {
constexpr size_t breite_at = 0, hoehe_at = 4, preis_at = 8, name_at = 12, bild_suffix_at = 112,
                 farbig_at = 124, einzugsbereich_at = 128, jahr_at = 130;  // byte 129 is spare
}  // namespace

void gebaude_typ_schreiben(const Gebaude_typ& t, std::span<uint8_t, gebaude_typ_dateigroesse> puffer) {
    namespace b = satz_bytes;
    // Zeroing first leaves spare byte 129 at 0.
    std::fill(puffer.begin(), puffer.end(), uint8_t{0});
    b::i32(puffer, breite_at, t.breite);
    b::i32(puffer, hoehe_at, t.hoehe);
    b::i32(puffer, preis_at, t.preis);
    b::text(puffer, name_at, t.name, sizeof t.name);
    b::text(puffer, bild_suffix_at, t.bild_suffix, sizeof t.bild_suffix);
    b::i32(puffer, farbig_at, t.farbig);
    b::u8(puffer, einzugsbereich_at, t.einzugsbereich);
    // The year ends the record at bytes 130..131 and is read back with the same 16-bit helper.
    b::i16(puffer, jahr_at, t.jahr);
}

Gebaude_typ gebaude_typ_lesen(std::span<const uint8_t, gebaude_typ_dateigroesse> puffer) {
    namespace b = satz_bytes;
    Gebaude_typ t;
    t.breite = b::i32(puffer, breite_at);
    t.hoehe = b::i32(puffer, hoehe_at);
    t.preis = b::i32(puffer, preis_at);
    b::text(puffer, name_at, t.name, sizeof t.name);
    b::text(puffer, bild_suffix_at, t.bild_suffix, sizeof t.bild_suffix);
    t.farbig = b::i32(puffer, farbig_at);
    t.einzugsbereich = b::u8(puffer, einzugsbereich_at);
    t.jahr = b::i16(puffer, jahr_at);
    return t;
}

/*
 * Converts a Fahrzeug_typ to and from its file record. The record holds two 50-byte texts, then
 * the price, running cost and year as 32-bit values, then three speed bytes. Writing zeroes the
 * buffer before storing the fields, so spare bytes are written as 0. Reading fills a
 * default-constructed type field by field.
 */
#include "state/fahrzeug_typ.h"

#include <algorithm>

#include "state/satz_bytes.h"

namespace {
// Bytes 104 and 118 are spare.
constexpr size_t name_at = 0, art_at = 50, preis_at = 100, kosten_at = 108, jahr_at = 112, tempo_at = 116,
                 tempo_2_at = 117, tempo_rampe_at = 119;
}  // namespace

void fahrzeug_typ_schreiben(const Fahrzeug_typ& t, std::span<uint8_t, fahrzeug_typ_dateigroesse> puffer) {
    namespace b = satz_bytes;
    std::fill(puffer.begin(), puffer.end(), uint8_t{0});
    b::text(puffer, name_at, t.name, sizeof t.name);
    b::text(puffer, art_at, t.art, sizeof t.art);
    // The numbers start at byte 100, just past the texts at bytes 0 and 50.
    b::i32(puffer, preis_at, t.preis);
    b::i32(puffer, kosten_at, t.kosten_je_feld);
    b::i32(puffer, jahr_at, t.jahr);
    b::u8(puffer, tempo_at, t.tempo);
    b::u8(puffer, tempo_2_at, t.tempo_2);
    b::u8(puffer, tempo_rampe_at, t.tempo_rampe);
}

Fahrzeug_typ fahrzeug_typ_lesen(std::span<const uint8_t, fahrzeug_typ_dateigroesse> puffer) {
    namespace b = satz_bytes;
    Fahrzeug_typ t;
    b::text(puffer, name_at, t.name, sizeof t.name);
    b::text(puffer, art_at, t.art, sizeof t.art);
    t.preis = b::i32(puffer, preis_at);
    t.kosten_je_feld = b::i32(puffer, kosten_at);
    t.jahr = b::i32(puffer, jahr_at);
    t.tempo = b::u8(puffer, tempo_at);
    t.tempo_2 = b::u8(puffer, tempo_2_at);
    t.tempo_rampe = b::u8(puffer, tempo_rampe_at);
    return t;
}

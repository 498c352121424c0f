/*
 * Converts an Ereignis to and from its fixed 92-byte file record, with every field at a constant
 * offset. Writing zeroes the buffer and then stores all fields, empty product entries included.
 * Reading builds a default event and keeps only product entries that name a catalogue product.
 */
#include "state/ereignis.h"

#include <algorithm>

#include "state/satz_bytes.h"

namespace {
// Bytes 13..15 pad the product bytes to the prices; byte 91 is spare.
constexpr size_t start_jahr_at = 0, produkte_at = 4, preise_at = 16, normalpreise_at = 52, dauer_at = 88,
                 rest_at = 89, anzahl_at = 90;
}  // namespace

void ereignis_schreiben(const Ereignis& e, std::span<uint8_t, ereignis_dateigroesse> puffer) {
    namespace b = satz_bytes;
    // Zeroing first leaves pad bytes 13..15 and spare byte 91 at 0, so equal events give
    // byte-equal records.
    std::fill(puffer.begin(), puffer.end(), uint8_t{0});
    b::i32(puffer, start_jahr_at, e.start_jahr);
    // Entry i has three offsets: for i = 2 the product is at byte 6, the price at 24 and the
    // normal price at 60.
    for (size_t i = 0; i < ereignis_produkte; ++i) {
        b::u8(puffer, produkte_at + i, e.produkte[i]);
        b::i32(puffer, preise_at + 4 * i, e.preise[i]);
        b::i32(puffer, normalpreise_at + 4 * i, e.normalpreise[i]);
    }
    b::u8(puffer, dauer_at, e.dauer);
    b::u8(puffer, rest_at, e.rest);
    b::u8(puffer, anzahl_at, e.anzahl);
}

Ereignis ereignis_lesen(std::span<const uint8_t, ereignis_dateigroesse> puffer) {
    namespace b = satz_bytes;
    Ereignis e;
    e.start_jahr = b::i32(puffer, start_jahr_at);
    for (size_t i = 0; i < ereignis_produkte; ++i) {
        const uint8_t produkt = b::u8(puffer, produkte_at + i);
        if (produkt >= produkt_anzahl) continue;  // stays an empty entry
        e.produkte[i] = produkt;
        e.preise[i] = b::i32(puffer, preise_at + 4 * i);
        e.normalpreise[i] = b::i32(puffer, normalpreise_at + 4 * i);
    }
    e.dauer = b::u8(puffer, dauer_at);
    e.rest = b::u8(puffer, rest_at);
    e.anzahl = b::u8(puffer, anzahl_at);
    return e;
}

/*
 * Converts a Produkt to and from its fixed file record, field by field through satz_bytes at fixed
 * offsets, so the record layout does not depend on how the struct is laid out in memory. Both
 * functions use the same offset table, so moving a field in one means moving it in the other.
 */
#include "state/produkt.h"

#include <algorithm>

#include "state/satz_bytes.h"

namespace {
// Offsets of the fields in the file record.
constexpr size_t eingaenge_at = 0, eingangsmengen_at = 3, herstellkosten_at = 6, hersteller_at = 8,
                 laden_typ_at = 9, einwohner_at = 12, name_at = 16, kurzname_at = 66, aufbau_at = 116,
                 stueckkosten_at = 120, preis_at = 124, jahr_at = 128, abschlag_jahr_at = 132,
                 abschlag_prozent_at = 140, verfuegbar_at = 144;
}  // namespace

void produkt_schreiben(const Produkt& p, std::span<uint8_t, produkt_dateigroesse> puffer) {
    namespace b = satz_bytes;
    // Zeroes the whole record first, so the bytes no field covers (10–11, 117–119, 142–143) are
    // always written as zero.
    std::fill(puffer.begin(), puffer.end(), uint8_t{0});
    // Inputs and their amounts sit in two runs of three bytes: slot i is at offset i and at offset
    // 3 + i.
    for (size_t i = 0; i < 3; ++i) {
        b::u8(puffer, eingaenge_at + i, p.eingaenge[i]);
        b::u8(puffer, eingangsmengen_at + i, p.eingangsmengen[i]);
    }
    b::u16(puffer, herstellkosten_at, p.herstellkosten);
    b::u8(puffer, hersteller_at, p.hersteller);
    b::u8(puffer, laden_typ_at, p.laden_typ);
    b::i32(puffer, einwohner_at, p.einwohner_je_einheit);
    // Writes at most 49 characters into the 50-byte field and zero-fills the rest.
    b::text(puffer, name_at, p.name, sizeof p.name);
    b::text(puffer, kurzname_at, p.kurzname, sizeof p.kurzname);
    b::u8(puffer, aufbau_at, p.aufbau);
    b::i32(puffer, stueckkosten_at, p.stueckkosten);
    b::i32(puffer, preis_at, p.preis);
    b::i32(puffer, jahr_at, p.jahr);
    for (size_t i = 0; i < 2; ++i) {
        // The two cut years are four bytes apart (132 and 136), while their percents are single
        // bytes at 140 and 141.
        b::i32(puffer, abschlag_jahr_at + 4 * i, p.abschlag_jahr[i]);
        b::u8(puffer, abschlag_prozent_at + i, p.abschlag_prozent[i]);
    }
    b::i32(puffer, verfuegbar_at, p.verfuegbar);
}

Produkt produkt_lesen(std::span<const uint8_t, produkt_dateigroesse> puffer) {
    namespace b = satz_bytes;
    // Starts from a default Produkt, but every field is then overwritten from the record.
    Produkt p;
    for (size_t i = 0; i < 3; ++i) {
        p.eingaenge[i] = b::u8(puffer, eingaenge_at + i);
        p.eingangsmengen[i] = b::u8(puffer, eingangsmengen_at + i);
    }
    p.herstellkosten = b::u16(puffer, herstellkosten_at);
    p.hersteller = b::u8(puffer, hersteller_at);
    p.laden_typ = b::u8(puffer, laden_typ_at);
    p.einwohner_je_einheit = b::i32(puffer, einwohner_at);
    // The last byte of each name is forced to zero, so a damaged record still yields terminated
    // strings.
    b::text(puffer, name_at, p.name, sizeof p.name);
    b::text(puffer, kurzname_at, p.kurzname, sizeof p.kurzname);
    p.aufbau = b::u8(puffer, aufbau_at);
    p.stueckkosten = b::i32(puffer, stueckkosten_at);
    p.preis = b::i32(puffer, preis_at);
    p.jahr = b::i32(puffer, jahr_at);
    for (size_t i = 0; i < 2; ++i) {
        p.abschlag_jahr[i] = b::i32(puffer, abschlag_jahr_at + 4 * i);
        p.abschlag_prozent[i] = b::u8(puffer, abschlag_prozent_at + i);
    }
    p.verfuegbar = b::i32(puffer, verfuegbar_at);
    return p;
}

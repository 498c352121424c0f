/*
 * Serialises the 64-byte position record at a given offset of a record buffer; one field list
 * serves both directions, so reading and writing use the same offsets.
 */
#include "vehicles/fahrposition.h"

#include "vehicles/satzfelder.h"

namespace {

// S is Satz_schreiben or Satz_lesen and P the const or mutable record; the offsets follow the
// struct's layout with its filler bytes, so the block spans at to at + 63.
template <typename S, typename P>
void felder(S& s, size_t at, P& p) {
    s.u8(at + 0, p.feld_x);
    s.u8(at + 1, p.feld_y);
    s.bytes(at + 2, p.fuell_a);
    s.i32(at + 4, p.schritt);
    s.u8(at + 8, p.bild_x);
    s.u8(at + 9, p.bild_y);
    s.u8(at + 10, p.richtung_neu);
    s.u8(at + 11, p.richtung);
    s.u8(at + 12, p.richtung_alt);
    s.u8(at + 13, p.alt_x);
    s.u8(at + 14, p.alt_y);
    s.u8(at + 15, p.fuell_b);
    s.i32(at + 16, p.letzter_halt);
    s.i32(at + 20, p.halteanzahl);
    s.i32(at + 24, p.halt_wiederholungen);
    s.i32(at + 28, p.kosten_seit_halt);
    s.i32(at + 32, p.knoten);
    s.i32(at + 36, p.knoten_ausgang);
    s.i32(at + 40, p.schritte_je_takt);
    s.i32(at + 44, p.tempo_stufe);
    s.i32(at + 48, p.anfahrzaehler);
    s.i32(at + 52, p.tempo_modell);
    s.i32(at + 56, p.gewendet);
    s.u8(at + 60, p.spur);
    s.u8(at + 61, p.umkehrungen);
    s.bytes(at + 62, p.fuell_c);
}

}  // namespace

void Fahrposition::schreiben(std::span<uint8_t> b, size_t at) const {
    Satz_schreiben s(b);
    felder(s, at, *this);
}

void Fahrposition::lesen(std::span<const uint8_t> b, size_t at) {
    Satz_lesen s(b);
    felder(s, at, *this);
}

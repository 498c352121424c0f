/*
 * Keeps a wagon's saved record and its field occupation in step with the wagon. One field list
 * serves both writing and reading the record. The constructor puts the wagon on a field with its
 * product and load-order slot. feld_markieren sets the field's occupation after reading, and
 * feld_freigeben clears it when the wagon leaves.
 */
#include "vehicles/waggon.h"

#include "land/feld.h"
#include "state/spieldaten.h"
#include "vehicles/feldmarken.h"
#include "vehicles/satzfelder.h"

namespace {

// Writing and reading use the same offsets, so a field moved here moves in both. The position
// fills bytes 25 to 88, and the product ends at byte 109, the record length.
template <typename S, typename W>
void felder(S& s, W& w) {
    s.bytes(0, w.reserve);
    s.i32(5, w.bild_rect.links);
    s.i32(9, w.bild_rect.rechts);
    s.i32(13, w.bild_rect.oben);
    s.i32(17, w.bild_rect.unten);
    s.i32(21, w.reserve_b);
    s.position(25, w.position());
    s.i32(89, w.im_tunnel);
    s.i32(93, w.auf_bruecke);
    s.i32(97, w.versteckt);
    s.i32(101, w.menge);
    s.i32(105, w.produkt);
}

}  // namespace

Waggon::Waggon(int x, int y, int p, int a) : produkt(p) {
    feld_x = bild_x = alt_x = static_cast<uint8_t>(x);
    feld_y = bild_y = alt_y = static_cast<uint8_t>(y);
    auftrag_setzen(a);
    if (spieldaten != nullptr) {
        bild_rect = {spieldaten->sicht_breite, 0, spieldaten->sicht_hoehe, 0};
    }
}

void Waggon::feld_freigeben() const {
    if (auf_bruecke == 1 && !feldbit(feld_x, feld_y, &Feld::brueckenende)) return;
    if (im_tunnel == 1 && !feldbit(feld_x, feld_y, &Feld::tportal)) return;
    feld_belegen(feld_x, feld_y, 0);
}

void Waggon::feld_markieren() const {
    if (ganz_markierbar(im_tunnel, auf_bruecke, feld_x, feld_y)) feld_belegen(feld_x, feld_y, 3);
}

void Waggon::satz_schreiben(std::span<uint8_t> b) const {
    Satz_schreiben s(b);
    felder(s, *this);
}

void Waggon::satz_lesen(std::span<const uint8_t> b) {
    Satz_lesen s(b);
    felder(s, *this);
}

#include "vehicles/stadtauto.h"

#include "vehicles/basissatz.h"

namespace {

template <typename S, typename F>
void felder(S& s, F& f) {
    s.i32(0, f.waggon_anzahl);
    s.i32(4, f.aktiv);
    s.i32(8, f.wartezeit);
    s.i32(12, f.art);
    s.i32(16, f.nummer);
    s.i32(20, f.modell);
    basissatz::bildrechteck(s, 24, f.bild_rect, f.reserve_c);
    s.position(44, f.position());
    s.i32(108, f.ankunft);
    s.i32(112, f.im_tunnel);
    s.i32(116, f.auf_bruecke);
    s.i32(120, f.versteckt);
    s.i32(124, f.wegart);
    s.i32(128, f.besitzer);
}

}  // namespace

Stadtauto::Stadtauto(int x, int y, int stadt) : Fahrzeug(x, y, 0, art_stadtauto) {
    wegart = 1;
    besitzer = stadt;
    tempo_modell = 6;
    tempo_stufe = schritte_je_takt = 1;
    ankunft = 20;
}

void Stadtauto::fest_schreiben(std::span<uint8_t> b) const {
    Satz_schreiben s(b);
    felder(s, *this);
}

void Stadtauto::fest_lesen(std::span<const uint8_t> b) {
    Satz_lesen s(b);
    felder(s, *this);
}

// Junction counters count on terminals too; the owner is the city number read.
void Stadtauto::nach_dem_lesen() {
    strassenmarken(true);
    aktiv = 1;
}

bool Stadtauto::satz_gueltig() const { return Fahrzeug::satz_gueltig() && besitzer >= 1 && besitzer <= 63; }

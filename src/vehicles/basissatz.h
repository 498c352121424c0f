#pragma once
// The parts of the vehicle record that several kinds share: the head (offsets 0..320, the same for
// trucks, trains, ships and aircraft) and the tail of stop hooks, way layer and stops, which trucks and
// trains keep at 329 and ships and aircraft at 393, behind their holds.
#include <type_traits>

#include "vehicles/fahrzeug.h"
#include "vehicles/satzfelder.h"

namespace basissatz {

inline constexpr size_t kopf_ende = 321;
inline constexpr size_t schluss_lkw = 329;
inline constexpr size_t schluss_fracht = 393;
inline constexpr size_t schluss_laenge = 144;  // hooks, way layer, stops

// Departure phase and start flag share one word.
inline void startwort(Satz_schreiben& s, const Fahrzeug& f) {
    s.i32(301, static_cast<int32_t>((static_cast<uint32_t>(f.neuer_start) << 16) + static_cast<uint32_t>(f.abfahrt)));
}
inline void startwort(Satz_lesen& s, Fahrzeug& f) {
    int32_t w = 0;
    s.i32(301, w);
    f.abfahrt = w & 0xFF;
    f.neuer_start = w >> 16;
}

template <typename S, typename R>
void bildrechteck(S& s, size_t at, R& r, auto& reserve) {
    s.i32(at, r.links);
    s.i32(at + 4, r.rechts);
    s.i32(at + 8, r.oben);
    s.i32(at + 12, r.unten);
    s.i32(at + 16, reserve);
}

template <typename S, typename F>
void kopf(S& s, F& f) {
    s.i32(0, f.reserve_a);
    s.i32(4, f.aktueller_halt);
    s.i32(8, f.plan_x);
    s.i32(12, f.plan_y);
    s.i32(16, f.waggon_anzahl);
    s.i32(20, f.am_laden);
    if constexpr (std::is_const_v<F>)
        s.i32(24, lauf_zum_speichern(f));
    else
        s.i32(24, f.aktiv);
    s.i32(28, f.wartezeit);
    s.i32(32, f.art);
    s.i32(36, f.nummer);
    s.i32(40, f.modell);
    size_t at = 44;
    for (auto& halt : f.ladeauftraege)
        for (auto& auftrag : halt) {
            s.u8(at, auftrag.produkt);
            s.u8(at + 1, auftrag.menge);
            at += 2;
        }
    i32_reihe(s, 164, f.halt_wert);
    s.i32(204, f.am_halt_bleiben);
    s.bytes(208, f.reserve_d);
    s.i32(213, f.halt_geaendert);
    bildrechteck(s, 217, f.bild_rect, f.reserve_c);
    s.position(237, f.position());
    startwort(s, f);
    s.i32(305, f.ankunft);
    s.i32(309, f.im_tunnel);
    s.i32(313, f.auf_bruecke);
    s.i32(317, f.versteckt);
}

template <typename S, typename F>
void schluss(S& s, F& f, size_t at) {
    i32_reihe(s, at, f.halt_haken);
    s.i32(at + 40, f.wegart);
    at += 44;
    for (auto& halt : f.halte) {
        s.bytes(at, halt.x);
        s.bytes(at + 5, halt.y);
        at += 10;
    }
}

// The form of kind K's record of `laenge` bytes, its fields as `felder(s, k)` lists them for both
// directions (Satz_schreiben over a const K, Satz_lesen over a K).
template <typename K, typename Felder>
constexpr Fahrzeug::Satzform satzform(size_t laenge, Felder) {
    return {laenge,
            [](const Fahrzeug& f, std::span<uint8_t> b) {
                Satz_schreiben s(b);
                Felder{}(s, static_cast<const K&>(f));
            },
            [](Fahrzeug& f, std::span<const uint8_t> b) {
                Satz_lesen s(b);
                Felder{}(s, static_cast<K&>(f));
            }};
}

}  // namespace basissatz

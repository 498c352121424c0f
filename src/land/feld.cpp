#include "land/feld.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "state/binary_stream.h"

void Feld::schreiben(BinaryWriter& out) const { out.write_bytes(bytes); }

void Feld::lesen(BinaryReader& in) {
    std::array<uint8_t, feld_groesse> satz{};
    if (in.read_bytes(satz) == satz.size()) bytes = satz;
}

// Flattened: under the sanitizers the accessors grow past the inliner's limit, and each would cost a
// call per field.
[[gnu::flatten]] bool feld_gueltig(const Feld& f) {
    constexpr int hoechste_hoehe = 14, hoechster_boden = 11, hoechste_form = 14, hoechste_wegart = 6;
    constexpr int hoechstes_wegteil = 17, hoechster_knoten = 4095;
    constexpr int hoechster_baum = 33, hoechster_gebaeudetyp = 43, hoechstes_haus = 53;
    if (f.hoehe() > hoechste_hoehe || f.teile_art() > hoechster_boden || f.teile_diff() > hoechste_form ||
        f.wegart() > hoechste_wegart || f.wegteil() > hoechstes_wegteil || f.knotennummer() > hoechster_knoten)
        return false;
    if (f.wald()) return f.baum1() <= hoechster_baum && f.baum2() <= hoechster_baum;
    if (f.bridge()) {
        const int teil = f.bridgeteil();
        const int art = f.brueckentyp();
        return ((teil >= 1 && teil <= 9) || teil == 11) && art >= Wegart::schotter && art <= Wegart::supraleiter;
    }
    if (f.gebaude()) return f.geb_typ() <= hoechster_gebaeudetyp;
    if (f.stadtnum() != 0) return f.stadtb() <= hoechstes_haus;
    return true;
}

void bits_loeschen(std::span<Feld> felder, const Feld& maske) {
    auto* const anfang = reinterpret_cast<uint8_t*>(felder.data());
    const uint8_t* const ende = anfang + felder.size() * feld_groesse;
    for (size_t b = 0; b < feld_groesse; ++b) {
        const auto behalten = static_cast<uint8_t>(~maske.bytes[b]);
        if (behalten == 0xFF) continue;
        for (uint8_t* p = anfang + b; p < ende; p += feld_groesse) *p &= behalten;
    }
}

void felder_schreiben(BinaryWriter& out, std::span<const Feld> felder) {
    // A record's memory form is its file form, so the map goes out as one block.
    out.write_bytes({reinterpret_cast<const uint8_t*>(felder.data()), felder.size() * feld_groesse});
}

void felder_lesen(BinaryReader& in, std::span<Feld> felder) {
    const size_t alle = felder.size() * feld_groesse;
    // Where the file holds them all, straight into place.
    if (in.remaining() >= static_cast<int64_t>(alle)) {
        in.read_bytes({reinterpret_cast<uint8_t*>(felder.data()), alle});
        return;
    }
    // Else in blocks through a small buffer: whole records only, and no map-sized copy per load.
    std::array<uint8_t, feld_lese_block * feld_groesse> puffer;
    for (size_t at = 0; at < felder.size(); at += feld_lese_block) {
        const size_t anzahl = std::min(feld_lese_block, felder.size() - at);
        const size_t gelesen = in.read_bytes({puffer.data(), anzahl * feld_groesse});
        std::memcpy(felder.data() + at, puffer.data(), gelesen / feld_groesse * feld_groesse);
        if (gelesen < anzahl * feld_groesse) return;
    }
}

// The building section of the level file: the count, then per building in ascending number a 20-byte
// header (code in the low byte, number, origin x and y, a reserved word) and the class's own record.
#include <bitset>

#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "land/karte.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"

namespace {

constexpr uint32_t code_maske = 0xFF;  // bytes 1..3 of the code word carry no meaning

struct Kopf {
    int code = 0;
    int32_t nummer = 0;
    int32_t x = 0;
    int32_t y = 0;
};

Kopf kopf_lesen(BinaryReader& ein) {
    Kopf k;
    k.code = static_cast<int>(ein.read_u32() & code_maske);
    k.nummer = ein.read_i32();
    k.x = ein.read_i32();
    k.y = ein.read_i32();
    ein.read_i32();  // reserved
    return k;
}

bool nummer_gueltig(int32_t nummer) { return nummer >= 1 && nummer <= Gebaude_liste::hoechste_nummer; }

// The header passes when its code has a class, its number is one not seen before and its origin lies
// on the map.
bool kopf_gueltig(const Kopf& k, const std::bitset<Gebaude_liste::plaetze>& vergeben) {
    return gebaeudeklasse(k.code) != nullptr && nummer_gueltig(k.nummer) && !vergeben.test(static_cast<size_t>(k.nummer)) &&
           auf_der_karte(k.x, k.y);
}

}  // namespace

void Gebaude_liste::speichern(BinaryWriter& aus) const {
    int32_t anzahl = 0;
    for (int nummer = 1; nummer <= hoechste_nummer; ++nummer)
        if (bei(nummer) != nullptr) ++anzahl;
    aus.write_i32(anzahl);
    for (int nummer = 1; nummer <= hoechste_nummer; ++nummer) {
        const Gebaude_basis* g = bei(nummer);
        if (g == nullptr) continue;
        // The code the origin field reports; a damaged field keeps the building's own.
        const int code = gebaeudecode(*g);
        aus.write_i32(code >= 0 ? code : g->typ);
        aus.write_i32(nummer);
        aus.write_i32(g->x);
        aus.write_i32(g->y);
        aus.write_i32(0);
        g->speichern(aus);
    }
}

void Gebaude_liste::laden(BinaryReader& ein) {
    alle_loeschen();
    const int32_t anzahl = ein.read_i32();
    std::bitset<plaetze> vergeben;
    for (int32_t i = 0; i < anzahl; ++i) {
        const Kopf k = kopf_lesen(ein);
        // The check refuses such a file before the game is touched; a reader called without it stops.
        if (ein.short_read() || !kopf_gueltig(k, vergeben)) return;
        vergeben.set(static_cast<size_t>(k.nummer));
        std::unique_ptr<Gebaude_basis> g = gebaeudeklasse(k.code)->anlegen(k.x, k.y);
        gebaeude_animation_anmelden(k.code, k.x, k.y);
        g->laden(ein);
        g->typ = k.code;
        gebaeude[static_cast<size_t>(k.nummer)] = std::move(g);
    }
}

Pruefung Gebaude_liste::abschnitt_pruefen(BinaryReader& ein, Pruefangaben* angaben) {
    const int32_t anzahl = ein.read_i32();
    if (ein.short_read()) return Pruefung::kurz;
    if (anzahl > hoechste_nummer) return Pruefung::kaputt;
    std::bitset<plaetze> vergeben;
    for (int32_t i = 0; i < anzahl; ++i) {
        const Kopf k = kopf_lesen(ein);
        if (ein.short_read()) return Pruefung::kurz;
        if (!kopf_gueltig(k, vergeben)) return Pruefung::kaputt;
        vergeben.set(static_cast<size_t>(k.nummer));
        if (const Pruefung p = gebaeudeklasse(k.code)->satz_pruefen(ein); p != Pruefung::gut) return p;
        if (angaben != nullptr && ist_station(k.code)) angaben->stationsorte[k.nummer] = feld_index(k.x, k.y);
    }
    return Pruefung::gut;
}

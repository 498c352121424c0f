#pragma once
// One map field: 12 bytes of packed bit fields. The bytes are kept in file order, so the record's memory
// form is its file form (byte n bit b as listed beside each accessor; the two words little-endian).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class BinaryReader;
class BinaryWriter;

// Neighbour bits of every connection mask; also the junction slots 0..3 in this order.
inline constexpr int NORDEN = 1;  // y - 1
inline constexpr int OSTEN = 2;   // x + 1
inline constexpr int SUEDEN = 4;  // y + 1
inline constexpr int WESTEN = 8;  // x - 1

// Way kinds of Feld::wegart; 1..3 are roads (connections in richtung), 4..6 rails (in gleisr).
struct Wegart {
    static constexpr int keine = 0;
    static constexpr int stadtstrasse = 1;
    static constexpr int schotter = 2;
    static constexpr int asphalt = 3;
    static constexpr int schiene = 4;
    static constexpr int monorail = 5;
    static constexpr int supraleiter = 6;
};

inline constexpr int karten_groesse = 256;
inline constexpr int feld_anzahl = karten_groesse * karten_groesse;
inline constexpr int feld_groesse = 12;  // bytes per record in memory and in files

struct Feld {
    std::array<uint8_t, feld_groesse> bytes{};

    int teile_art() const { return bits(0, 0, 4); }  // 0.0-3 ground variant
    void teile_art_setzen(int v) { bits_setzen(0, 0, 4, v); }
    int bridge() const { return bits(0, 4, 1); }  // 0.4
    void bridge_setzen(int v) { bits_setzen(0, 4, 1, v); }
    int wald() const { return bits(0, 5, 1); }  // 0.5
    void wald_setzen(int v) { bits_setzen(0, 5, 1, v); }
    int cursor() const { return bits(0, 6, 2); }  // 0.6-7 preview mark colour
    void cursor_setzen(int v) { bits_setzen(0, 6, 2, v); }

    int gleisr() const { return bits(1, 0, 4); }  // 1.0-3 rail connections
    void gleisr_setzen(int v) { bits_setzen(1, 0, 4, v); }
    int hoehe() const { return bits(1, 4, 4); }  // 1.4-7 corner height
    void hoehe_setzen(int v) { bits_setzen(1, 4, 4, v); }

    int feldchange() const { return bits(2, 0, 1); }  // 2.0 redraw bit
    void feldchange_setzen(int v) { bits_setzen(2, 0, 1, v); }
    int wegart() const { return bits(2, 1, 3); }  // 2.1-3
    void wegart_setzen(int v) { bits_setzen(2, 1, 3, v); }
    int teile_diff() const { return bits(2, 4, 4); }  // 2.4-7 slope shape
    void teile_diff_setzen(int v) { bits_setzen(2, 4, 4, v); }

    int tunnelhoehe() const { return bits(3, 0, 4); }  // 3.0-3
    void tunnelhoehe_setzen(int v) { bits_setzen(3, 0, 4, v); }
    int belegt() const { return bits(3, 4, 2); }  // 3.4-5 vehicle occupation
    void belegt_setzen(int v) { bits_setzen(3, 4, 2, v); }
    int cursorricht() const { return bits(3, 6, 1); }  // 3.6
    void cursorricht_setzen(int v) { bits_setzen(3, 6, 1, v); }
    int brueckenende() const { return bits(3, 7, 1); }  // 3.7
    void brueckenende_setzen(int v) { bits_setzen(3, 7, 1, v); }

    int tunnel() const { return bits(4, 0, 1); }  // 4.0
    void tunnel_setzen(int v) { bits_setzen(4, 0, 1, v); }
    int knoten() const { return bits(4, 1, 1); }  // 4.1
    void knoten_setzen(int v) { bits_setzen(4, 1, 1, v); }
    int stadtnum() const { return bits(4, 2, 6); }  // 4.2-7 owning city + 1, 0 none
    void stadtnum_setzen(int v) { bits_setzen(4, 2, 6, v); }

    int richtung() const { return bits(5, 0, 4); }  // 5.0-3 road connections
    void richtung_setzen(int v) { bits_setzen(5, 0, 4, v); }
    int tportal() const { return bits(5, 4, 1); }  // 5.4
    void tportal_setzen(int v) { bits_setzen(5, 4, 1, v); }
    int heben_senken() const { return bits(5, 5, 1); }  // 5.5
    void heben_senken_setzen(int v) { bits_setzen(5, 5, 1, v); }
    int gebaude() const { return bits(5, 6, 1); }  // 5.6 word 8 holds a building
    void gebaude_setzen(int v) { bits_setzen(5, 6, 1, v); }
    int geb_change() const { return bits(5, 7, 1); }  // 5.7 tunnel taken in travel direction 1
    void geb_change_setzen(int v) { bits_setzen(5, 7, 1, v); }

    int wegteil() const { return bits(6, 0, 5); }  // 6.0-4 way piece
    void wegteil_setzen(int v) { bits_setzen(6, 0, 5, v); }
    int spieler() const { return bits(6, 5, 2); }  // 6.5-6 way owner
    void spieler_setzen(int v) { bits_setzen(6, 5, 2, v); }
    int ende() const { return bits(6, 7, 1); }  // 6.7 dead end
    void ende_setzen(int v) { bits_setzen(6, 7, 1, v); }

    int tunnel_belegt() const { return bits(7, 0, 1); }  // 7.0 tunnel taken in travel direction 2
    void tunnel_belegt_setzen(int v) { bits_setzen(7, 0, 1, v); }
    int laenge() const { return bits(7, 1, 7); }  // 7.1-7 search distance
    void laenge_setzen(int v) { bits_setzen(7, 1, 7, v); }

    // Bytes 8-9: trees, a bridge piece, a building or a city house, by the flags above.
    int wort8() const { return bytes[8] | (bytes[9] << 8); }
    void wort8_setzen(int v) {
        bytes[8] = static_cast<uint8_t>(v);
        bytes[9] = static_cast<uint8_t>(static_cast<unsigned>(v) >> 8);
    }
    int baum1() const { return wortbits(0, 7); }
    void baum1_setzen(int v) { wortbits_setzen(0, 7, v); }
    int baum2() const { return wortbits(7, 7); }
    void baum2_setzen(int v) { wortbits_setzen(7, 7, v); }
    int baum_versatzreihe() const { return wortbits(14, 2); }
    void baum_versatzreihe_setzen(int v) { wortbits_setzen(14, 2, v); }
    int bridgeteil() const { return wortbits(0, 4); }
    void bridgeteil_setzen(int v) { wortbits_setzen(0, 4, v); }
    int brueckentyp() const { return wortbits(4, 4); }
    void brueckentyp_setzen(int v) { wortbits_setzen(4, 4, v); }
    // The building number as the occupancy tests see it: 0 under trees or a bridge, the house type on a
    // city field without a building (so houses count as occupied), else the 10-bit building slot.
    int geb_num() const {
        if (wald() || bridge()) return 0;
        if (stadtnum() != 0 && gebaude() == 0) return stadtb();
        return wortbits(0, 10);
    }
    void geb_num_setzen(int v) { wortbits_setzen(0, 10, v); }
    // The number of the building placed on the field, 0 for none.
    int gebaeude_nummer() const { return gebaude() ? geb_num() : 0; }
    int geb_typ() const { return wortbits(10, 6); }
    void geb_typ_setzen(int v) { wortbits_setzen(10, 6, v); }
    int stadtb() const { return wortbits(0, 6); }  // city house type, 0 none
    void stadtb_setzen(int v) { wortbits_setzen(0, 6, v); }
    int hausstadt() const { return wortbits(9, 6); }
    void hausstadt_setzen(int v) { wortbits_setzen(9, 6, v); }

    int knotennummer() const { return bytes[10] | (bytes[11] << 8); }  // junction, 0 none
    void knotennummer_setzen(int v) {
        bytes[10] = static_cast<uint8_t>(v);
        bytes[11] = static_cast<uint8_t>(static_cast<unsigned>(v) >> 8);
    }

    void schreiben(BinaryWriter& out) const;
    void lesen(BinaryReader& in);

private:
    int bits(int byte, int shift, int width) const { return (bytes[byte] >> shift) & ((1 << width) - 1); }
    void bits_setzen(int byte, int shift, int width, int v) {
        const unsigned mask = ((1u << width) - 1u) << shift;
        bytes[byte] = static_cast<uint8_t>((bytes[byte] & ~mask) | ((static_cast<unsigned>(v) << shift) & mask));
    }
    int wortbits(int shift, int width) const { return (wort8() >> shift) & ((1 << width) - 1); }
    void wortbits_setzen(int shift, int width, int v) {
        const unsigned mask = ((1u << width) - 1u) << shift;
        const unsigned wort = static_cast<unsigned>(wort8());
        wort8_setzen(static_cast<int>((wort & ~mask) | ((static_cast<unsigned>(v) << shift) & mask)));
    }
};

static_assert(sizeof(Feld) == feld_groesse, "a map field is twelve bytes");

// What every bit field reads as off the map (the byte 254 taken as signed); neighbour walks test for it.
inline constexpr int ausserhalb_der_karte = -2;

constexpr bool auf_der_karte(int x, int y) { return x >= 0 && x < karten_groesse && y >= 0 && y < karten_groesse; }
// The record of the field (x, y) in the map and its file: x * 256 + y.
constexpr size_t feld_index(int x, int y) { return static_cast<size_t>(x * karten_groesse + y); }

// A bit field of the map field (x, y). Off the map a read gives ausserhalb_der_karte
// and a write does nothing, so no memory outside the map is ever touched.
inline int feld_lesen(std::span<const Feld, feld_anzahl> karte, int x, int y, int (Feld::*lesen)() const) {
    if (!auf_der_karte(x, y)) return ausserhalb_der_karte;
    return (karte[feld_index(x, y)].*lesen)();
}
inline void feld_setzen(std::span<Feld, feld_anzahl> karte, int x, int y, void (Feld::*setzen)(int), int wert) {
    if (auf_der_karte(x, y)) (karte[feld_index(x, y)].*setzen)(wert);
}

// Whether a loaded field holds only values the game can draw and index tables with: heights, ground
// variants, slopes, way kinds and pieces in range, a junction number of at most 4095, and word 8 as
// its reading allows (tree sprites 0..33, bridge pieces 1..9 and 11 of way kinds 2..6, building types
// 0..43, house types 0..53). A junction number whose junction flag was cleared stays acceptable.
bool feld_gueltig(const Feld& feld);

// Clears on every field the bits set in `maske`, touching only the bytes the mask has bits in: the
// map-wide clears of the redraw bit and the preview marks run on every terrain change.
void bits_loeschen(std::span<Feld> felder, const Feld& maske);

// The whole map in one go, record x * 256 + y first to last.
void felder_schreiben(BinaryWriter& out, std::span<const Feld> felder);
// Records past a short read stay as they were; the reader's flag tells the caller.
void felder_lesen(BinaryReader& in, std::span<Feld> felder);
// Records a map-wide read takes at a time.
inline constexpr size_t feld_lese_block = 1024;

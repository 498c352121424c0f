#pragma once
// Stock of one product as an exact fraction of units. Stations share deliveries evenly and load in
// small pieces, so stock is rarely whole. Every stored denominator divides nenner_grenze (the lcm of
// 1..12, so shares among up to 12 buildings stay exact); a result that would need another
// denominator is rounded down to the next fraction that fits: goods may be lost, never created.
#include <cstdint>

class BinaryReader;
class BinaryWriter;
enum class Pruefung;

inline constexpr int32_t produkt_hoechstes = 57;

struct Bestand {
    static constexpr int64_t nenner_grenze = 27720;
    static constexpr int satzlaenge = 12;

    int32_t produkt = -1;  // -1: free
    int32_t zaehler = 0;
    int32_t nenner = 1;

    // Adds or takes menge / teile units (teile >= 1); the fraction ends in lowest terms. abgang frees
    // an entry it empties exactly; it never goes below zero.
    void zugang(int64_t menge, int64_t teile);
    void abgang(int64_t menge, int64_t teile);
    int32_t einheiten() const { return nenner >= 1 ? zaehler / nenner : 0; }
    bool frei() const { return produkt == -1; }
    // The stock query's answer: the whole units, the fraction written out.
    int melden(int32_t& z, int32_t& n) const {
        z = zaehler;
        n = nenner;
        return einheiten();
    }
    void freigeben() { *this = Bestand{}; }

    void lesen(BinaryReader& ein);
    void schreiben(BinaryWriter& aus) const;
    // The record passes with a product -1..57 and, in a used entry, a denominator of at least 1.
    static Pruefung pruefen(BinaryReader& ein);
};

int32_t ggt(int32_t a, int32_t b);

#include "buildings/bestand.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>

#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"

namespace {

// rest * faktor / nenner rounded down, for 0 <= rest < nenner: long multiplication by faktor's bits that
// keeps quotient and remainder apart, so no product exceeds 2 * nenner (a 64-bit product would
// overflow once nenner passes 2^63 / faktor).
int64_t anteil(uint64_t rest, uint64_t faktor, uint64_t nenner) {
    uint64_t quotient = 0, r = 0;  // the bits of faktor taken so far, times rest = quotient * nenner + r
    for (int bit = std::bit_width(faktor) - 1; bit >= 0; --bit) {
        quotient *= 2;
        r *= 2;
        if (r >= nenner) {
            r -= nenner;
            ++quotient;
        }
        if ((faktor >> bit) & 1u) {
            r += rest;
            if (r >= nenner) {
                r -= nenner;
                ++quotient;
            }
        }
    }
    return static_cast<int64_t>(quotient);
}

// Stores zaehler / nenner (64-bit, nenner >= 1, zaehler >= 0) in lowest terms, rounding down to a
// denominator dividing the bound and to what int32 holds.
void ablegen(Bestand& b, int64_t zaehler, int64_t nenner) {
    constexpr int64_t int_max = std::numeric_limits<int32_t>::max();
    if (zaehler < 0) zaehler = 0;
    const int64_t g0 = std::gcd(zaehler, nenner);
    if (g0 > 1) {
        zaehler /= g0;
        nenner /= g0;
    }
    if (Bestand::nenner_grenze % nenner != 0) {
        // zaehler * bound / nenner, exactly: the whole units times the bound plus the rest's share. Whole
        // units beyond int32 are cut here already, as the step below keeps no more of them.
        const int64_t ganze = std::min(zaehler / nenner, int_max);
        zaehler = ganze * Bestand::nenner_grenze + anteil(static_cast<uint64_t>(zaehler % nenner),
                                                          Bestand::nenner_grenze, static_cast<uint64_t>(nenner));
        nenner = Bestand::nenner_grenze;
    }
    if (zaehler > int_max) {
        // Too much to keep as a fraction: the whole units, as many as fit.
        zaehler = std::min(zaehler / nenner, int_max);
        nenner = 1;
    }
    const int64_t g = std::gcd(zaehler, nenner);
    b.zaehler = static_cast<int32_t>(zaehler / (g > 0 ? g : 1));
    b.nenner = static_cast<int32_t>(nenner / (g > 0 ? g : 1));
}

int64_t nenner_von(const Bestand& b) { return b.nenner >= 1 ? b.nenner : 1; }

}  // namespace

int32_t ggt(int32_t a, int32_t b) {
    if (b > a) std::swap(a, b);
    while (b != 0) {
        const int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

void Bestand::zugang(int64_t menge, int64_t teile) {
    if (teile < 1) return;
    const int64_t n = nenner_von(*this);
    const int64_t l = std::lcm(n, teile);
    ablegen(*this, zaehler * (l / n) + menge * (l / teile), l);
}

void Bestand::abgang(int64_t menge, int64_t teile) {
    if (teile < 1) return;
    const int64_t n = nenner_von(*this);
    const int64_t l = std::lcm(n, teile);
    const int64_t rest = zaehler * (l / n) - menge * (l / teile);
    if (rest <= 0) {
        freigeben();
        return;
    }
    ablegen(*this, rest, l);
}

void Bestand::lesen(BinaryReader& ein) {
    produkt = ein.read_i32();
    zaehler = ein.read_i32();
    nenner = ein.read_i32();
}

void Bestand::schreiben(BinaryWriter& aus) const {
    aus.write_i32(produkt);
    aus.write_i32(zaehler);
    aus.write_i32(nenner);
}

Pruefung Bestand::pruefen(BinaryReader& ein) {
    Bestand b;
    b.lesen(ein);
    if (ein.short_read()) return Pruefung::kurz;
    // A new warehouse writes its free entries with denominator 0.
    const bool kaputt = b.produkt < -1 || b.produkt > produkt_hoechstes || (b.produkt != -1 && b.nenner < 1);
    return kaputt ? Pruefung::kaputt : Pruefung::gut;
}

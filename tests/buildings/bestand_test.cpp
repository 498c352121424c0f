// Stock as exact fractions: sums and takes in lowest terms, entries freed when emptied, and the bound
// on denominators that keeps every result in int32 while never creating goods.
#include <gtest/gtest.h>

#include <numeric>

#include "buildings/bestand.h"

namespace {

struct Bruch {
    int32_t z, n;
};

void erwarte(const Bestand& b, int produkt, Bruch f) {
    EXPECT_EQ(b.produkt, produkt);
    EXPECT_EQ(b.zaehler, f.z);
    EXPECT_EQ(b.nenner, f.n);
}

TEST(Bestand, AddsAndTakesInLowestTermsAndFreesAnExactlyEmptiedEntry) {
    Bestand b{3, 0, 1};
    b.zugang(1, 2);
    b.zugang(1, 3);
    erwarte(b, 3, {5, 6});
    b.zugang(1, 6);
    erwarte(b, 3, {1, 1});

    Bestand h{3, 1, 2};
    h.abgang(1, 6);
    erwarte(h, 3, {1, 3});
    h.abgang(2, 6);
    erwarte(h, -1, {0, 1});

    const Bestand s{4, 7, 2};
    EXPECT_EQ(s.einheiten(), 3);
}

TEST(Bestand, GgtIsEuclidWithTheLargerFirst) {
    EXPECT_EQ(ggt(12, 18), 6);
    EXPECT_EQ(ggt(18, 12), 6);
    EXPECT_EQ(ggt(7, 0), 7);
    EXPECT_EQ(ggt(0, 7), 7);
    EXPECT_EQ(ggt(27720, 2520), 2520);
}

// Shares among up to 20 buildings, the way a station splits deliveries and loads in pieces of 1/f:
// the sum stays within what was delivered, the values within int32, the denominator within the bound.
TEST(Bestand, DenominatorsUpTo20NeverOverflowNorCreateGoods) {
    Bestand b{0, 0, 1};
    int64_t geliefert_z = 0, geliefert_n = 1;  // exact sum delivered
    for (int teile = 1; teile <= 20; ++teile)
        for (int menge : {1, 7, 5000}) {
            b.zugang(menge, teile);
            const int64_t l = std::lcm(geliefert_n, static_cast<int64_t>(teile));
            geliefert_z = geliefert_z * (l / geliefert_n) + menge * (l / teile);
            geliefert_n = l;
            ASSERT_GE(b.nenner, 1);
            ASSERT_EQ(Bestand::nenner_grenze % b.nenner, 0) << teile;
            // b <= geliefert, cross-multiplied (both products stay below 2^57).
            ASSERT_LE(b.zaehler * geliefert_n, geliefert_z * b.nenner);
        }
    // Exactly shareable deliveries stay exact: 1/k for every k of 1..12 sums to H(12) = 86021/27720.
    Bestand h{0, 0, 1};
    for (int k = 1; k <= 12; ++k) h.zugang(1, k);
    erwarte(h, 0, {86021, 27720});
    // Taking pieces with denominators beyond the bound loses at most the rounding, never adds.
    for (int f = 13; f <= 20; ++f) {
        const Bestand vorher = h;
        h.abgang(1, f);
        // h <= vorher - 1/f
        ASSERT_LE(int64_t{h.zaehler} * vorher.nenner * f, (int64_t{vorher.zaehler} * f - vorher.nenner) * h.nenner);
        ASSERT_EQ(Bestand::nenner_grenze % h.nenner, 0);
    }
}

TEST(Bestand, AStockTooLargeForItsFractionKeepsItsWholeUnits) {
    Bestand b{0, 2'000'000'000, 1};
    b.zugang(1, 27720);  // 2e9 * 27720 does not fit in int32
    erwarte(b, 0, {2'000'000'000, 1});
}

// Sums whose rounding to the bound multiplies numbers near 2^62 by it: rounded exactly all the same.
// p and q are primes below 2^31 (a saved stock may hold any denominator), so their sums need p * q.
TEST(Bestand, RoundingToTheBoundIsExactAtTheLimits) {
    constexpr int32_t p = 2'147'483'647, int_max = p;
    constexpr int64_t q = 2'147'483'629;
    struct Fall {
        Bestand vorher;
        int64_t menge, teile;
        Bruch nachher;
    };
    const Fall faelle[] = {
        // (p-1)/p + (q-1)/q = 2 - 1/p - 1/q: the rest's share is p*q - p - q over p*q, just below one.
        {{0, p - 1, p}, q - 1, q, {2 * 27720 - 1, 27720}},
        // (p-1)/p + p/q = 2 + 18/q - 1/p: two units and less than 1/27720 more.
        {{0, p - 1, p}, p, q, {2, 1}},
        // 1/p + 1/q: less than 1/27720, rounded down to nothing.
        {{0, 1, p}, 1, q, {0, 1}},
        // 2^62 / 13 units, times the bound far beyond 64 bits: int32's most as whole units.
        {{0, 0, 1}, int64_t{1} << 62, 13, {int_max, 1}},
    };
    for (const Fall& f : faelle) {
        Bestand b = f.vorher;
        b.zugang(f.menge, f.teile);
        erwarte(b, 0, f.nachher);
    }
}

}  // namespace

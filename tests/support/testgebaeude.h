#pragma once
// A building that takes and holds goods as a station expects of the factories, the warehouse, the
// shops and the producers: exact fractions per product, the products it takes, its turns counted.
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "buildings/gebaeude_basis.h"

class Testgebaeude : public Gebaude_basis {
public:
    struct Bruch {
        int64_t zaehler = 0;
        int64_t nenner = 1;
    };

    using Gebaude_basis::Gebaude_basis;

    // Sets the stock of a product to z / n units.
    void lagern(int produkt, int64_t z, int64_t n) { vorrat[produkt] = gekuerzt({z, n}); }
    Bruch lager(int produkt) const {
        const auto it = vorrat.find(produkt);
        return it == vorrat.end() ? Bruch{} : it->second;
    }

    int nimmt_an(int produkt) override { return nimmt.count(produkt) != 0 ? 1 : 0; }
    int ware_annehmen(int produkt, int menge, int teile) override {
        dazu(produkt, {menge, teile});
        return menge;
    }
    int bestand(int produkt, int32_t& zaehler, int32_t& nenner) override {
        const Bruch b = lager(produkt);
        if (b.zaehler == 0) return 0;
        zaehler = static_cast<int32_t>(b.zaehler);
        nenner = static_cast<int32_t>(b.nenner);
        return static_cast<int>(b.zaehler / b.nenner);
    }
    int ware_abgeben(int produkt, int menge, int teile, int zahler) override {
        if (gibt_nichts) return 0;
        zahler_ = zahler;
        abgaben += menge;
        dazu(produkt, {-menge, teile});
        return menge;
    }
    void takt() override {
        ++takte;
        if (protokoll != nullptr) protokoll->push_back(typ);
    }
    void foerdermenge_berechnen() override { ++berechnet; }

    std::set<int> nimmt;
    std::map<int, Bruch> vorrat;
    bool gibt_nichts = false;  // breaks the contract: reports stock but hands out nothing
    int takte = 0;
    int abgaben = 0;  // pieces handed out
    int berechnet = 0;
    int zahler_ = -1;
    std::vector<int>* protokoll = nullptr;  // the codes of the buildings that turned, in order

private:
    static Bruch gekuerzt(Bruch b) {
        const int64_t g = std::gcd(b.zaehler, b.nenner);
        return g == 0 ? Bruch{} : Bruch{b.zaehler / g, b.nenner / g};
    }
    void dazu(int produkt, Bruch b) {
        const Bruch a = lager(produkt);
        vorrat[produkt] = gekuerzt({a.zaehler * b.nenner + b.zaehler * a.nenner, a.nenner * b.nenner});
    }
};

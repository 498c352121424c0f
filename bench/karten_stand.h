#pragma once
// The map and the junction table as they stand, to be put back between a benchmark's runs.
#include <algorithm>
#include <memory>
#include <vector>

#include "land/wegenetz.h"
#include "state/spieldaten.h"

struct Kartenstand {
    std::vector<Feld> felder;
    std::vector<std::unique_ptr<Knoten>> knoten;

    void merken() {
        felder.assign(spieldaten->felder.begin(), spieldaten->felder.end());
        knoten.clear();
        for (const auto& k : wegenetz->knoten) knoten.push_back(k ? std::make_unique<Knoten>(*k) : nullptr);
    }
    void zurueck() const {
        std::copy(felder.begin(), felder.end(), spieldaten->felder.begin());
        for (size_t n = 0; n < knoten.size(); ++n) wegenetz->knoten[n] = knoten[n] ? std::make_unique<Knoten>(*knoten[n]) : nullptr;
    }
};

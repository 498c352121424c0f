#pragma once
// Units unloaded at a stop, summed per product in the order the products first occur.
#include <algorithm>
#include <utility>
#include <vector>

struct Lieferung {
    std::vector<std::pair<int, int>> posten;
    void dazu(int produkt, int einheiten) {
        auto it = std::find_if(posten.begin(), posten.end(), [&](const auto& p) { return p.first == produkt; });
        if (it == posten.end()) posten.emplace_back(produkt, einheiten);
        else it->second += einheiten;
    }
};

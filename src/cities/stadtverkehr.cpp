// The city's cars: where one may be placed.
#include <vector>

#include "cities/stadt.h"
#include "land/karte.h"
#include "platform/core/game_random.h"

bool Stadt::zufalls_strasse(int& x, int& y) const {
    x = y = -1;
    if (spieldaten == nullptr) return false;
    std::vector<std::pair<int, int>> felder;
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            const Feld* f = karte_feld(ursprung_x + dx, ursprung_y + dy);
            if (f == nullptr || f->stadtnum() != nummer || f->wegart() != Wegart::stadtstrasse || f->belegt() != 0)
                continue;
            const int teil = f->wegteil();
            if (teil == 1 || teil == 2 || (teil >= 12 && teil <= 15)) felder.emplace_back(ursprung_x + dx, ursprung_y + dy);
        }
    if (felder.empty()) return false;
    const auto& [fx, fy] = felder[static_cast<size_t>(platform::zufall()) % felder.size()];
    x = fx;
    y = fy;
    return true;
}

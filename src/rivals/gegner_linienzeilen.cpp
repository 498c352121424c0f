#include "rivals/gegner_linienzeilen.h"

#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug.h"

std::vector<std::string> gegner_linienzeilen() {
    std::vector<std::string> z;
    // Without game data there is nothing to dump and the list comes back empty.
    if (spieldaten == nullptr) return z;
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        const Gegner* g = spieldaten->gegner[static_cast<size_t>(slot)].get();
        if (g == nullptr) continue;
        int i = 0;
        for (const Gegner_linie* l = g->linien.erster; l != nullptr; l = l->naechste, ++i) {
            // Byte fields are promoted to int before printing, so the unset marker 255 shows as
            // the number 255.
            std::string zeile = "gegnerlinie " + std::to_string(slot) + " " + std::to_string(i) + " laden " +
                                std::to_string(l->laden_x) + " " + std::to_string(l->laden_y) + " " +
                                std::to_string(l->ladencode) + " produkt " + std::to_string(l->produkt) + " fabrik " +
                                std::to_string(l->fabrik_x) + " " + std::to_string(l->fabrik_y) + " " +
                                std::to_string(l->fabrikcode) + " terminals";
            for (size_t t = 0; t < 3; ++t)
                zeile += " " + std::to_string(l->terminal_x[t]) + "," + std::to_string(l->terminal_y[t]) + "," +
                         std::to_string(l->terminal_richtung[t]);
            // A line with no train prints dashes in place of both the train number and its owner.
            zeile += l->zug != nullptr ? " zug " + std::to_string(l->zug->nummer) + " besitzer " + std::to_string(l->zug->besitzer)
                                       : " zug - besitzer -";
            z.push_back(zeile);
        }
    }
    return z;
}

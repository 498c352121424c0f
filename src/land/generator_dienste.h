#pragma once
// What the world generator uses of the cities, the site rules, the building list and the message box.
// A service left empty calls its owner: Stadt_liste::stadt_gruenden, Bauregeln::bauplatz_pruefen,
// Gebaude_liste::bauen, the platform's box; tests and the map lab put their own in.
#include <functional>
#include <string_view>

struct Generator_dienste {
    // (x, y) -> index of the new city, -1 when none was founded.
    std::function<int(int x, int y)> stadt_gruenden;
    // (x, y, w, h) -> 1 when the building Spieldaten::bau_typ may stand there.
    std::function<int(int x, int y, int w, int h)> bauplatz_pruefen;
    // (x, y) -> building number of the new building of Spieldaten::bau_typ, 0 when the list is full.
    std::function<int(int x, int y)> bauen;
    // The box naming a mountain library that is missing or damaged.
    std::function<void(std::string_view text)> meldung;
};

const Generator_dienste& generator_dienste();
void generator_dienste_setzen(Generator_dienste dienste);

// The city's cars: where one may be placed, when the city adds one, and bringing them to their number.
#include <vector>

#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "platform/core/game_random.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/stadtauto.h"
#include "vehicles/strassenspur.h"

namespace {

constexpr int ohne_autos = 400;  // inhabitants up to which a city has no car
constexpr int je_auto = 1000;

bool verkehr_an() {
    return spieldaten != nullptr && spieldaten->spielart != Spielart::editor && spieldaten->opt_stadtverkehr == 1;
}

}  // namespace

bool Stadt::zufalls_strasse(int& x, int& y) const {
    x = y = -1;
    if (spieldaten == nullptr) return false;
    std::vector<std::pair<int, int>> felder;
    for (int dx = 0; dx < seite; ++dx)
        for (int dy = 0; dy < seite; ++dy) {
            const Feld* f = karte_feld(ursprung_x + dx, ursprung_y + dy);
            if (f == nullptr || f->stadtnum() != nummer || f->wegart() != Wegart::stadtstrasse ||
                !strassenspur::spuren_frei(ursprung_x + dx, ursprung_y + dy))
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

int Stadt::stadtauto_ziel() const {
    if (stadt_einw <= ohne_autos) return 0;
    return stadt_einw < je_auto ? 1 : stadt_einw / je_auto;
}

void Stadt::stadtauto_erzeugen() {
    int x = 0, y = 0;
    // A car with no street to stand on would hold a mark nowhere: none is made.
    if (!zufalls_strasse(x, y)) return;
    fahrzeug_liste.neu<Stadtauto>(x, y, nummer);
    ++stadtautos;
}

void Stadt::stadtauto_wachstum() {
    if (!verkehr_an() || im_vorlauf || fenster::fortschritt_offen()) return;
    if (stadtautos < stadtauto_ziel()) stadtauto_erzeugen();
}

void Stadt::stadtautos_anpassen() {
    if (!verkehr_an()) {
        fahrzeug_liste.stadtautos_entfernen();
        return;
    }
    const int ziel = stadtauto_ziel();
    if (stadtautos >= ziel) return;
    // A city without cars gets them all at once; one that has some gets one more.
    const int neu = stadtautos < 1 ? ziel : 1;
    for (int i = 0; i < neu; ++i) stadtauto_erzeugen();
}

void Stadt_liste::stadtautos_anpassen() {
    for (auto& s : staedte)
        if (s) s->stadtautos_anpassen();
}

void Stadt_liste::nach_laden() {
    for (auto& s : staedte)
        if (s) s->stadtautos = 0;
    for (const auto& f : fahrzeug_liste.fahrzeuge)
        if (f->art == Fahrzeug::art_stadtauto)
            if (Stadt* s = stadt_nummer(f->besitzer)) ++s->stadtautos;
    stadtautos_anpassen();
}

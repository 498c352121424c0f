#include "cities/stadt_liste.h"

#include <algorithm>

#include "land/karte.h"
#include "land/kartenvorlage.h"

Stadt_liste* stadt_liste = nullptr;

// Growth, the monthly update and founding come with the city subsystem.
void Stadt_liste::takt() {}

void Stadt_liste::monatstakt() {}

int Stadt_liste::stadt_gruenden(int /*x*/, int /*y*/) { return -1; }

void Stadt_liste::stadt_loeschen(int index) {
    if (index < 0 || index >= plaetze) return;
    std::unique_ptr<Stadt>& stadt = staedte[static_cast<size_t>(index)];
    if (!stadt) return;
    stadt->aufloesen();
    stadt->ladenliste_leeren();
    stadt.reset();
}

void Stadt_liste::stadt_entfernen(int x, int y) {
    if (const Feld* f = karte_feld(x, y); f != nullptr && f->stadtnum() > 0) stadt_loeschen(f->stadtnum() - 1);
}

void Stadt_liste::alle_entfernen() {
    for (int i = 0; i < plaetze; ++i) stadt_loeschen(i);
}

std::string vorlagenstadt_setzen(const Vorlagenstadt& v) {
    if (stadt_liste == nullptr) return "no city list";
    if (v.index < 0 || v.index >= Stadt_liste::plaetze) return "city slots are 0.." + std::to_string(Stadt_liste::plaetze - 1);
    auto stadt = std::make_unique<Stadt>();
    stadt->ursprung_x = v.x;
    stadt->ursprung_y = v.y;
    std::copy_n(v.name.begin(), std::min(v.name.size(), stadt->name.size() - 1), stadt->name.begin());
    stadt_liste->staedte[static_cast<size_t>(v.index)] = std::move(stadt);
    return {};
}

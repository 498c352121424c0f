#include "rivals/gegner.h"

#include <algorithm>

#include "state/spieldaten.h"

namespace {

void zug_beenden(Gegner& g) {
    if (spieldaten == nullptr) return;
    g.denkpause = spieldaten->gegner_profile[static_cast<size_t>(g.profil)].denkpause;
    spieldaten->gegner_am_zug = -1;
}

}  // namespace

Gegner::Gegner(int slot, int profil_nummer) {
    spieler = std::clamp(slot, 0, 2) + 1;
    profil = std::clamp(profil_nummer, 0, gegner_profil_anzahl - 1);
    if (spieldaten == nullptr) return;
    const Gegner_profil& p = spieldaten->gegner_profile[static_cast<size_t>(profil)];
    denkpause = p.denkpause;
    spieldaten->geld[static_cast<size_t>(spieler)] = p.startkapital;
    spieldaten->spielername_setzen(spieler, p.name.data());
}

void Gegner::denken() {
    if (zustand == zustand_inaktiv) zug_beenden(*this);
    else zug_abgeben();
}

void Gegner::zug_abgeben() {
    zustand = zustand_entscheiden;
    zug_beenden(*this);
}

#include "kartenwelt.h"

#include "app/fenster_anbindung.h"

void Kartenwelt::daten_von_cd() { pfade_von_cd(*spiel_); }

// The panel first: made before any game state, it loads no pictures.
struct Kartenwelt::Eigene {
    HAUPTDIALOG panel;
    std::unique_ptr<Kernwelt> welt = std::make_unique<Kernwelt>();
};

Kartenwelt::Kartenwelt() : eigene_(std::make_unique<Eigene>()) {
    Kernwelt& w = *eigene_->welt;
    spiel_ = &w.spiel();
    vorgaben_ = ::vorgaben;
    land_ = &w.land();
    gebaeude_ = &w.gebaeude();
    staedte_ = &w.staedte();
    panel_ = &eigene_->panel;
    hauptdialog = panel_;
    // The world asks the panel, not the world's stand-in.
    fenster_dienste_anbinden();
}

Kartenwelt::Kartenwelt(Laufendes_spiel)
    : spiel_(spieldaten), vorgaben_(::vorgaben), land_(landschaft), gebaeude_(gebaude_liste), staedte_(stadt_liste),
      panel_(hauptdialog) {}

std::vector<std::pair<int, int>> Kartenwelt::klaenge_abholen() {
    if (!eigene_) return {};
    return eigene_->welt->klaenge_abholen();
}

Kartenwelt::~Kartenwelt() {
    if (!eigene_) return;
    eigene_->welt.reset();
    hauptdialog = nullptr;
}

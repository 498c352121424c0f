#include "kartenwelt.h"

#include "rivals/gegner.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

Kartenwelt::Kartenwelt() : spiel_(std::make_unique<Spieldaten>()) {
    spieldaten = spiel_.get();
    vorgaben_ = std::make_unique<Vorgabedaten>(*spiel_);
    ::vorgaben = vorgaben_.get();
    for (int slot = 0; slot < gegner_anzahl; ++slot)
        spiel_->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
    spiel_->statistik_loeschen();
    spiel_->spielart = Spielart::frei;
    fahrzeug_liste.alle_loeschen();
    gebaude_liste = &gebaeude_;
    stadt_liste = &staedte_;
    hauptdialog = &panel_;
    land_ = std::make_unique<Landschaft>();
}

Kartenwelt::~Kartenwelt() {
    land_.reset();
    fahrzeug_liste.alle_loeschen();
    hauptdialog = nullptr;
    stadt_liste = nullptr;
    gebaude_liste = nullptr;
    ::vorgaben = nullptr;
    vorgaben_.reset();
    spieldaten = nullptr;
    spiel_.reset();
}

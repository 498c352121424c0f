#pragma once
// The objects a running game holds around its map, without a window: the game state with its catalogues
// and rivals, the built-in data, the landscape with its three helpers, the building and city lists and
// a control panel for the brush size, each published behind its global pointer while the world exists.
// The vehicle list and the statistics are the process's own; the world starts them empty. The sound
// manager plays every effect as one sample on the world's own mixer, so the effects the map code asks
// for can be read back.
#include <memory>
#include <utility>
#include <vector>

#include "app/hauptdialog.h"
#include "buildings/gebaude_liste.h"
#include "cities/stadt_liste.h"
#include "land/landschaft.h"
#include "platform/core/mixer.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

class Kartenwelt {
public:
    Kartenwelt();
    ~Kartenwelt();
    Kartenwelt(const Kartenwelt&) = delete;
    Kartenwelt& operator=(const Kartenwelt&) = delete;

    Spieldaten& spiel() { return *spiel_; }
    Landschaft& land() { return *land_; }
    const Vorgabedaten& vorgaben() const { return *vorgaben_; }
    Gebaude_liste& gebaeude() { return gebaeude_; }
    Stadt_liste& staedte() { return staedte_; }
    HAUPTDIALOG& panel() { return panel_; }
    // Every folder the game reads lies where it finds the CD (the generated data set); saved games stay
    // in the output folder.
    void daten_von_cd();
    // The effects played since the last call, each with its channel, in effect order.
    std::vector<std::pair<int, int>> klaenge_abholen();

private:
    std::unique_ptr<Spieldaten> spiel_;
    std::unique_ptr<Vorgabedaten> vorgaben_;
    std::unique_ptr<Landschaft> land_;
    Gebaude_liste gebaeude_;
    Stadt_liste staedte_;
    HAUPTDIALOG panel_;
    platform::Mixer mixer_;
    std::unique_ptr<Sound_verwaltung> klang_;
};

#pragma once
// The objects a running game holds around its map, without a window: the game state with its catalogues
// and rivals, the built-in data, the landscape with its three helpers and the building and city lists,
// each published behind its global pointer while the world exists. The vehicle list and the statistics
// are the process's own; the world starts them empty. The sound manager plays every effect as one sample
// on the world's own mixer, so the effects the map code asks for can be read back. What the world asks
// of a control panel (the brush size, the refusal of the last building action) it keeps in a stand-in,
// through the windows' services, while it exists.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "land/landschaft.h"
#include "platform/core/mixer.h"
#include "sound/sound_verwaltung.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

// Every folder the game reads lies where it finds the CD (the generated data set); saved games stay in
// the output folder.
void pfade_von_cd(Spieldaten& spiel);

class Kernwelt {
public:
    // The control panel's values the world reads and writes.
    struct Panel {
        int32_t pinsel = 1;
        int32_t bauhindernis = 0;
    };

    Kernwelt();
    ~Kernwelt();
    Kernwelt(const Kernwelt&) = delete;
    Kernwelt& operator=(const Kernwelt&) = delete;

    Spieldaten& spiel() { return *spiel_; }
    Landschaft& land() { return *land_; }
    const Vorgabedaten& vorgaben() const { return *vorgaben_; }
    Gebaude_liste& gebaeude() { return gebaeude_; }
    Stadt_liste& staedte() { return staedte_; }
    Panel& panel() { return panel_; }
    void daten_von_cd() { pfade_von_cd(*spiel_); }
    // The effects played since the last call, each with its channel, in effect order.
    std::vector<std::pair<int, int>> klaenge_abholen();

private:
    std::unique_ptr<Spieldaten> spiel_ = std::make_unique<Spieldaten>();
    std::unique_ptr<Vorgabedaten> vorgaben_;
    std::unique_ptr<Landschaft> land_;
    Gebaude_liste gebaeude_;
    Stadt_liste staedte_;
    Panel panel_;
    platform::Mixer mixer_;
    std::unique_ptr<Sound_verwaltung> klang_;
    Fenster_dienste vorher_;  // the services before the world, back at its end
};

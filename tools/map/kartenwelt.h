#pragma once
// The map lab's world: the world without a window (kernwelt.h) and a control panel for the brush size,
// the city traffic switch and the New Year's autosave, published as `hauptdialog` while the world exists.
// Or the running program's own objects, borrowed: the harness plays a level's proof on them.
#include <memory>
#include <utility>
#include <vector>

#include "app/hauptdialog.h"
#include "kernwelt.h"

class Kartenwelt {
public:
    Kartenwelt();
    // The running program's objects behind their global pointers, borrowed as they stand: nothing is
    // made, published or cleared, and the effects play on the program's own mixer.
    struct Laufendes_spiel {};
    explicit Kartenwelt(Laufendes_spiel);
    ~Kartenwelt();
    Kartenwelt(const Kartenwelt&) = delete;
    Kartenwelt& operator=(const Kartenwelt&) = delete;

    Spieldaten& spiel() { return *spiel_; }
    Landschaft& land() { return *land_; }
    const Vorgabedaten& vorgaben() const { return *vorgaben_; }
    Gebaude_liste& gebaeude() { return *gebaeude_; }
    Stadt_liste& staedte() { return *staedte_; }
    HAUPTDIALOG& panel() { return *panel_; }
    // Every folder the game reads lies where it finds the CD (the generated data set); saved games stay
    // in the output folder.
    void daten_von_cd();
    // The effects played since the last call, each with its channel, in effect order (none in a
    // borrowed world).
    std::vector<std::pair<int, int>> klaenge_abholen();

private:
    struct Eigene;  // the objects of a world of its own: the panel, then the world
    std::unique_ptr<Eigene> eigene_;
    Spieldaten* spiel_;
    Vorgabedaten* vorgaben_;
    Landschaft* land_;
    Gebaude_liste* gebaeude_;
    Stadt_liste* staedte_;
    HAUPTDIALOG* panel_;
};

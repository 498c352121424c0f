#pragma once
// A wagon of a train: its own position record, product and load of at most one unit, and its
// tunnel, bridge and drawing state. Owned by its train.
#include <array>
#include <cstdint>
#include <span>

#include "vehicles/fahrposition.h"

// A sprite's screen rectangle of the last vehicle pass (right and bottom exclusive); all -1 while the
// vehicle is not shown, which holds no point.
struct Bildrechteck {
    int32_t links = -1, rechts = -1, oben = -1, unten = -1;
    bool enthaelt(int x, int y) const { return x >= links && x < rechts && y >= oben && y < unten; }
};

class Waggon : public Fahrposition {
public:
    static constexpr size_t satzlaenge = 109;

    Waggon() = default;
    // On (x, y) with its product and load-order slot, empty; the rectangle starts empty so that any
    // drawing widens it.
    Waggon(int x, int y, int produkt, int auftrag);

    // The load-order slot 0..5 the wagon serves, held where the locomotive keeps its stop repeats.
    int32_t auftrag() const { return halt_wiederholungen; }
    void auftrag_setzen(int32_t a) { halt_wiederholungen = a; }

    // Clears the occupation of the wagon's field unless a bridge deck or a tunnel holds the wagon
    // away from it.
    void feld_freigeben() const;
    int freier_platz() const { return 1 - menge; }

    void satz_schreiben(std::span<uint8_t> b) const;
    void satz_lesen(std::span<const uint8_t> b);
    // After reading: the whole field taken unless in a tunnel, on a bridge, a tunnel mouth or a bridge end.
    void feld_markieren() const;

    std::array<uint8_t, 5> reserve{};  // travels with the record
    Bildrechteck bild_rect;
    int32_t reserve_b = 0;  // travels with the record
    int32_t im_tunnel = 0;
    int32_t auf_bruecke = 0;
    int32_t versteckt = 0;  // 0 drawn, 1 hidden in a tunnel, 2 drawn with the bridge at a bridge end
    int32_t menge = 0;
    int32_t produkt = 0;
};

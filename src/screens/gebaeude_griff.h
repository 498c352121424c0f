#pragma once
// A page's hold on the building it shows: the number, the origin and the type it had when the page
// opened. Rivals demolish their own buildings while a page is open, and the slot may be taken again
// by another building, so every access checks all three and a page whose building went ends as cancel.
#include "buildings/gebaeude_basis.h"

class Gebaeude_griff {
public:
    Gebaeude_griff() = default;
    // Remembers the building of that number as it stands now; a free slot gives a hold on nothing.
    explicit Gebaeude_griff(int nummer);

    // The building while it still stands with the same origin and type; null once it went.
    Gebaude_basis* gebaeude() const;
    int nummer() const { return nummer_; }
    int typ() const { return typ_; }

private:
    int nummer_ = 0;
    int x_ = -1;
    int y_ = -1;
    int typ_ = -2;
};

#pragma once
// The truck (kind 1, road layer): one cargo slot. Its driving comes with the truck's own issue; until
// then it is the base vehicle with the truck's record and marks.
#include "vehicles/fahrzeug.h"

class Lkw : public Fahrzeug {
public:
    Lkw() = default;
    Lkw(int x, int y, int modell);

    void nach_dem_lesen() override;
};

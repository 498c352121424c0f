#pragma once
// The train (kinds 2..4 on rail, monorail, superconductor) with up to six wagons. Its driving comes
// with the train's own issue; until then it is the base vehicle with the train's record and history.
#include <array>

#include "vehicles/fahrzeug.h"

class Zug : public Fahrzeug {
public:
    static constexpr int verlauf_laenge = 8;

    Zug() = default;
    // On a rail layer 4..6, which gives the kind.
    Zug(int x, int y, int modell, int wegart);

    // The locomotive's last positions, newest first, with its tunnel, bridge and draw state.
    std::array<Fahrposition, verlauf_laenge> verlauf{};
    std::array<int32_t, verlauf_laenge> verlauf_tunnel{};
    std::array<int32_t, verlauf_laenge> verlauf_bruecke{};
    std::array<int32_t, verlauf_laenge> verlauf_versteckt{};
    int32_t alter_schritt = 0;
};

#pragma once
// The way network with its junctions and shortest-distance search. Created and deleted by the
// landscape object; its contents come with the landscape subsystem.
class Wegenetz {
public:
    // Stand-ins until the way network lands: remove the way of a field at the company's cost, link the
    // junction graph from a field in a direction, and lay and link a rail platform row after building.
    void weg_entfernen(int /*x*/, int /*y*/, int /*firma*/) {}
    void verfolgen_und_verbinden(int /*x*/, int /*y*/, int /*richtung*/) {}
    void nach_bau(int /*x*/, int /*y*/, int /*spieler*/) {}
};

// Null while no landscape object exists.
extern Wegenetz* wegenetz;

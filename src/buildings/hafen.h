#pragma once
// The harbour (codes 33..36, 3 x 3 fields, one code per orientation): the station of ships, busy while
// a ship uses it.
#include "buildings/stationsanteil.h"

class Hafen : public Stationsanteil {
public:
    static constexpr int satzlaenge = 39;
    static constexpr int abrisspreis = 9500;
    static constexpr int seite = 3;

    // Owned by the player from the start.
    Hafen(int x, int y);

    // The busy flag is kept as read.
    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    int ist_belegt(int, int) override { return belegt; }
    void belegen(int, int) override { belegt = 1; }
    void freigeben(int, int) override { belegt = 0; }
    // 9500, marking the 9 fields; -1 while busy.
    int abrisskosten(int x, int y) override;

    int32_t belegt = 0;

protected:
    std::optional<Fenster> einzugsfenster() const override;
};

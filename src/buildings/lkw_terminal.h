#pragma once
// The truck terminal (codes 0..3, one per orientation): a 1 x 1 station on a road field. Its
// occupation lives in the field's vehicle bits, not in the object.
#include "buildings/stationsanteil.h"

class Lkw_terminal : public Stationsanteil {
public:
    static constexpr int satzlaenge = 35;
    static constexpr int abrisspreis = 400;

    using Stationsanteil::Stationsanteil;

    void laden(BinaryReader& ein) override { name_lesen(ein); }
    void speichern(BinaryWriter& aus) const override { name_schreiben(aus); }
    int ist_belegt(int x, int y) override;
    // Codes 1 and 2 mark the field 1, codes 0 and 3 mark it 2.
    void belegen(int x, int y) override;
    void freigeben(int x, int y) override;
    int anzahl() override { return 1; }
    // 400, marking the field; -1 while a vehicle stands on it.
    int abrisskosten(int x, int y) override;

protected:
    std::optional<Fenster> einzugsfenster() const override;
};

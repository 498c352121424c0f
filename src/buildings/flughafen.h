#pragma once
// The airport (code 32, 5 x 5 fields): the station of aircraft. Its two words belong to the aircraft:
// the positions they occupy as bits, and the runway word they set and read through preis and
// preis_setzen.
#include "buildings/stationsanteil.h"

class Flughafen : public Stationsanteil {
public:
    static constexpr int satzlaenge = 43;
    static constexpr int abrisspreis = 34000;
    static constexpr int seite = 5;

    // Owned by the player from the start.
    Flughafen(int x, int y);

    // Both words are cleared after reading.
    void laden(BinaryReader& ein) override;
    void speichern(BinaryWriter& aus) const override;
    // Positions as bits; only the low byte of `bits` counts. Freeing subtracts whatever it is given.
    int ist_belegt(int bits, int) override { return belegung & (bits & 255); }
    void belegen(int bits, int) override { belegung += bits & 255; }
    void freigeben(int bits, int) override { belegung -= bits & 255; }
    int anzahl() override { return belegung; }
    int preis(int) override { return zustand; }
    void preis_setzen(int, int wert) override { zustand = wert; }
    // 34000, marking all 25 fields; -1 while a position or the runway is taken.
    int abrisskosten(int x, int y) override;

    int32_t belegung = 0;
    int32_t zustand = 0;  // runway, 0 free

protected:
    std::optional<Fenster> einzugsfenster() const override;
};

#pragma once
// The ship (kind 5, water layer 7): six cargo holds and a cached water path per timetable leg. It sails
// over flat water from harbour to harbour, reserving the harbour it lies at. The sailing is in
// schiff_fahrt.cpp.
#include <array>

#include "vehicles/frachtfahrzeug.h"

class Schiff : public Frachtfahrzeug {
public:
    static constexpr size_t satzlaenge_schiff = 589;
    static constexpr int abschnitte = 6;

    Schiff() = default;
    // At a harbour field: the harbour reserved, the ship on its water field facing the quay.
    Schiff(int x, int y, int modell);
    // Releases the harbour only while it lies at one (states 0 and 4): under way it holds none.
    ~Schiff() override;

    int abschnitt_neu(int halt) override;
    int takt() override;
    void naechster_halt() override;
    void route_suchen() override;
    void feld_weiter() override;
    int wartet() override;
    void tempo() override;
    void anfahrt() override;
    void ausrichten() override;

    void nach_dem_lesen() override;
    bool satz_gueltig() const override;

    int32_t hafenzustand = 0;  // 0 ready at a harbour, 1 under way, 4 moored at the stop's harbour
    // Per leg (the leg ending at stop i) the cached path, whether to search it again, and how many
    // more departures reuse it.
    std::array<Paarliste, abschnitte> abschnitt_pfade;
    std::array<int32_t, abschnitte> abschnitt_ungueltig{};
    std::array<int32_t, abschnitte> abschnitt_rest{};
    // Not saved: water searches run, for the lab.
    int suchen = 0;

    // The mooring field of the harbour whose code stands on (x, y), false when none does.
    static bool hafen_wasserfeld(int x, int y, int& wx, int& wy);

protected:
    void zurueck_zum_halt(int s) override;
    const Satzform& satzform() const override;
    void listen_schreiben(BinaryWriter& aus) const override;
    void listen_lesen(BinaryReader& ein) override;

private:
    // Breadth-first over flat water from (sx, sy) to (zx, zy); the path (start excluded) is put in
    // front of `pfad`. Answers its length, 0 when there is none.
    int wasserweg(int sx, int sy, int zx, int zy, Paarliste& pfad);
    // The target of stop i: its harbour's water field, stored as the stop's field 1.
    bool ziel_des_halts(int i, int& zx, int& zy);
};

#pragma once
// The ship (kind 5, water layer 7): six cargo holds and a cached water path per timetable leg. Its
// driving comes with the ship's own issue.
#include <array>

#include "vehicles/frachtfahrzeug.h"

class Schiff : public Frachtfahrzeug {
public:
    static constexpr size_t satzlaenge_schiff = 589;
    static constexpr int abschnitte = 6;

    Schiff() = default;
    Schiff(int x, int y, int modell);

    void nach_dem_lesen() override;
    bool satz_gueltig() const override;

    int32_t hafenzustand = 0;  // 0 ready at a harbour, 1 under way, 4 moored at the stop's harbour
    // Per leg (the leg ending at stop i) the cached path, whether to search it again, and how many
    // more departures reuse it.
    std::array<Paarliste, abschnitte> abschnitt_pfade;
    std::array<int32_t, abschnitte> abschnitt_ungueltig{};
    std::array<int32_t, abschnitte> abschnitt_rest{};

protected:
    size_t satzlaenge() const override { return satzlaenge_schiff; }
    void fest_schreiben(std::span<uint8_t> b) const override;
    void fest_lesen(std::span<const uint8_t> b) override;
    void listen_schreiben(BinaryWriter& aus) const override;
    void listen_lesen(BinaryReader& ein) override;
};

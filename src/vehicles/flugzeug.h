#pragma once
// The aircraft (kind 6, air layer 7): six cargo holds, a flight phase and its height. Its flying comes
// with the aircraft's own issue.
#include "vehicles/frachtfahrzeug.h"

class Flugzeug : public Frachtfahrzeug {
public:
    static constexpr size_t satzlaenge_flugzeug = 573;
    static constexpr double reiseflughoehe = 136.0;

    Flugzeug() = default;
    Flugzeug(int x, int y, int modell);

    // Registers again with the airport it holds a spot or the runway of: the airport's words were
    // cleared by its own reading.
    void nach_dem_lesen() override;
    bool satz_gueltig() const override;

    int32_t flugphase = 5;  // 0 loading and departure run, 1 flight, 2 landing, 3 holding, 4 parked, 5 new
    int32_t phasenschritt = 0;
    int32_t parkplatz = 1;  // spot 1 or 2
    double steigrate = 0.0;
    double landehoehe = 0.0;

protected:
    size_t satzlaenge() const override { return satzlaenge_flugzeug; }
    void fest_schreiben(std::span<uint8_t> b) const override;
    void fest_lesen(std::span<const uint8_t> b) override;
};

#pragma once
// A city's car (kind 8): no number, no timetable, its city's number as owner. Its driving comes with
// the city car's own issue.
#include "vehicles/fahrzeug.h"

class Stadtauto : public Fahrzeug {
public:
    static constexpr size_t satzlaenge_stadtauto = 132;

    Stadtauto() = default;
    Stadtauto(int x, int y, int stadt);

    void nach_dem_lesen() override;
    bool satz_gueltig() const override;

protected:
    size_t satzlaenge() const override { return satzlaenge_stadtauto; }
    void fest_schreiben(std::span<uint8_t> b) const override;
    void fest_lesen(std::span<const uint8_t> b) override;
    void listen_schreiben(BinaryWriter&) const override {}
    void listen_lesen(BinaryReader&) override {}
};

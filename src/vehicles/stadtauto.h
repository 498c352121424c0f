#pragma once
// A city's car (kind 8): no number, no timetable, its city's number as owner. It drives at random over
// the roads and, after 20 plain city-street fields, is placed anew on a random street of its city.
#include "vehicles/fahrzeug.h"

// Placement attempts of the city car being placed; above 10 the placement stops.
extern int32_t stadtauto_versuche;

class Stadtauto : public Fahrzeug {
public:
    static constexpr size_t satzlaenge_stadtauto = 132;

    Stadtauto() = default;
    Stadtauto(int x, int y, int stadt);
    // Releases the mark of the logical field.
    ~Stadtauto() override;

    int takt() override;
    // Moves the car to a random street of its city; the caller has taken its mark off the old field.
    void naechster_halt() override;
    void feld_weiter() override;
    void tempo() override;

    void nach_dem_lesen() override;
    bool satz_gueltig() const override;

protected:
    const Satzform& satzform() const override;
    void listen_schreiben(BinaryWriter&) const override {}
    void listen_lesen(BinaryReader&) override {}

private:
    // Heading, lane and mark by the street piece and a random number; false when the piece runs
    // along neither axis or the heading has no road connection (the field's marks are then cleared).
    bool ausrichten_auf_strasse(int x, int y);
};

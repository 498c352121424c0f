#pragma once
// The aircraft (kind 6, air layer 7): six cargo holds, a flight phase and its height. It parks on one
// of its airport's two spots, rolls to the runway, flies an L-shaped path to the approach point of the
// next airport and lands there, or circles while that airport is busy. The flying is in
// flugzeug_flug.cpp.
#include "vehicles/frachtfahrzeug.h"

class Flugzeug : public Frachtfahrzeug {
public:
    static constexpr size_t satzlaenge_flugzeug = 573;
    static constexpr double reiseflughoehe = 136.0;

    Flugzeug() = default;
    // On a free spot of the airport on (x, y); with both spots taken it reserves nothing.
    Flugzeug(int x, int y, int modell);
    // Releases the spot and the runway it holds by its phase.
    ~Flugzeug() override;

    int abschnitt_neu(int) override { return 0; }
    int takt() override;
    void naechster_halt() override;
    void route_suchen() override;
    void feld_weiter() override;
    int wartet() override { return route.ist_leer() && flugphase == 4 ? 1 : 0; }
    void tempo() override;
    void anfahrt() override;
    void ausrichten() override;
    void flugplatz_rollen() override;

    // Registers again with the airport it holds a spot or the runway of: the airport's words were
    // cleared by its own reading.
    void nach_dem_lesen() override;
    bool satz_gueltig() const override;

    int32_t flugphase = 5;  // 0 loading and departure run, 1 flight, 2 landing, 3 holding, 4 parked, 5 new
    int32_t phasenschritt = 0;
    int32_t parkplatz = 1;  // spot 1 or 2
    double steigrate = 0.0;
    double landehoehe = 0.0;
    // Not saved: whether this aircraft's bit is in the parking word it holds by its phase.
    bool platz_gehalten = false;

    // The path from S (excluded) to T (included), every field inside the map and next to the one before.
    static void flugweg(int sx, int sy, int tx, int ty, Paarliste& weg);

protected:
    const Satzform& satzform() const override;

private:
    // The airport and whether the spot and the runway are held, by phase and step counter.
    Gebaude_basis* reservierung(bool& platz, bool& bahn) const;
    // Over the approach point: land when the stop's airport has a free spot and runway, else circle.
    void landen_oder_kreisen(bool kreisen);
    // One field in the direction, never off the map; `richtung_neu` := heading and entry side.
    void ziehen(int richtung, int von);
};

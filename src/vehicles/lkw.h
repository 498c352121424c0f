#pragma once
// The truck (kind 1, road layer): one cargo slot, driven from terminal to terminal by its timetable.
// Its field-by-field road movement is in lkw_fahrt.cpp.
#include "vehicles/fahrzeug.h"

class Lkw : public Fahrzeug {
public:
    Lkw() = default;
    // At a truck terminal field the heading, lane and mark follow the terminal's orientation.
    Lkw(int x, int y, int modell);
    // Releases the mark of the logical field.
    ~Lkw() override;

    int takt() override;
    void naechster_halt() override;
    void route_suchen_ohne_wenden() override;
    void wenden() override;
    void feld_weiter() override;
    int wartet() override { return ankunft > 0 ? 1 : 0; }
    void entladen_am_halt() override;
    int beladen_am_halt() override;
    void tempo() override;

    void nach_dem_lesen() override;

private:
    // The draw state at a tunnel mouth by heading and view rotation.
    void tunnel_zeichenstand();
    // Heading and entry side on a truck terminal of type 0..3; false on any other field.
    bool terminal_ausrichten(int x, int y);
};

#pragma once
// What ships and aircraft share: the six cargo holds (their wagon count is their used holds), their
// numbering operation, the unloading and loading through the stops' stations, and the check of both.
#include "vehicles/fahrzeug.h"
#include "vehicles/frachtfaecher.h"

class Gebaude_basis;

class Frachtfahrzeug : public Fahrzeug {
public:
    Frachtfahrzeug() = default;
    // A bought ship or aircraft: no holds, all flags 0, the model's top speed, sub-step 15, way layer 7.
    Frachtfahrzeug(int x, int y, int modell, int art);

    int nummer_vergeben() override { return 0; }
    int fach_produkt(int fach) const override { return faecher.produkt(fach); }
    int fach_menge(int fach) const override { return faecher.menge(fach); }
    // A hold for the slot, placed in slot order, empty; the amount argument is not used.
    void waggon_anhaengen(int produkt, int auftrag, int menge) override;
    void waggon_abhaengen(int index) override;
    // The current stop's station takes the goods; answers what it accepted.
    int an_gebaude_abgeben(int produkt, int menge) override;
    // The station of the stop the vehicle stands at (the last stop) hands goods out.
    int von_gebaude_nehmen(int produkt, int menge) override;
    void entladen_am_halt() override;
    int beladen_am_halt() override;
    bool satz_gueltig() const override {
        return Fahrzeug::satz_gueltig() && faecher.gueltig() && waggon_anzahl >= 0 && waggon_anzahl <= Frachtfaecher::anzahl;
    }

    // The first used hold with this product and slot, -1 when none.
    int finde_fach(int produkt, int auftrag) const;
    // The used holds first, ordered by distinct slots, the rest free, amounts 0 or 1.
    bool faecher_stimmig() const;

    Frachtfaecher faecher;

protected:
    // At the wrong station when loading: head for stop s again.
    virtual void zurueck_zum_halt(int s);
};

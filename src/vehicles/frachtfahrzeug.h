#pragma once
// What ships and aircraft share: the six cargo holds (their wagon count is their used holds), their
// numbering operation, and the check of both.
#include "vehicles/fahrzeug.h"
#include "vehicles/frachtfaecher.h"

class Frachtfahrzeug : public Fahrzeug {
public:
    using Fahrzeug::Fahrzeug;

    int nummer_vergeben() override { return 0; }
    int fach_produkt(int fach) const override { return faecher.produkt(fach); }
    int fach_menge(int fach) const override { return faecher.menge(fach); }
    bool satz_gueltig() const override {
        return Fahrzeug::satz_gueltig() && faecher.gueltig() && waggon_anzahl >= 0 && waggon_anzahl <= Frachtfaecher::anzahl;
    }

    Frachtfaecher faecher;
};

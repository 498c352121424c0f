/*
 * Describes the ship's saved record and its linked lists, and resets and checks them after
 * loading. The single field list felder serves both writing and reading. The route and the six leg
 * paths follow the record in the same order in both directions.
 */
#include "vehicles/schiff.h"

#include "vehicles/basissatz.h"

namespace {

constexpr auto felder = [](auto& s, auto& f) {
    basissatz::kopf(s, f);
    Frachtfaecher::felder(s, f.faecher);
    basissatz::schluss(s, f, basissatz::schluss_fracht);
    // Each run holds six int32: the flags fill bytes 537..560 and the counters 561..584.
    // hafenzustand takes 585..588, ending at 589, the record length.
    i32_reihe(s, 537, f.abschnitt_ungueltig);
    i32_reihe(s, 561, f.abschnitt_rest);
    s.i32(585, f.hafenzustand);
};

}  // namespace

const Fahrzeug::Satzform& Schiff::satzform() const {
    static constexpr Satzform form = basissatz::satzform<Schiff>(satzlaenge_schiff, felder);
    return form;
}

void Schiff::listen_schreiben(BinaryWriter& aus) const {
    route.speichern(aus);
    for (const Paarliste& pfad : abschnitt_pfade) pfad.speichern(aus);
}

void Schiff::listen_lesen(BinaryReader& ein) {
    route.leeren();
    route.laden(ein);
    for (Paarliste& pfad : abschnitt_pfade) {
        pfad.leeren();
        pfad.laden(ein);
    }
}

// Every leg is searched again before it is used.
void Schiff::nach_dem_lesen() {
    gemeinsam_nach_dem_lesen();
    bild_rect = {};
    haelt_marke = true;  // the harbour's flag is read with it
    abschnitt_ungueltig.fill(1);
    abschnitt_rest.fill(0);
}

bool Schiff::satz_gueltig() const {
    if (!Frachtfahrzeug::satz_gueltig()) return false;
    if (hafenzustand != 0 && hafenzustand != 1 && hafenzustand != 4) return false;
    for (const Paarliste& pfad : abschnitt_pfade)
        if (!paare_gueltig(pfad, true)) return false;
    return true;
}

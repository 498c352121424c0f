/*
 * Gives the aircraft its record, its reservations at airports and its record check. After a read,
 * reservierung works out from the flight phase and step which airport it holds a parking spot or
 * the runway of. nach_dem_lesen then sets those words again.
 */
#include "vehicles/flugzeug.h"

#include <cmath>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "vehicles/basissatz.h"
#include "vehicles/feldmarken.h"

namespace {

// After the cargo tail come three 32-bit values, then three doubles at 549, 557 and 565. 565 + 8 =
// 573, which is satzlaenge_flugzeug.
constexpr auto felder = [](auto& s, auto& f) {
    basissatz::kopf(s, f);
    Frachtfaecher::felder(s, f.faecher);
    basissatz::schluss(s, f, basissatz::schluss_fracht);
    s.i32(537, f.flugphase);
    s.i32(541, f.phasenschritt);
    s.i32(545, f.parkplatz);
    s.f64(549, f.flughoehe);
    s.f64(557, f.steigrate);
    s.f64(565, f.landehoehe);
};

// The building whose number is on the field; null without a building list or off the map.
Gebaude_basis* gebaeude_bei(int x, int y) {
    if (gebaude_liste == nullptr || !auf_der_karte(x, y)) return nullptr;
    return gebaude_liste->bei(feldwert(x, y, &Feld::geb_num));
}

// A height must be finite and between 0 and the cruising height.
bool hoehe_gueltig(double h) { return std::isfinite(h) && h >= 0.0 && h <= Flugzeug::reiseflughoehe; }

}  // namespace

const Fahrzeug::Satzform& Flugzeug::satzform() const {
    static constexpr Satzform form = basissatz::satzform<Flugzeug>(satzlaenge_flugzeug, felder);
    return form;
}

// Phases 4 and 5 hold the spot only. Phase 0 holds the spot while loading; otherwise it holds the
// spot up to step 5 (spot 1) or 4 (spot 2), and the runway for steps 1..9 or 1..8. Example: spot 2
// at step 5 holds the runway only. Phase 2 holds both at the airport of the current stop.
Gebaude_basis* Flugzeug::reservierung(bool& platz, bool& bahn) const {
    platz = bahn = false;
    const bool platz1 = parkplatz == 1;
    switch (flugphase) {
    case 4:
    case 5: platz = true; return gebaeude_bei(feld_x, feld_y);
    case 0:
        if (am_laden == 1) {
            platz = true;
        } else {
            platz = phasenschritt <= (platz1 ? 5 : 4);
            bahn = phasenschritt >= 1 && phasenschritt <= (platz1 ? 9 : 8);
        }
        // Still on the airport's fields while it holds anything: a timetable changed meanwhile no
        // longer names that airport as the last stop.
        return gebaeude_bei(feld_x, feld_y);
    case 2:
        platz = true;
        bahn = phasenschritt <= (platz1 ? 11 : 12);
        return station_am_halt(aktueller_halt);
    default: return nullptr;
    }
}

void Flugzeug::nach_dem_lesen() {
    gemeinsam_nach_dem_lesen();
    bild_rect = {};
    bool platz = false, bahn = false;
    Gebaude_basis* b = reservierung(platz, bahn);
    if (b == nullptr) return;
    // Never a bit twice: a second aircraft claiming the spot holds nothing.
    if (platz && b->ist_belegt(parkplatz, 0) == 0) {
        b->belegen(parkplatz, 0);
        platz_gehalten = true;
    }
    if (bahn) b->preis_setzen(0, 1);
}

bool Flugzeug::satz_gueltig() const {
    // The cargo checks run first; the aircraft's own fields follow.
    if (!Frachtfahrzeug::satz_gueltig()) return false;
    if (flugphase < 0 || flugphase > 5 || (parkplatz != 1 && parkplatz != 2)) return false;
    return hoehe_gueltig(flughoehe) && hoehe_gueltig(landehoehe) && std::isfinite(steigrate);
}

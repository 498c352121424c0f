#pragma once
// Vehicles on a map with buildings: the vehicle list emptied before and after, stations of a building
// class stamped on their footprint, and stops set by their first fields.
#include <memory>

#include "buildings/gebaeude_umgebung.h"
#include "vehicles/feldmarken.h"
#include "vehicles/flugzeug.h"

class MitFahrzeugen : public MitGebaeuden {
protected:
    void SetUp() override {
        MitGebaeuden::SetUp();
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
    }
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
        MitGebaeuden::TearDown();
    }
    // A station of class K and code under a number at origin (x, y), its seite x seite footprint stamped.
    template <class K>
    K& station(int nummer, int code, int x, int y) {
        auto g = std::make_unique<K>(x, y);
        g->typ = code;
        K& k = *g;
        liste().gebaeude[static_cast<size_t>(nummer)] = std::move(g);
        for (int fx = x; fx < x + K::seite; ++fx)
            for (int fy = y; fy < y + K::seite; ++fy) {
                feld(fx, fy).gebaude_setzen(1);
                feld(fx, fy).wort8_setzen(code * 1024 + nummer);
            }
        return k;
    }
    // Stop i's first field; the stop count grows to cover it.
    static void halt(Fahrzeug& f, int i, int x, int y) {
        f.halte[static_cast<size_t>(i)].x[0] = static_cast<uint8_t>(x);
        f.halte[static_cast<size_t>(i)].y[0] = static_cast<uint8_t>(y);
        f.halteanzahl = std::max(f.halteanzahl, i + 1);
    }
    // The parking and runway words the listed aircraft hold on airport h by their phase and step.
    static std::pair<int, int> flughafen_worte(const Gebaude_basis& h) {
        int platz = 0, bahn = 0;
        for (const auto& f : fahrzeug_liste.fahrzeuge) {
            const auto* a = dynamic_cast<const Flugzeug*>(f.get());
            if (a == nullptr) continue;
            const bool eins = a->parkplatz == 1;
            const Gebaude_basis* b = nullptr;
            bool p = false, r = false;
            switch (a->flugphase) {
            case 4:
            case 5: b = gebaude_liste->bei(feldwert(a->feld_x, a->feld_y, &Feld::geb_num)), p = true; break;
            case 0:
                b = gebaude_liste->bei(feldwert(a->feld_x, a->feld_y, &Feld::geb_num));
                p = a->am_laden == 1 || a->phasenschritt <= (eins ? 5 : 4);
                r = a->am_laden != 1 && a->phasenschritt >= 1 && a->phasenschritt <= (eins ? 9 : 8);
                break;
            case 2:
                b = a->station_am_halt(a->aktueller_halt), p = true;
                r = a->phasenschritt <= (eins ? 11 : 12);
                break;
            default: break;
            }
            if (b != &h) continue;
            if (p && a->platz_gehalten) platz += a->parkplatz;
            if (r) bahn = 1;
        }
        return {platz, bahn};
    }
};

/*
 * Builds vehicles of a given kind outside of play: a blank object of the kind's class, a vehicle
 * placed ready on a field, and a trial read that judges one save record. All three start from
 * leeres_fahrzeug, whose switch maps kinds 2, 3 and 4 to the one train class. The placed vehicle
 * joins the global list; the checked one lives only for the call.
 */
#include "vehicles/fahrzeug_abschnitt.h"

#include "state/binary_stream.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/flugzeug.h"
#include "vehicles/lkw.h"
#include "vehicles/schiff.h"
#include "vehicles/stadtauto.h"
#include "vehicles/zug.h"

std::unique_ptr<Fahrzeug> leeres_fahrzeug(int32_t art) {
    std::unique_ptr<Fahrzeug> f;
    switch (art) {
    case Fahrzeug::art_lkw: f = std::make_unique<Lkw>(); break;
    case 2:
    case 3:
    case 4: f = std::make_unique<Zug>(); break;
    case Fahrzeug::art_schiff: f = std::make_unique<Schiff>(); break;
    case Fahrzeug::art_flugzeug: f = std::make_unique<Flugzeug>(); break;
    case Fahrzeug::art_stadtauto: f = std::make_unique<Stadtauto>(); break;
    default: return nullptr;
    }
    // Since one class serves kinds 2..4, setting the kind here is what keeps which of them was
    // asked.
    f->art = art;
    return f;
}

Fahrzeug& fahrzeug_hinstellen(int32_t art, int x, int y) {
    auto f = leeres_fahrzeug(art);
    f->modell = erstes_modell(art);
    f->wegart = wegart_der_art(art);
    f->schritte_je_takt = f->tempo_stufe = 1;
    f->nummer = art == Fahrzeug::art_stadtauto ? -1 : Fahrzeug::nummer_nehmen();
    if (art == Fahrzeug::art_stadtauto) f->besitzer = 1;
    // The cast narrows coordinates to a byte, so only x and y in 0..255 are kept as given.
    f->feld_x = f->alt_x = f->bild_x = static_cast<uint8_t>(x);
    f->feld_y = f->alt_y = f->bild_y = static_cast<uint8_t>(y);
    return fahrzeug_liste.einfuegen(std::move(f));
}

Pruefung fahrzeugsatz_pruefen(BinaryReader& ein, int32_t art, Fahrzeugangaben& angaben) {
    const std::unique_ptr<Fahrzeug> f = leeres_fahrzeug(art);
    if (!f) return Pruefung::kaputt;
    f->satz_lesen(ein);
    if (ein.short_read()) return Pruefung::kurz;
    angaben.nummer = f->nummer;
    angaben.halte = f->halte;
    // A record whose kind differs from the section's counts as damaged, like any invalid value.
    return f->art == art && f->satz_gueltig() ? Pruefung::gut : Pruefung::kaputt;
}

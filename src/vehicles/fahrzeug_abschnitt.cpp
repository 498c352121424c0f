#include "vehicles/fahrzeug_abschnitt.h"

#include "state/binary_stream.h"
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
    f->art = art;
    return f;
}

Pruefung fahrzeugsatz_pruefen(BinaryReader& ein, int32_t art, int32_t& nummer) {
    const std::unique_ptr<Fahrzeug> f = leeres_fahrzeug(art);
    if (!f) return Pruefung::kaputt;
    f->satz_lesen(ein);
    if (ein.short_read()) return Pruefung::kurz;
    nummer = f->nummer;
    return f->art == art && f->satz_gueltig() ? Pruefung::gut : Pruefung::kaputt;
}

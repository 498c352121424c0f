#include "state/abschnitt_hooks.h"

#include <array>
#include <utility>

#include "buildings/gebaude_liste.h"
#include "cities/stadt_liste.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "state/binary_stream.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// ---------------------------------------------------------------- junctions, buildings and cities

// The section of a list the map view owns (the way network, the building list, the city list), through
// the list's own writer and reader. Without the list an empty list is written, and a load walks over
// the section.
template <class Liste, Liste*& liste>
void eigener_abschnitt_schreiben(BinaryWriter& aus) {
    if (liste != nullptr)
        liste->speichern(aus);
    else
        aus.write_i32(0);
}

template <class Liste, Liste*& liste>
void eigener_abschnitt_laden(BinaryReader& ein) {
    if (liste != nullptr)
        liste->laden(ein);
    else
        Liste::abschnitt_pruefen(ein);
}

// The empty city list: no name in use, no city.
void staedte_schreiben(BinaryWriter& aus) {
    if (stadt_liste != nullptr) {
        stadt_liste->speichern(aus);
        return;
    }
    aus.write_bytes(std::vector<uint8_t>(Stadt_liste::flaggen * 4, 0));
    aus.write_i32(0);
}

// ---------------------------------------------------------------- registry

Abschnitt_hook vertreter(Abschnitt_eigner eigner) {
    Abschnitt_hook h;
    h.leeren = [] {};
    h.vor_dem_speichern = [] {};
    h.nach_laden = [] {};
    switch (eigner) {
    case Abschnitt_eigner::knoten:
        h.schreiben = eigener_abschnitt_schreiben<Wegenetz, wegenetz>;
        h.pruefen = Wegenetz::abschnitt_pruefen;
        h.laden = eigener_abschnitt_laden<Wegenetz, wegenetz>;
        return h;
    case Abschnitt_eigner::gebaeude:
        h.schreiben = eigener_abschnitt_schreiben<Gebaude_liste, gebaude_liste>;
        h.pruefen = Gebaude_liste::abschnitt_pruefen;
        h.laden = eigener_abschnitt_laden<Gebaude_liste, gebaude_liste>;
        // Loading empties the list before anything is read; the producers' output follows the calendar.
        h.leeren = [] {
            if (gebaude_liste != nullptr) gebaude_liste->alle_loeschen();
        };
        h.nach_laden = [] {
            if (gebaude_liste != nullptr) gebaude_liste->nach_laden();
        };
        return h;
    case Abschnitt_eigner::staedte:
        h.schreiben = staedte_schreiben;
        h.pruefen = Stadt_liste::abschnitt_pruefen;
        h.laden = eigener_abschnitt_laden<Stadt_liste, stadt_liste>;
        // Every pending house is finished before the map is written.
        h.vor_dem_speichern = [] {
            if (stadt_liste != nullptr) stadt_liste->baustellen_fertigstellen();
        };
        h.nach_laden = [] {
            if (stadt_liste != nullptr) stadt_liste->nach_laden();
        };
        return h;
    }
    return h;
}

// The vehicle list's own section.
Fahrzeug_hook fahrzeug_vertreter() {
    Fahrzeug_hook h;
    h.liste = [] {
        std::vector<const Fahrzeugsatz*> r;
        for (const auto& f : fahrzeug_liste.fahrzeuge) r.push_back(f.get());
        return r;
    };
    h.platzhalter = [](int32_t art) -> Fahrzeugsatz* { return &fahrzeug_liste.einfuegen(leeres_fahrzeug(art)); };
    h.alle_loeschen = [] {
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
    };
    h.satz_pruefen = fahrzeugsatz_pruefen;
    return h;
}

// The rivals' own records.
Gegner_hook gegner_vertreter() {
    return {[](BinaryWriter& aus, const Gegner& g) { g.speichern(aus); }, [](BinaryReader& ein, Gegner& g) { g.laden(ein); },
            Gegner::pruefen};
}

template <typename F>
void ergaenzen(F& ziel, const F& vertreter) {
    if (!ziel) ziel = vertreter;
}

std::array<Abschnitt_hook, 3>& abschnitt_hooks() {
    static std::array<Abschnitt_hook, 3> hooks{vertreter(Abschnitt_eigner::knoten), vertreter(Abschnitt_eigner::gebaeude),
                                               vertreter(Abschnitt_eigner::staedte)};
    return hooks;
}

Fahrzeug_hook& fahrzeug_hook_eintrag() {
    static Fahrzeug_hook hook = fahrzeug_vertreter();
    return hook;
}

Gegner_hook& gegner_hook_eintrag() {
    static Gegner_hook hook = gegner_vertreter();
    return hook;
}

}  // namespace

bool bytes_ueberspringen(BinaryReader& ein, int64_t n) {
    if (n <= 0) return true;
    platform::File& datei = ein.file();
    if (ein.remaining() < n) {
        datei.seek(datei.size());
        ein.mark_short();
        return false;
    }
    return datei.seek(datei.tell() + n);
}

bool fahrzeugart_gueltig(int32_t art) { return (art >= 1 && art <= 6) || art == 8; }

void abschnitt_hook_anmelden(Abschnitt_eigner eigner, Abschnitt_hook hook) {
    const Abschnitt_hook v = vertreter(eigner);
    ergaenzen(hook.schreiben, v.schreiben);
    ergaenzen(hook.laden, v.laden);
    ergaenzen(hook.pruefen, v.pruefen);
    ergaenzen(hook.leeren, v.leeren);
    ergaenzen(hook.vor_dem_speichern, v.vor_dem_speichern);
    ergaenzen(hook.nach_laden, v.nach_laden);
    abschnitt_hooks()[static_cast<size_t>(eigner)] = std::move(hook);
}

void abschnitt_hook_abmelden(Abschnitt_eigner eigner) { abschnitt_hooks()[static_cast<size_t>(eigner)] = vertreter(eigner); }

void fahrzeug_hook_anmelden(Fahrzeug_hook hook) {
    const Fahrzeug_hook v = fahrzeug_vertreter();
    ergaenzen(hook.liste, v.liste);
    ergaenzen(hook.platzhalter, v.platzhalter);
    ergaenzen(hook.alle_loeschen, v.alle_loeschen);
    ergaenzen(hook.satz_pruefen, v.satz_pruefen);
    fahrzeug_hook_eintrag() = std::move(hook);
}

void fahrzeug_hook_abmelden() { fahrzeug_hook_eintrag() = fahrzeug_vertreter(); }

void gegner_hook_anmelden(Gegner_hook hook) {
    const Gegner_hook v = gegner_vertreter();
    ergaenzen(hook.speichern, v.speichern);
    ergaenzen(hook.laden, v.laden);
    ergaenzen(hook.pruefen, v.pruefen);
    gegner_hook_eintrag() = std::move(hook);
}

void gegner_hook_abmelden() { gegner_hook_eintrag() = gegner_vertreter(); }

const Abschnitt_hook& abschnitt_hook(Abschnitt_eigner eigner) { return abschnitt_hooks()[static_cast<size_t>(eigner)]; }
const Fahrzeug_hook& fahrzeug_hook() { return fahrzeug_hook_eintrag(); }
const Gegner_hook& gegner_hook() { return gegner_hook_eintrag(); }

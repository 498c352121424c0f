/*
 * Keeps two slots for each of the three sections, the vehicle records and the rival records: the
 * owner's own hook and the registered hook that abschnitt_hook, fahrzeug_hook and gegner_hook
 * return. Both slots start as do-nothing hooks. Registering the owner's own sets both slots.
 * Registering over it sets only the registered slot, with empty members taken from the owner's
 * own. Taking it back copies the owner's own in again. The slots are function-local statics, so
 * they exist before any owner registers.
 */
#include "state/abschnitt_hooks.h"

#include <array>
#include <utility>

#include "state/binary_stream.h"

namespace {

// ---------------------------------------------------------------- the owners' own sections

// Until its owner registers its own section, a section writes and reads nothing; every owner does at
// the program's start (buildings/gebaeude_liste.cpp, cities/stadt_liste.cpp, land/wegenetz.cpp,
// vehicles/fahrzeug_liste.cpp, rivals/gegner.cpp).
Abschnitt_hook leerer_abschnitt() {
    // Every member is set, so callers never test for an empty function; the check reports gut
    // without reading a byte.
    Abschnitt_hook h;
    h.schreiben = [](BinaryWriter&) {};
    h.laden = [](BinaryReader&) {};
    h.pruefen = [](BinaryReader&, Pruefangaben&) { return Pruefung::gut; };
    h.leeren = [] {};
    h.vor_dem_speichern = [] {};
    h.nach_laden = [] {};
    return h;
}

std::array<Abschnitt_hook, 3>& eigene_abschnitte() {
    // Indexed by Abschnitt_eigner as size_t (knoten 0, gebaeude 1, staedte 2), so the size 3 must
    // match the enum.
    static std::array<Abschnitt_hook, 3> eigene{leerer_abschnitt(), leerer_abschnitt(), leerer_abschnitt()};
    return eigene;
}

Fahrzeug_hook& eigener_fahrzeugabschnitt() {
    static Fahrzeug_hook eigen{[] { return std::vector<const Fahrzeugsatz*>{}; },
                               [](int32_t) -> Fahrzeugsatz* { return nullptr; }, [] {},
                               [](BinaryReader&, int32_t, Fahrzeugangaben&) { return Pruefung::gut; }};
    return eigen;
}

Gegner_hook& eigene_gegnersaetze() {
    static Gegner_hook eigen{[](BinaryWriter&, const Gegner&) {}, [](BinaryReader&, Gegner&) {},
                             [](BinaryReader&, int32_t, Gegner_zuege&) { return Pruefung::gut; }, [] {}};
    return eigen;
}

// These return copies, so a hook filled from them keeps the owner's members as they were at that
// moment.
Abschnitt_hook vertreter(Abschnitt_eigner eigner) { return eigene_abschnitte()[static_cast<size_t>(eigner)]; }
Fahrzeug_hook fahrzeug_vertreter() { return eigener_fahrzeugabschnitt(); }
Gegner_hook gegner_vertreter() { return eigene_gegnersaetze(); }

// ---------------------------------------------------------------- registry

template <typename F>
void ergaenzen(F& ziel, const F& vertreter) {
    // Only an empty std::function is filled; a member the caller set stays.
    if (!ziel) ziel = vertreter;
}

// Every member left empty takes the other hook's.
void ergaenzen(Abschnitt_hook& hook, const Abschnitt_hook& v) {
    ergaenzen(hook.schreiben, v.schreiben);
    ergaenzen(hook.laden, v.laden);
    ergaenzen(hook.pruefen, v.pruefen);
    ergaenzen(hook.leeren, v.leeren);
    ergaenzen(hook.vor_dem_speichern, v.vor_dem_speichern);
    ergaenzen(hook.nach_laden, v.nach_laden);
}

std::array<Abschnitt_hook, 3>& abschnitt_hooks() {
    // Built on first use from the owner's own hooks as they are then.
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
    // A count of 0 or less moves nothing and succeeds.
    if (n <= 0) return true;
    platform::File& datei = ein.file();
    // When the file ends first, the reader is left at the end and marked short, so later reads
    // give their defaults and the caller sees short_read.
    if (ein.remaining() < n) {
        datei.seek(datei.size());
        ein.mark_short();
        return false;
    }
    return datei.seek(datei.tell() + n);
}

// Kind 7 and anything outside 1..8 are refused.
bool fahrzeugart_gueltig(int32_t art) { return (art >= 1 && art <= 6) || art == 8; }

void leere_liste_schreiben(BinaryWriter& aus) { aus.write_i32(0); }

void abschnitt_eigen_anmelden(Abschnitt_eigner eigner, Abschnitt_hook hook) {
    // Empty members become no-ops before both slots take the hook, so the registered slot stays
    // fully callable.
    ergaenzen(hook, leerer_abschnitt());
    eigene_abschnitte()[static_cast<size_t>(eigner)] = hook;
    // Setting the registered slot too replaces any hook a test registered over the owner's before.
    abschnitt_hooks()[static_cast<size_t>(eigner)] = std::move(hook);
}

void fahrzeug_eigen_anmelden(Fahrzeug_hook hook) {
    // Both slots take the hook, so this also replaces a hook registered over the owner's.
    eigener_fahrzeugabschnitt() = hook;
    fahrzeug_hook_eintrag() = std::move(hook);
}

void gegner_eigen_anmelden(Gegner_hook hook) {
    eigene_gegnersaetze() = hook;
    gegner_hook_eintrag() = std::move(hook);
}

void abschnitt_hook_anmelden(Abschnitt_eigner eigner, Abschnitt_hook hook) {
    // Empty members take the owner's own at this moment; a later abschnitt_eigen_anmelden
    // overwrites this slot.
    ergaenzen(hook, vertreter(eigner));
    abschnitt_hooks()[static_cast<size_t>(eigner)] = std::move(hook);
}

void abschnitt_hook_abmelden(Abschnitt_eigner eigner) { abschnitt_hooks()[static_cast<size_t>(eigner)] = vertreter(eigner); }

void fahrzeug_hook_anmelden(Fahrzeug_hook hook) {
    // Member by member as for the sections: whatever the hook leaves empty comes from the owner's
    // own vehicle hook.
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
    ergaenzen(hook.nach_laden, v.nach_laden);
    gegner_hook_eintrag() = std::move(hook);
}

void gegner_hook_abmelden() { gegner_hook_eintrag() = gegner_vertreter(); }

// The reference stays valid, but a later anmelden or abmelden changes the hook it refers to.
const Abschnitt_hook& abschnitt_hook(Abschnitt_eigner eigner) { return abschnitt_hooks()[static_cast<size_t>(eigner)]; }
const Fahrzeug_hook& fahrzeug_hook() { return fahrzeug_hook_eintrag(); }
const Gegner_hook& gegner_hook() { return gegner_hook_eintrag(); }

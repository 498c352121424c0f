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

constexpr int64_t linien_satz = 99;
constexpr int64_t stapel_knoten = 28;

// A count of records of `satz` bytes, then the records; a negative count stands for none.
Pruefung liste_ueberspringen(BinaryReader& ein, int64_t kopf, int64_t satz) {
    const int32_t n = ein.read_i32();
    if (ein.short_read() || !bytes_ueberspringen(ein, kopf)) return Pruefung::kurz;
    if (n <= 0) return Pruefung::gut;
    return bytes_ueberspringen(ein, static_cast<int64_t>(n) * satz) ? Pruefung::gut : Pruefung::kurz;
}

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

// ---------------------------------------------------------------- rivals

constexpr int32_t keine_nummer = -1;

// Everything after the eight leading ints of a rival record.
Pruefung gegner_rest_pruefen(BinaryReader& ein) {
    auto fest = [&](int64_t n) { return bytes_ueberspringen(ein, n) ? Pruefung::gut : Pruefung::kurz; };
    if (Pruefung p = liste_ueberspringen(ein, 4, linien_satz); p != Pruefung::gut) return p;  // jobs
    if (Pruefung p = liste_ueberspringen(ein, 0, stapel_knoten); p != Pruefung::gut) return p;  // route stack 0
    if (Pruefung p = liste_ueberspringen(ein, 0, stapel_knoten); p != Pruefung::gut) return p;  // route stack 1
    if (Pruefung p = liste_ueberspringen(ein, 4, linien_satz); p != Pruefung::gut) return p;  // lines
    if (Pruefung p = fest(12); p != Pruefung::gut) return p;  // step, plan 1, plan 0
    if (Pruefung p = liste_ueberspringen(ein, 0, stapel_knoten); p != Pruefung::gut) return p;  // dead ends
    // plan 2, attempt byte, plan 3, candidate count and 63 candidates, city index, 12 reserved bytes
    if (Pruefung p = fest(4 + 1 + 4 + 4 + 63 + 4 + 12); p != Pruefung::gut) return p;
    if (Pruefung p = liste_ueberspringen(ein, 0, 8); p != Pruefung::gut) return p;  // pairs
    // route length, search field, back steps, goal field, last direction, start field, generation,
    // the four list references
    return fest(4 + 8 + 4 + 8 + 4 + 8 + 4 + 16);
}

// zustand, ladencode, stadt, terminal_nr, wartezaehler, spieler, profil, denkpause
using Gegnerkopf = std::array<int32_t, 8>;

Pruefung gegnerkopf_lesen(BinaryReader& ein, Gegnerkopf& kopf) {
    for (int32_t& w : kopf) w = ein.read_i32();
    if (ein.short_read()) return Pruefung::kurz;
    const bool im_bereich = kopf[5] >= 1 && kopf[5] <= 3 && kopf[6] >= 0 && kopf[6] <= 4;
    return im_bereich ? Pruefung::gut : Pruefung::kaputt;
}

Pruefung gegner_pruefen(BinaryReader& ein) {
    Gegnerkopf kopf;
    if (Pruefung p = gegnerkopf_lesen(ein, kopf); p != Pruefung::gut) return p;
    return gegner_rest_pruefen(ein);
}

// The rival's record with every list written empty: its own values, no jobs, lines, route stacks,
// dead ends or pairs, and so no list references.
void gegner_schreiben(BinaryWriter& aus, const Gegner& g) {
    for (int32_t v : {g.zustand, g.ladencode, g.stadt, g.terminal_nr, g.wartezaehler, g.spieler, g.profil, g.denkpause})
        aus.write_i32(v);
    // job list (count, header count), route stacks 0 and 1, line list (count, header count)
    for (int i = 0; i < 6; ++i) aus.write_i32(0);
    for (int32_t v : {g.schritt, g.plan[1], g.plan[0]}) aus.write_i32(v);
    aus.write_i32(0);  // dead-end stack
    aus.write_i32(g.plan[2]);
    aus.write_u8(g.versuch);
    aus.write_i32(g.plan[3]);
    aus.write_i32(g.kandidaten_anzahl);
    aus.write_bytes(g.kandidaten);
    aus.write_i32(g.stadt_index);
    aus.write_bytes(g.reserviert);
    aus.write_i32(0);  // pairs
    for (int32_t v : {g.streckenlaenge, g.such_x, g.such_y, g.rueckschritte, g.ziel_x, g.ziel_y, g.letzte_richtung,
                      g.start_x, g.start_y, g.generation})
        aus.write_i32(v);
    for (int i = 0; i < 4; ++i) aus.write_i32(keine_nummer);
}

// Reads the rival's own values; the lists in the file are walked over and the rival keeps none, so
// nothing of the game that ran before the load stays behind.
void gegner_laden(BinaryReader& ein, Gegner& g) {
    Gegnerkopf kopf;
    const Pruefung p = gegnerkopf_lesen(ein, kopf);
    if (p == Pruefung::kurz) {
        g.zustand = -1;
        return;
    }
    g.auftraege.leeren();
    g.linien.leeren();
    for (Knotenstapel& s : g.strecke) s.leeren();
    g.sackgassen.leeren();
    g.paare.leeren();
    g.auftrag = g.pruef_auftrag = g.vorgaenger = g.linie = nullptr;
    g.zustand = kopf[0];
    g.ladencode = kopf[1];
    g.stadt = kopf[2];
    g.terminal_nr = kopf[3];
    g.wartezaehler = kopf[4];
    if (p == Pruefung::gut) {
        g.spieler = kopf[5];
        g.profil = kopf[6];
    }
    g.denkpause = kopf[7];

    liste_ueberspringen(ein, 4, linien_satz);
    liste_ueberspringen(ein, 0, stapel_knoten);
    liste_ueberspringen(ein, 0, stapel_knoten);
    liste_ueberspringen(ein, 4, linien_satz);
    g.schritt = ein.read_i32(g.schritt);
    g.plan[1] = ein.read_i32(g.plan[1]);
    g.plan[0] = ein.read_i32(g.plan[0]);
    liste_ueberspringen(ein, 0, stapel_knoten);
    g.plan[2] = ein.read_i32(g.plan[2]);
    g.versuch = ein.read_u8(g.versuch);
    g.plan[3] = ein.read_i32(g.plan[3]);
    g.kandidaten_anzahl = ein.read_i32(g.kandidaten_anzahl);
    ein.read_bytes(g.kandidaten);
    g.stadt_index = ein.read_i32(g.stadt_index);
    ein.read_bytes(g.reserviert);
    liste_ueberspringen(ein, 0, 8);
    for (int32_t* v : {&g.streckenlaenge, &g.such_x, &g.such_y, &g.rueckschritte, &g.ziel_x, &g.ziel_y, &g.letzte_richtung,
                       &g.start_x, &g.start_y, &g.generation})
        *v = ein.read_i32(*v);
    bytes_ueberspringen(ein, 16);  // the list references: the lists are empty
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

Gegner_hook gegner_vertreter() { return {gegner_schreiben, gegner_laden, gegner_pruefen}; }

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

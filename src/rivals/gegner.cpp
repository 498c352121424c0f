/*
 * Constructs a rival and provides the small state moves its turns are made of: giving the turn
 * back, dropping a job, restarting the city search, and clearing the path list. It also picks the
 * vehicle generation by date. Most of these moves reload denkpause from the profile and clear the
 * cursors into the rival's lists. At static initialisation the file registers the handlers for
 * saving, loading and checking a rival's record and for assigning trains.
 */
#include "rivals/gegner.h"

#include <algorithm>

#include "platform/headless/script.h"
#include "rivals/gegner_aufrufe.h"
#include "rivals/gegner_linienzeilen.h"
#include "rivals/gegner_zug.h"
#include "state/abschnitt_hooks.h"
#include "state/spieldaten.h"

namespace {

constexpr int32_t generation_schiene = 3;
constexpr int32_t generation_einschienenbahn = 4;
constexpr int32_t generation_magnetbahn = 5;
constexpr int32_t monat_juli = 6;

// Months count from 0, so July is 6. For ab_jahr 1990: 1990 with month 6 is true, 1990 with month
// 5 is false, and 1991 with month 0 is true.
bool ab_juli(int32_t jahr, int32_t monat, int32_t ab_jahr) {
    return jahr > ab_jahr || (jahr == ab_jahr && monat >= monat_juli);
}

// Without game data there is no profile table, so the interval is 0, which lets the rival act at
// once.
int32_t profil_denkpause(int32_t profil) {
    if (spieldaten == nullptr) return 0;
    return spieldaten->gegner_profile[static_cast<size_t>(profil)].denkpause;
}

}  // namespace

Gegner::Gegner(int slot, int profil_nummer) {
    // Out-of-range slots are clamped rather than rejected, so slot -1 becomes company 1.
    spieler = std::clamp(slot, 0, gegner_anzahl - 1) + 1;
    profil = std::clamp(profil_nummer, 0, gegner_profil_anzahl - 1);
    kandidaten.fill(gegner_keine_angabe);
    denkpause = profil_denkpause(profil);
    // The scripted harness's state dump shows the rivals.
    platform::script::set_dump_section("gegner", gegner_dump_zeilen);
    platform::script::set_dump_section("gegnerplan", gegner_planzeilen);
    platform::script::set_dump_section("gegnerlinien", gegner_linienzeilen);
    aufrufe = &gegner_aufrufe_standard();
    // Without game data the rival still exists, but no start capital or company name is written.
    if (spieldaten == nullptr) return;
    const Gegner_profil& p = spieldaten->gegner_profile[static_cast<size_t>(profil)];
    spieldaten->geld[static_cast<size_t>(spieler)] = p.startkapital;
    spieldaten->spielername_setzen(spieler, p.name.data());
}

void Gegner::inaktiv_schritt() {
    denkpause = profil_denkpause(profil);
    cursor_loeschen();
    if (spieldaten != nullptr) spieldaten->gegner_am_zug = -1;
}

void Gegner::zug_abgeben() {
    zustand = zustand_entscheiden;
    denkpause = profil_denkpause(profil);
    if (spieldaten != nullptr) spieldaten->gegner_am_zug = -1;
    cursor_loeschen();
    schritt = 0;
}

void Gegner::auftrag_verwerfen() {
    // The job is found in the list by its shop position. The pointer is then cleared, because it
    // pointed into that list.
    if (auftrag != nullptr) auftraege.entfernen(auftrag->laden_x, auftrag->laden_y);
    auftrag = nullptr;
    zustand = zustand_naechster_auftrag;
    // zug_abgeben resets zustand to deciding, which overrides the state set just above.
    if (auftraege.anzahl == 0) zug_abgeben();
}

void Gegner::neue_stadt_suchen() {
    ++fehlversuche;
    zustand = zustand_stadtsuche;
    kandidaten.fill(gegner_keine_angabe);
    kandidaten_anzahl = 0;
    stadt_index = 0;
    cursor_loeschen();
    schritt = 0;
}

// The newest threshold is tested first, so July 2010 and later gives 5, not 4.
int32_t Gegner::generation_fuer(int32_t jahr, int32_t monat) {
    if (ab_juli(jahr, monat, 2010)) return generation_magnetbahn;
    if (ab_juli(jahr, monat, 1990)) return generation_einschienenbahn;
    return generation_schiene;
}

void Gegner::wegfeld_vorne(uint8_t x, uint8_t y) {
    // The count is kept separately because std::forward_list has no size; both must change
    // together.
    wegfelder.push_front({x, y});
    ++wegfelder_anzahl;
}

void Gegner::wegfelder_leeren() {
    wegfelder.clear();
    wegfelder_anzahl = 0;
}

// Shop code 40 is the building supplies store, which is 3 fields on a side.
int Gegner::ladengroesse() const { return ladencode == 40 ? 3 : 2; }

// All four point into auftraege or linien, so they are dropped together whenever the current work
// is abandoned.
void Gegner::cursor_loeschen() {
    auftrag = nullptr;
    pruef_auftrag = nullptr;
    vorgaenger = nullptr;
    linie = nullptr;
}

// The rivals' records are the rivals' own.
namespace {
// The lambda runs when this file's statics are initialised and hands the rival record's handlers
// to the save system; the flag exists only to make that call run.
[[maybe_unused]] const bool gegnersaetze_angemeldet = [] {
    gegner_eigen_anmelden({[](BinaryWriter& aus, const Gegner& g) { g.speichern(aus); },
                           [](BinaryReader& ein, Gegner& g) { g.laden(ein); }, Gegner::pruefen,
                           Gegner::stationszuege_zuordnen});
    return true;
}();
}  // namespace

/*
 * Keeps every vehicle in one singly linked list, with new vehicles at the front, and answers the
 * map's and windows' questions by walking it: by number, by field, by tunnel or bridge stretch, by
 * pointer position. Single removals go through loeschen_nach, which needs the predecessor
 * iterator. It tells the windows, the timetable hold and the rivals to forget the vehicle, lowers
 * a city's car count and asks for a redraw when the vehicle was visible. alle_takten runs each
 * step and deletes the vehicles flagged during it. During static initialisation the list registers
 * the hooks of the vehicle section.
 */
#include "vehicles/fahrzeug_liste.h"

#include <algorithm>

#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "rivals/gegner_zuege.h"
#include "state/abschnitt_hooks.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_abschnitt.h"
#include "vehicles/feldmarken.h"

Fahrzeug_liste fahrzeug_liste;

void Fahrzeug_liste::alle_loeschen() {
    // The rivals let go of every listed train in one walk of their lists, not in one per vehicle.
    gegner_zuege_vergessen(fahrzeuge);
    // One at a time, each out of the list before it is deleted: a train's destructor re-links the
    // junctions under it, which asks the list for the vehicles on their fields.
    while (!fahrzeuge.empty()) {
        std::unique_ptr<Fahrzeug> f = std::move(fahrzeuge.front());
        fahrzeuge.pop_front();
        // The windows are told while the vehicle still exists; city car counts are not lowered on
        // this path.
        abmelden(*f);
        f.reset();
    }
}

void Fahrzeug_liste::abmelden(const Fahrzeug& fahrzeug) {
    fenster::fahrzeug_entfernt(fahrzeug);
    fenster::fz_ueber_fahrzeug_entfernt(fahrzeug);
    // Resetting the hold drops the page's pointer to this vehicle and returns the run flag to its
    // default 1.
    if (angehalten.fahrzeug == &fahrzeug) angehalten = {};
}

namespace {

// Stretches are axis-aligned with the low end first: with x1 == x2 it checks y in y1..y2, else x
// in x1..x2 on row y1; (5, 3) lies on (5, 1)-(5, 4).
bool auf_strecke(int x, int y, int x1, int y1, int x2, int y2) {
    if (x1 == x2) return x == x1 && y >= y1 && y <= y2;
    return y == y1 && x >= x1 && x <= x2;
}

// Walks the list as both stretch tests do; `zaehlt` says whether a vehicle or wagon on its field counts.
template <typename Zaehlt>
int auf_strecke_suchen(const Fahrzeug_liste::Liste& liste, int x1, int y1, int x2, int y2, Zaehlt&& zaehlt) {
    // A diagonal stretch never holds anything and gives 0.
    if (x1 != x2 && y1 != y2) return 0;
    for (const auto& f : liste) {
        // When the vehicle itself counts, only its own field decides and its wagons are not looked
        // at.
        if (zaehlt(f->im_tunnel, f->auf_bruecke, f->feld_x, f->feld_y)) {
            if (auf_strecke(f->feld_x, f->feld_y, x1, y1, x2, y2)) return 1;
            continue;
        }
        if (!f->hat_waggons()) continue;
        for (int i = 0; i < f->waggon_anzahl && i < Fahrzeug::waggon_plaetze; ++i) {
            const Waggon* w = f->waggons[static_cast<size_t>(i)].get();
            if (w != nullptr && zaehlt(w->im_tunnel, w->auf_bruecke, w->feld_x, w->feld_y) &&
                auf_strecke(w->feld_x, w->feld_y, x1, y1, x2, y2))
                return 1;
        }
    }
    return 0;
}

void stadtauto_abmelden(const Fahrzeug& f) {
    if (f.art != Fahrzeug::art_stadtauto || stadt_liste == nullptr) return;
    // A city car's owner is its city's number; that city's car count drops by one if the city
    // exists.
    if (Stadt* stadt = stadt_liste->stadt_nummer(f.besitzer)) --stadt->stadtautos;
}

}  // namespace

Fahrzeug& Fahrzeug_liste::einfuegen(std::unique_ptr<Fahrzeug> fahrzeug) {
    fahrzeuge.push_front(std::move(fahrzeug));
    return *fahrzeuge.front();
}

Fahrzeug* Fahrzeug_liste::finde_nummer(int n) const {
    for (const auto& f : fahrzeuge)
        if (f->nummer == n) return f->art == Fahrzeug::art_stadtauto ? nullptr : f.get();
    return nullptr;
}

std::vector<Fahrzeug*> Fahrzeug_liste::finde_nummern(std::span<const int32_t> nummern) const {
    // For nummern {7, -1, 7} the search list is {(7,0),(7,2)}; the first vehicle numbered 7 fills
    // places 0 and 2, and place 1 stays null because negative numbers are never sought.
    std::vector<Fahrzeug*> gefunden(nummern.size(), nullptr);
    // The numbers sought, sorted, each with its place; the first vehicle carrying one answers all its places.
    std::vector<std::pair<int32_t, size_t>> gesucht;
    for (size_t i = 0; i < nummern.size(); ++i)
        if (nummern[i] >= 0) gesucht.emplace_back(nummern[i], i);
    std::sort(gesucht.begin(), gesucht.end());
    std::vector<bool> beantwortet(nummern.size(), false);
    const auto vor = [](const std::pair<int32_t, size_t>& a, int32_t n) { return a.first < n; };
    for (const auto& f : fahrzeuge) {
        auto platz = std::lower_bound(gesucht.begin(), gesucht.end(), f->nummer, vor);
        // Equal numbers are answered together, so testing the first matching place is enough to
        // skip later vehicles with an answered number.
        if (platz == gesucht.end() || platz->first != f->nummer || beantwortet[platz->second]) continue;
        for (; platz != gesucht.end() && platz->first == f->nummer; ++platz) {
            beantwortet[platz->second] = true;
            gefunden[platz->second] = f->art == Fahrzeug::art_stadtauto ? nullptr : f.get();
        }
    }
    return gefunden;
}

int Fahrzeug_liste::fahrzeug_vor_auf_feld(int x, int y, int spur) const {
    // The result is the speed copy of the first truck or city car on that field and lane; 1000
    // means none was found.
    constexpr int keins = 1000;
    for (const auto& f : fahrzeuge) {
        if (f->art != Fahrzeug::art_lkw && f->art != Fahrzeug::art_stadtauto) continue;
        if (f->feld_x == x && f->feld_y == y && f->spur == static_cast<uint8_t>(spur)) return f->tempo_modell;
    }
    return keins;
}

Fahrzeug* Fahrzeug_liste::fahrzeug_auf_feld(int x, int y) const {
    // A field whose occupied count is 0 or less skips the walk; otherwise both the current and the
    // previous field count, so a vehicle between two fields is found on either.
    if (feldwert(x, y, &Feld::belegt) <= 0) return nullptr;
    const auto hier = [x, y](int fx, int fy, int ax, int ay) { return (fx == x && fy == y) || (ax == x && ay == y); };
    for (const auto& f : fahrzeuge) {
        // A city car hit returns null at once, so vehicles further down the list on the same field
        // are not reached.
        if (hier(f->feld_x, f->feld_y, f->alt_x, f->alt_y)) return f->art == Fahrzeug::art_stadtauto ? nullptr : f.get();
        if (!f->hat_waggons()) continue;
        for (int i = 0; i < f->waggon_anzahl && i < Fahrzeug::waggon_plaetze; ++i) {
            const Waggon* w = f->waggons[static_cast<size_t>(i)].get();
            if (w != nullptr && hier(w->feld_x, w->feld_y, w->alt_x, w->alt_y)) return f.get();
        }
    }
    return nullptr;
}

int Fahrzeug_liste::schiff_auf_feld(int x, int y) const {
    for (const auto& f : fahrzeuge) {
        if (f->art != Fahrzeug::art_schiff) continue;
        // A ship counts on its logical field, its drawn field and the first pair of its route,
        // which for ships holds field coordinates.
        if ((f->feld_x == x && f->feld_y == y) || (f->bild_x == x && f->bild_y == y)) return 1;
        int32_t px = 0, py = 0;
        if (f->route.erstes(px, py) && px == x && py == y) return 1;
    }
    return 0;
}

int Fahrzeug_liste::fahrzeug_im_tunnel(int x1, int y1, int x2, int y2) const {
    return auf_strecke_suchen(fahrzeuge, x1, y1, x2, y2, [](int tunnel, int, int x, int y) {
        // Here a vehicle or wagon counts when marked in a tunnel or standing on a tunnel portal
        // field.
        return tunnel == 1 || feldbit(x, y, &Feld::tportal);
    });
}

int Fahrzeug_liste::fahrzeug_auf_bruecke(int x1, int y1, int x2, int y2) const {
    return auf_strecke_suchen(fahrzeuge, x1, y1, x2, y2, [](int tunnel, int bruecke, int x, int y) {
        // Here a vehicle or wagon counts when on a bridge, or on a bridge end while not in a
        // tunnel.
        return bruecke == 1 || (feldbit(x, y, &Feld::brueckenende) && tunnel == 0);
    });
}

Fahrzeug* Fahrzeug_liste::fahrzeug_unter_maus(int x, int y) const {
    Fahrzeug* antwort = nullptr;
    for (const auto& f : fahrzeuge) {
        // Vehicles hidden in a tunnel are skipped together with their wagons.
        if (f->versteckt == 1) continue;
        if (f->bild_rect.enthaelt(x, y)) {
            if (f->art == Fahrzeug::art_stadtauto) continue;
            // Among overlapping pictures the one with the largest bottom edge wins, the later one
            // on a tie; a city car hit is passed over and its wagons are not checked.
            if (antwort == nullptr || f->bild_rect.unten >= antwort->bild_rect.unten) antwort = f.get();
            continue;
        }
        if (!f->hat_waggons()) continue;
        for (int i = 0; i < f->waggon_anzahl && i < Fahrzeug::waggon_plaetze; ++i) {
            const Waggon* w = f->waggons[static_cast<size_t>(i)].get();
            // A wagon hit takes the answer without comparing bottom edges.
            if (w != nullptr && w->versteckt != 1 && w->bild_rect.enthaelt(x, y)) antwort = f.get();
        }
    }
    return antwort;
}

bool Fahrzeug_liste::loeschen_nach(Liste::iterator vorher) {
    // The vehicle removed is the one after vorher, so vorher must have a successor.
    const Fahrzeug& f = **std::next(vorher);
    stadtauto_abmelden(f);
    abmelden(f);
    gegner_zug_vergessen(f);
    // Visibility is read before the erase, which destroys the vehicle.
    const bool sichtbar = f.sichtbar == 1;
    if (sichtbar && spieldaten != nullptr) {
        spieldaten->landschaft_neu = 1;
        spieldaten->objekte_neu = 1;
    }
    fahrzeuge.erase_after(vorher);
    return sichtbar;
}

bool Fahrzeug_liste::loeschen(const Fahrzeug& fahrzeug) {
    // The walk starts at before_begin so that the predecessor is at hand; false when the vehicle
    // is not listed.
    for (auto vorher = fahrzeuge.before_begin(); std::next(vorher) != fahrzeuge.end(); ++vorher)
        if (std::next(vorher)->get() == &fahrzeug) return loeschen_nach(vorher);
    return false;
}

bool Fahrzeug_liste::stadtautos_entfernen() {
    bool sichtbar = false;
    for (auto vorher = fahrzeuge.before_begin(); std::next(vorher) != fahrzeuge.end();) {
        // After a removal vorher stays put, since its new successor has not been checked yet.
        if ((*std::next(vorher))->art == Fahrzeug::art_stadtauto)
            sichtbar |= loeschen_nach(vorher);
        else
            ++vorher;
    }
    return sichtbar;
}

bool Fahrzeug_liste::alle_takten() {
    bool sichtbar_entfernt = false;
    auto vorher = fahrzeuge.before_begin();
    for (auto it = fahrzeuge.begin(); it != fahrzeuge.end();) {
        (*it)->takt();
        if ((*it)->entfernen != 1) {
            vorher = it++;
            continue;
        }
        // A step may have put a new vehicle at the front: find this one's predecessor again.
        if (std::next(vorher) != it) {
            vorher = fahrzeuge.before_begin();
            while (std::next(vorher) != it) ++vorher;
        }
        sichtbar_entfernt |= loeschen_nach(vorher);
        // The walk goes on with whatever now follows the predecessor.
        it = std::next(vorher);
    }
    return sichtbar_entfernt;
}

// The vehicle section is the vehicle list's own.
namespace {
// Runs during static initialisation and hands the file code how to list, create, clear and check
// vehicles.
[[maybe_unused]] const bool fahrzeugabschnitt_angemeldet = [] {
    Fahrzeug_hook h;
    h.liste = [] {
        std::vector<const Fahrzeugsatz*> r;
        for (const auto& f : fahrzeug_liste.fahrzeuge) r.push_back(f.get());
        return r;
    };
    // A placeholder is a blank vehicle of the kind, put at the front of the list for the reader to
    // fill.
    h.platzhalter = [](int32_t art) -> Fahrzeugsatz* { return &fahrzeug_liste.einfuegen(leeres_fahrzeug(art)); };
    h.alle_loeschen = [] {
        fahrzeug_liste.alle_loeschen();
        // Clearing also resets the number counter to 0, as at a game start.
        fahrzeug_zaehler = 0;
    };
    h.satz_pruefen = fahrzeugsatz_pruefen;
    fahrzeug_eigen_anmelden(std::move(h));
    return true;
}();
}  // namespace

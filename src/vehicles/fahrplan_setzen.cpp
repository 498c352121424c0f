/*
 * Parses the words of a timetable command into at most six stops and writes them into a vehicle
 * the way the page's OK does. fahrplan_befehl chains the steps: the place number picks the
 * vehicle, fahrplan_lesen fills a Fahrplanhalt list or returns a message, and fahrplan_setzen runs
 * only when that message is empty. It turns each stop field into the station's fields and replaces
 * stops, count, load orders and wait marks. besitzer_befehl only changes a vehicle's company.
 * Faults come back as text; an empty string means done.
 */
#include "vehicles/fahrplan_setzen.h"

#include <algorithm>
#include <charconv>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
#include "state/produkt.h"
#include "vehicles/fahrplan_regeln.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_zeilen.h"
#include "vehicles/feldmarken.h"

namespace {

constexpr int seiten_halte = 6;  // the page sets the first six stops

// Accepts only a word that is wholly a decimal number: "12a" or an empty word fail because
// from_chars must consume every character.
bool zahl(const std::string& w, int& wert) {
    const auto [ende, fehler] = std::from_chars(w.data(), w.data() + w.size(), wert);
    return fehler == std::errc{} && ende == w.data() + w.size();
}

// The stop's fields as the page writes them for the player's station on (x, y).
Haltepunkt haltepunkt(int x, int y) {
    // A missing list, or a building whose owner is not 0, gives a default Haltepunkt, so that stop
    // gets no station fields.
    Gebaude_basis* b = gebaude_liste != nullptr ? gebaude_liste->bei(feldwert(x, y, &Feld::geb_num)) : nullptr;
    if (b == nullptr || b->besitzer != 0) return {};
    return fahrplan::stopfelder(*b);
}

}  // namespace

std::string fahrplan_lesen(const std::vector<std::string>& worte, size_t i, std::vector<Fahrplanhalt>& halte) {
    halte.clear();
    while (i < worte.size()) {
        Fahrplanhalt h;
        // Each stop starts with two numbers; a single trailing word or a field off the map ends
        // parsing with the message.
        if (i + 1 >= worte.size() || !zahl(worte[i], h.x) || !zahl(worte[i + 1], h.y) || !auf_der_karte(h.x, h.y))
            return "a stop is a field X Y on the map";
        i += 2;
        if (i + 1 < worte.size() && worte[i] == "laden") {
            // Up to six products joined by commas, - for none.
            const std::string& liste = worte[i + 1];
            size_t p = 0;
            // The loop runs once more after the last comma: "3,-" yields slots 3 and 255, while ""
            // or "3," gives an empty word that fails the number check, and a seventh product fails
            // the slot check.
            for (size_t anfang = 0; anfang <= liste.size(); ++p) {
                const size_t ende = std::min(liste.find(',', anfang), liste.size());
                const std::string wort = liste.substr(anfang, ende - anfang);
                int wert = 255;
                if (p >= h.produkte.size() || (wort != "-" && (!zahl(wort, wert) || wert < 0 || wert >= produkt_anzahl)))
                    return "load orders are up to six products 0..57 or -, joined by commas";
                h.produkte[p] = wert;
                anfang = ende + 1;
            }
            i += 2;
        }
        if (i < worte.size() && worte[i] == "warten") {
            h.warten = true;
            ++i;
        }
        halte.push_back(h);
        // The limit is checked after the push, so a seventh stop is parsed and then refused;
        // fahrplan_befehl writes nothing unless the result is empty.
        if (halte.size() > seiten_halte) return "six stops at most";
    }
    return {};
}

void fahrplan_setzen(Fahrzeug& f, const std::vector<Fahrplanhalt>& halte) {
    // Stops beyond the given ones get a value-initialised Haltepunkt, so the write replaces all
    // halte_anzahl slots.
    std::array<Haltepunkt, Fahrzeug::halte_anzahl> neu{};
    for (size_t i = 0; i < halte.size(); ++i) neu[i] = haltepunkt(halte[i].x, halte[i].y);
    const int anzahl = static_cast<int>(halte.size());
    // Only a current stop index inside the stop array is compared; otherwise the changed flag and
    // a ship's legs stay untouched.
    if (f.aktueller_halt >= 0 && f.aktueller_halt < Fahrzeug::halte_anzahl) {
        if (f.art == Fahrzeug::art_schiff) {
            for (int i = 0; i < anzahl; ++i) {
                const Haltepunkt& alt = f.halte[static_cast<size_t>(i)];
                if (alt.x[0] != neu[static_cast<size_t>(i)].x[0] || alt.y[0] != neu[static_cast<size_t>(i)].y[0]) {
                    // A ship whose stop i moved renews the leg from stop i and the one from its
                    // successor, wrapping to 0 after the last stop; legs 0 to 5 are then renewed
                    // as well.
                    f.abschnitt_neu(i);
                    f.abschnitt_neu(i + 1 == anzahl ? 0 : i + 1);
                }
            }
            for (int i = 0; i < 6; ++i) f.abschnitt_neu(i);
        }
        const auto a = static_cast<size_t>(f.aktueller_halt);
        // Only field 0 decides whether the stop the vehicle heads for moved; halt_geaendert 1
        // makes neu_starten call naechster_halt from -1 and leave without loading.
        if (f.halte[a].x[0] != neu[a].x[0] || f.halte[a].y[0] != neu[a].y[0]) f.halt_geaendert = 1;
    }
    f.halte = neu;
    f.halteanzahl = anzahl;
    for (size_t i = 0; i < halte.size(); ++i) {
        for (size_t s = 0; s < halte[i].produkte.size(); ++s) {
            // For a ship, slots past fahrplan::letzter_ladeplatz get 255: model 21 keeps slots 0
            // and 1 and blanks 2 to 5.
            const bool ohne_fach = f.art == Fahrzeug::art_schiff && static_cast<int>(s) > fahrplan::letzter_ladeplatz(f);
            f.ladeauftraege[i][s].produkt = static_cast<uint8_t>(ohne_fach ? 255 : halte[i].produkte[s]);
        }
    }
    // Marks past the given stops are reset to 0, so an earlier wait mark does not linger.
    for (size_t i = 0; i < f.halt_haken.size(); ++i) f.halt_haken[i] = i < halte.size() && halte[i].warten ? 1 : 0;
}

std::string fahrplan_befehl(const std::vector<std::string>& worte) {
    int platz = 0;
    if (worte.empty() || !zahl(worte[0], platz)) return "fahrplan PLACE X Y [P P P P P P] [warten] ...";
    Fahrzeug* f = fahrzeug_an_platz(platz);
    if (f == nullptr) return "no vehicle at place " + worte[0];
    std::vector<Fahrplanhalt> halte;
    if (std::string fehler = fahrplan_lesen(worte, 1, halte); !fehler.empty()) return fehler;
    fahrplan_setzen(*f, halte);
    return {};
}

std::string besitzer_befehl(const std::vector<std::string>& worte) {
    int platz = 0, firma = 0;
    // Exactly two words are required, and a company outside 0..3 is refused before any vehicle is
    // looked up.
    if (worte.size() != 2 || !zahl(worte[0], platz) || !zahl(worte[1], firma) || firma < 0 || firma > 3)
        return "besitzer PLACE COMPANY (0..3)";
    Fahrzeug* f = fahrzeug_an_platz(platz);
    if (f == nullptr) return "no vehicle at place " + worte[0];
    f->besitzer = firma;
    return {};
}

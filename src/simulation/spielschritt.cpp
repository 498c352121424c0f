/*
 * Decides on each loop pass which of the three timed steps are due. Each step keeps its last time
 * in the uhr of Spieldaten, and elapsed time is an unsigned subtraction, so a clock wrap still
 * gives the right difference. naechster_schritt applies the same tests to tell the loop how long
 * it may wait.
 */
#include "simulation/spielschritt.h"

#include <algorithm>

#include "rivals/gegner_zug.h"
#include "simulation/spielzeit.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"

bool gegner_schritt_faellig(Spieldaten& s, uint32_t jetzt) {
    s.uhr.gegner.jetzt = jetzt;
    s.uhr.gegner.vergangen = jetzt - s.uhr.gegner.letzter;
    // The interval must be strictly exceeded: with letzter 100 and interval 10, the step first
    // runs at 111.
    if (s.uhr.gegner.vergangen <= gegner_intervall || !gegner_schritt_moeglich()) return false;
    gegner_schritt();
    s.uhr.gegner.letzter = jetzt;
    return true;
}

bool fahrzeugschritt_faellig(const Spieldaten& s, uint32_t jetzt) {
    return jetzt - s.uhr.fahrzeuge.letzter > fahrzeug_intervall && s.spiel_beendet == 0;
}

bool fahrzeugschritt(Spieldaten& s) {
    if (nicht_angehalten(s) && s.ergebnis_gemeldet == 0) return fahrzeug_liste.alle_takten();
    // While held or after a result, vehicles stand still but their visibility still follows the
    // view.
    for (const auto& f : fahrzeug_liste.fahrzeuge) f->sichtbar = s.feld_sichtbar(f->feld_x, f->feld_y);
    return false;
}

namespace {

bool takt_moeglich(const Spieldaten& s) { return spiel_laeuft(s) && nicht_angehalten(s) && s.ergebnis_gemeldet == 0; }

}  // namespace

bool takt_faellig(const Spieldaten& s, uint32_t jetzt) {
    return jetzt - s.uhr.takt.letzter > taktlaenge && takt_moeglich(s);
}

bool simulation_schritt(uint32_t jetzt) {
    Spieldaten& s = *spieldaten;
    const bool gegner = gegner_schritt_faellig(s, jetzt);
    if (fahrzeugschritt_faellig(s, jetzt)) {
        fahrzeugschritt(s);
        // The vehicle clock advances even when fahrzeugschritt only refreshed visibility.
        s.uhr.fahrzeuge.letzter = jetzt;
    }
    // The tick's clock is set inside the callback, after the month roll-over but before the month
    // start's news.
    if (takt_faellig(s, jetzt)) spielzeit_takt([&s, jetzt] { s.uhr.takt.letzter = jetzt; });
    return gegner;
}

uint32_t bis_faellig(uint32_t letzter, uint32_t intervall, uint32_t jetzt) {
    const uint32_t vergangen = jetzt - letzter;
    // Example: letzter 100, intervall 25, jetzt 110 gives vergangen 10 and 16 ms to wait; at 126,
    // vergangen 26 exceeds 25.
    return vergangen > intervall ? 0 : intervall + 1 - vergangen;
}

std::optional<uint32_t> naechster_schritt(const Spieldaten& s, uint32_t jetzt) {
    std::optional<uint32_t> bis;
    // The first candidate sets bis, and later ones keep the minimum.
    const auto nimm = [&bis](uint32_t ms) { bis = std::min(bis.value_or(ms), ms); };
    if (gegner_schritt_moeglich()) nimm(bis_faellig(s.uhr.gegner.letzter, gegner_intervall, jetzt));
    if (s.spiel_beendet == 0) nimm(bis_faellig(s.uhr.fahrzeuge.letzter, fahrzeug_intervall, jetzt));
    if (takt_moeglich(s)) nimm(bis_faellig(s.uhr.takt.letzter, taktlaenge, jetzt));
    return bis;
}

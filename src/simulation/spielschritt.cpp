#include "simulation/spielschritt.h"

#include "rivals/gegner_zug.h"
#include "simulation/spielzeit.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"

bool gegner_schritt_faellig(Spieldaten& s, uint32_t jetzt) {
    s.uhr.gegner.jetzt = jetzt;
    s.uhr.gegner.vergangen = jetzt - s.uhr.gegner.letzter;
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
    for (const auto& f : fahrzeug_liste.fahrzeuge) f->sichtbar = s.feld_sichtbar(f->feld_x, f->feld_y);
    return false;
}

bool takt_faellig(const Spieldaten& s, uint32_t jetzt) {
    return jetzt - s.uhr.takt.letzter > taktlaenge && spiel_laeuft(s) && nicht_angehalten(s) && s.ergebnis_gemeldet == 0;
}

bool simulation_schritt(uint32_t jetzt) {
    Spieldaten& s = *spieldaten;
    const bool gegner = gegner_schritt_faellig(s, jetzt);
    if (fahrzeugschritt_faellig(s, jetzt)) {
        fahrzeugschritt(s);
        s.uhr.fahrzeuge.letzter = jetzt;
    }
    if (takt_faellig(s, jetzt)) spielzeit_takt([&s, jetzt] { s.uhr.takt.letzter = jetzt; });
    return gegner;
}

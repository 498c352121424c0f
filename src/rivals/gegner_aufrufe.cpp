/*
 * Forwards a rival's outward calls. Its work stages go back to the Gegner passed in, junction
 * links go to the way network, the view refresh and panel message go to the window services, and
 * sound effects go to the sound manager. Every method is virtual, so a derived class can replace
 * any single call while the rest keep forwarding. The class holds no state of its own, and
 * gegner_aufrufe_standard hands out one shared instance of it.
 */
#include "rivals/gegner_aufrufe.h"

#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "sound/sound_verwaltung.h"
#include "state/fenster_dienste.h"
#include "state/spiel_nachrichten.h"

// Each stage call forwards to the same-named Gegner method with its arguments unchanged, and
// returns that method's result as is.
void Gegner_aufrufe::stadt_pruefen(Gegner& g) { g.stadt_pruefen(); }
void Gegner_aufrufe::bauplaetze_erzeugen(Gegner& g) { g.bauplaetze_erzeugen(); }
void Gegner_aufrufe::bauplaetze_bewerten(Gegner& g) { g.bauplaetze_bewerten(); }
void Gegner_aufrufe::bebauung_zaehlen(Gegner& g) { g.bebauung_zaehlen(); }
void Gegner_aufrufe::bauplatz_einordnen(Gegner& g) { g.bauplatz_einordnen(); }
void Gegner_aufrufe::raeumkosten_pruefen(Gegner& g) { g.raeumkosten_pruefen(); }
void Gegner_aufrufe::gelaende_erproben(Gegner& g) { g.gelaende_erproben(); }
void Gegner_aufrufe::rohstoffe_suchen(Gegner& g) { g.rohstoffe_suchen(); }
void Gegner_aufrufe::besten_auftrag_waehlen(Gegner& g) { g.besten_auftrag_waehlen(); }
void Gegner_aufrufe::produkt_waehlen(Gegner& g) { g.produkt_waehlen(); }
void Gegner_aufrufe::ladenterminal_planen(Gegner& g) { g.ladenterminal_planen(); }
void Gegner_aufrufe::fabrik_planen(Gegner& g) { g.fabrik_planen(); }
void Gegner_aufrufe::fabrikterminal_planen(Gegner& g) { g.fabrikterminal_planen(); }
void Gegner_aufrufe::quellterminal_planen(Gegner& g) { g.quellterminal_planen(); }
int Gegner_aufrufe::gelaende_pruefen(Gegner& g, int x, int y, int w, int h, int modus) {
    return g.gelaende_pruefen(x, y, w, h, modus);
}
int Gegner_aufrufe::bauplatz_pruefen(Gegner& g, int x, int y, int w, int h) { return g.bauplatz_pruefen(x, y, w, h); }
int Gegner_aufrufe::bauplatz_raeumen(Gegner& g, int x, int y, int w, int h) { return g.bauplatz_raeumen(x, y, w, h); }
void Gegner_aufrufe::abreissen(Gegner& g, int x, int y) { g.abreissen(x, y); }
bool Gegner_aufrufe::gebaude_errichten(Gegner& g, int typ) { return g.gebaude_errichten(typ); }
void Gegner_aufrufe::route_vorbereiten(Gegner& g, int route) { g.route_vorbereiten(route); }
void Gegner_aufrufe::route_suchen(Gegner& g, int x, int y, int zx, int zy, int route) {
    g.route_suchen(x, y, zx, zy, route);
}
int Gegner_aufrufe::flaeche_pruefen(Gegner& g, int x, int y, int rx, int ry) { return g.flaeche_pruefen(x, y, rx, ry); }
void Gegner_aufrufe::zuege_kaufen(Gegner& g) { g.zuege_kaufen(); }
void Gegner_aufrufe::linie_erweitern(Gegner& g) { g.linie_erweitern(); }
void Gegner_aufrufe::modernisieren(Gegner& g) { g.modernisieren(); }
void Gegner_aufrufe::verbinden(Gegner& g) { g.verbinden(); }
void Gegner_aufrufe::fahrzeuge_kaufen(Gegner& g) { g.fahrzeuge_kaufen(); }

// Without a way network the link is dropped silently, so callers cannot tell it never happened.
void Gegner_aufrufe::von_feld_verbinden(int x, int y, int richtung) {
    if (wegenetz != nullptr) wegenetz->von_feld_verbinden(x, y, richtung);
}
void Gegner_aufrufe::verfolgen_und_verbinden(int x, int y, int richtung) {
    if (wegenetz != nullptr) wegenetz->verfolgen_und_verbinden(x, y, richtung);
}
// Unlike the network and sound calls, this one has no null check.
void Gegner_aufrufe::ansicht_aktualisieren() {
    fenster::ansicht_aktualisieren();
}
// The slot becomes the message's first word through a uint32_t cast; the second word is always 0.
void Gegner_aufrufe::linie_melden(int slot) { fenster::an_panel(UM_GEGNER_LINIE_FERTIG, static_cast<uint32_t>(slot), 0); }
// Without a sound manager the effect is skipped with no error.
void Gegner_aufrufe::klang(int effekt, int kanal, int pan) {
    if (sound_verwaltung != nullptr) sound_verwaltung->abspielen(effekt, kanal, pan);
}

Gegner_aufrufe& gegner_aufrufe_standard() {
    // A function-local static, built on the first call and shared by every caller afterwards.
    static Gegner_aufrufe standard;
    return standard;
}

/*
 * Describes the 35 sections of a saved game or level file as rows of a table, each with a writer,
 * a checker and a reader. A checker reads the file into a Pruefkontext, and later checks rely on
 * facts gathered earlier: field owners and building numbers from the map, trains and their stops
 * from the vehicles, train owners from the rivals. zugbesitzer_pruefen weighs those facts together
 * at the end. Readers run in table order and depend on it: the building section rebuilds the
 * building types, the event count rebuilds products and events, and the year re-runs the
 * buildings' after-load step. abschnitt_gelesen tells whether a load applies a section.
 */
#include "state/level_abschnitte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "land/feld.h"
#include "rivals/gegner.h"
#include "state/binary_stream.h"
#include "state/katalog.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"

namespace {

using P = Pruefung;

// An event section in the old format has no count, so at most this many records are taken.
constexpr int alte_ereignisse_hoechstens = 27;
// Take-over year and percentage that ebenen_lesen gives every rival when a file is too short to
// hold the layers.
constexpr int32_t uebernahmejahr_vorgabe = 2060;
constexpr int32_t uebernahmeprozent_vorgabe = 100;
// A scroll position far outside the map is as damaged as a wrong zoom: it would overflow the
// view's integer field coordinates.
constexpr double scroll_grenze = 65536.0;

// A short read beats the range test, because the value read is then not the file's.
P im_bereich(const BinaryReader& ein, bool gueltig) {
    if (ein.short_read()) return P::kurz;
    return gueltig ? P::gut : P::kaputt;
}

// Checker for a section of exactly N bytes: it only skips them, so any content passes and only a
// file ending inside the section fails.
template <int64_t N>
P fest_pruefen(Pruefkontext& k) {
    return bytes_ueberspringen(k.ein, N) ? P::gut : P::kurz;
}

// Reads a fixed block whole; false, with nothing taken, when the file ends inside it.
template <typename Lesen>
bool block_lesen(BinaryReader& ein, size_t groesse, Lesen&& lesen) {
    // The block goes into its own buffer first, so lesen cannot run into the next section, and on
    // a short file lesen is never called.
    std::vector<uint8_t> puffer(groesse);
    if (ein.read_bytes(puffer) != groesse) return false;
    MemoryView block(puffer);
    BinaryReader r(block);
    lesen(r);
    return true;
}

// Precondition: slot lies in 0..gegner_anzahl-1 and holds a rival.
Gegner& gegner(const Spieldaten& spiel, int slot) { return *spiel.gegner[static_cast<size_t>(slot)]; }

// ---------------------------------------------------------------- 1 kind of play

void art_schreiben(Schreibkontext& k) { k.aus.write_i32(k.artwort); }
P art_pruefen(Pruefkontext& k) {
    // The range applies to the mapped kind, not to the raw word, which art_lesen also compares
    // against 4.
    const int32_t art = spielart_aus_wort(k.ein.read_i32());
    return im_bereich(k.ein, art >= 1 && art <= 4);
}
void art_lesen(Lesekontext& k) {
    const int32_t wort = k.ein.read_i32();
    if (k.editor) return;  // the editor stays the editor, with its own set
    k.spiel.spielart = spielart_aus_wort(wort);
    // A level start keeps the set off; a level always has it; a saved game says so in its word.
    if (k.levelstart) return;
    // A saved game with word 6 turns the extended set on, and one with word 3 turns it off. A
    // level turns it on whatever the word says.
    k.spiel.erweitert = k.art == Ladeart::level || wort > 4 ? 1 : 0;
}

// ---------------------------------------------------------------- 2 industries, 3 votes

void industrien_schreiben(Schreibkontext& k) {
    for (int32_t n : k.spiel.industrien) k.aus.write_i32(n);
}
void industrien_lesen(Lesekontext& k) {
    for (int32_t& n : k.spiel.industrien) n = k.ein.read_i32(n);
}

void stimmen_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.vorstandsstimmen); }
void stimmen_lesen(Lesekontext& k) {
    const int32_t stimmen = k.ein.read_i32(k.spiel.vorstandsstimmen);
    if (!k.levelstart) k.spiel.vorstandsstimmen = stimmen;  // a career keeps its running total
}

// ---------------------------------------------------------------- 4 map

void karte_schreiben(Schreibkontext& k) { felder_schreiben(k.aus, k.spiel.felder); }
// The map indexes tables here and in the view: a value no game writes makes the file damaged.
// The way owners and building numbers are kept for the stations' owners.
P karte_pruefen(Pruefkontext& k) {
    // The map is checked in blocks of feld_lese_block fields, which must divide feld_anzahl so the
    // last block ends on the last field.
    std::array<Feld, feld_lese_block> block;
    static_assert(feld_anzahl % feld_lese_block == 0);
    // The owner and building number of each field are kept so that zugbesitzer_pruefen can find
    // the owner of each station a train stops at.
    k.feldbesitzer.resize(feld_anzahl);
    k.gebaeudenummern.resize(feld_anzahl);
    for (size_t at = 0; at < static_cast<size_t>(feld_anzahl); at += block.size()) {
        felder_lesen(k.ein, block);
        if (k.ein.short_read()) return P::kurz;
        for (size_t i = 0; i < block.size(); ++i) {
            if (!feld_gueltig(block[i])) return P::kaputt;
            k.feldbesitzer[at + i] = static_cast<uint8_t>(block[i].spieler());
            k.gebaeudenummern[at + i] = static_cast<uint16_t>(block[i].gebaeude_nummer());
        }
    }
    return P::gut;
}
void karte_lesen(Lesekontext& k) {
    felder_lesen(k.ein, k.spiel.felder);
    // The occupation marks belong to the vehicles of the game that wrote the file; the vehicles
    // read later mark their fields again.
    Feld marken;
    marken.belegt_setzen(3);
    marken.geb_change_setzen(1);
    marken.tunnel_belegt_setzen(1);
    bits_loeschen(k.spiel.felder, marken);
}

// ---------------------------------------------------------------- 5 junctions, 8 buildings, 10 cities

template <Abschnitt_eigner E>
void hook_schreiben(Schreibkontext& k) {
    // The section's format belongs to the hook of owner E; write and check are only routed to it.
    abschnitt_hook(E).schreiben(k.aus);
}
template <Abschnitt_eigner E>
P hook_pruefen(Pruefkontext& k) {
    return abschnitt_hook(E).pruefen(k.ein, k.angaben);
}

void knoten_lesen(Lesekontext& k) { abschnitt_hook(Abschnitt_eigner::knoten).laden(k.ein); }

void gebaeude_lesen(Lesekontext& k) {
    // Building types come from the built-in data before the buildings take theirs.
    katalog::gebaeudetypen_anlegen(k.spiel.gebaeudetypen);
    abschnitt_hook(Abschnitt_eigner::gebaeude).laden(k.ein);
}

void staedte_lesen(Lesekontext& k) {
    const Abschnitt_hook& staedte = abschnitt_hook(Abschnitt_eigner::staedte);
    staedte.laden(k.ein);
    staedte.nach_laden();  // count the city cars just read and adjust them
}

// ---------------------------------------------------------------- 6 money, 7 landscape set

void geld_schreiben(Schreibkontext& k) {
    for (int64_t g : k.spiel.geld) k.aus.write_i64(g);
}
void geld_lesen(Lesekontext& k) {
    for (int64_t& g : k.spiel.geld) g = k.ein.read_i64(g);
    // Only the first company's displayed money is set to the loaded value; the other displayed
    // entries keep theirs.
    k.spiel.geld_angezeigt[0] = k.spiel.geld[0];
}

void landschaft_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.landschaftstyp); }
P landschaft_pruefen(Pruefkontext& k) {
    const int32_t typ = k.ein.read_i32();
    return im_bereich(k.ein, typ >= 1 && typ <= 4);
}
void landschaft_lesen(Lesekontext& k) {
    Spieldaten& s = k.spiel;
    s.landschaftstyp = k.ein.read_i32(s.landschaftstyp);
    // The sheet without the grid while the grid is hidden, so the switch stays in step with what is shown.
    gelaende_pixel_laden(s);
}

// ---------------------------------------------------------------- 9 vehicles

void fahrzeuge_schreiben(Schreibkontext& k) {
    // The count comes first, then each vehicle's kind word before its record; check and read both
    // dispatch on that word.
    const std::vector<const Fahrzeugsatz*> liste = fahrzeug_hook().liste();
    k.aus.write_i32(static_cast<int32_t>(liste.size()));
    for (const Fahrzeugsatz* f : liste) {
        k.aus.write_i32(f->satzart());
        f->speichern(k.aus);
    }
}
// Numbers of kinds 1..6 are unique; city cars carry none.
P fahrzeuge_pruefen(Pruefkontext& k) {
    // The count has no upper bound: a negative count reads no vehicle, and an oversized one ends
    // in a short read.
    const int32_t n = k.ein.read_i32();
    if (k.ein.short_read()) return P::kurz;
    std::unordered_set<int32_t> nummern;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t art = k.ein.read_i32();
        if (k.ein.short_read()) return P::kurz;
        if (!fahrzeugart_gueltig(art)) return P::kaputt;
        Fahrzeugangaben f;
        if (const P p = fahrzeug_hook().satz_pruefen(k.ein, art, f); p != P::gut) return p;
        // Kind 8 is exempt from the uniqueness test. Two other vehicles with number 5, for
        // example, make the file damaged.
        if (art != 8 && !nummern.insert(f.nummer).second) return P::kaputt;
        // Kinds 2..4 are kept with their stops for the rival check and for zugbesitzer_pruefen.
        if (art >= 2 && art <= 4) k.zuege.emplace(f.nummer, f.halte);
    }
    return P::gut;
}
// Each placeholder goes to the head of the list, so reading reverses the vehicle order.
void fahrzeuge_lesen(Lesekontext& k) {
    const int32_t n = k.ein.read_i32();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t art = k.ein.read_i32();
        // An invalid kind stops the loop, so the vehicles after it are not read.
        if (!fahrzeugart_gueltig(art)) return;
        if (Fahrzeugsatz* f = fahrzeug_hook().platzhalter(art)) f->laden(k.ein);
    }
}

// ---------------------------------------------------------------- 11..13 calendar

void woche_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.woche); }
P woche_pruefen(Pruefkontext& k) {
    const int32_t w = k.ein.read_i32();
    // Four weeks per month, numbered 0..3.
    return im_bereich(k.ein, w >= 0 && w <= 3);
}
void woche_lesen(Lesekontext& k) { k.spiel.woche = k.ein.read_i32(k.spiel.woche); }

void monat_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.monat); }
P monat_pruefen(Pruefkontext& k) {
    const int32_t m = k.ein.read_i32();
    return im_bereich(k.ein, m >= 0 && m <= 11);
}
void monat_lesen(Lesekontext& k) { k.spiel.monat = k.ein.read_i32(0); }

void jahr_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.jahr); }
void jahr_lesen(Lesekontext& k) {
    k.spiel.jahr = k.ein.read_i32(0);
    abschnitt_hook(Abschnitt_eigner::gebaeude).nach_laden();  // output depends on the calendar
}

// ---------------------------------------------------------------- 14..17 view

P scroll_pruefen(Pruefkontext& k) {
    const double v = k.ein.read_f64();
    // NaN and infinities fail isfinite. 70000.0, for example, is finite but lies beyond 65536, so
    // the file is damaged.
    return im_bereich(k.ein, std::isfinite(v) && std::fabs(v) <= scroll_grenze);
}
void scroll_h_schreiben(Schreibkontext& k) { k.aus.write_f64(k.ansicht.scroll_h); }
void scroll_h_lesen(Lesekontext& k) { k.ansicht.scroll_h = k.ein.read_f64(k.ansicht.scroll_h); }
void scroll_v_schreiben(Schreibkontext& k) { k.aus.write_f64(k.ansicht.scroll_v); }
void scroll_v_lesen(Lesekontext& k) { k.ansicht.scroll_v = k.ein.read_f64(k.ansicht.scroll_v); }

void zoom_schreiben(Schreibkontext& k) { k.aus.write_i32(k.ansicht.zoom); }
P zoom_pruefen(Pruefkontext& k) {
    const int32_t z = k.ein.read_i32();
    // Only these four zoom steps are valid; 8, for instance, is refused.
    return im_bereich(k.ein, z == 1 || z == 2 || z == 4 || z == 16);
}
void zoom_lesen(Lesekontext& k) { k.ansicht.zoom = k.ein.read_i32(k.ansicht.zoom); }

void drehung_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.drehung); }
P drehung_pruefen(Pruefkontext& k) {
    const int32_t d = k.ein.read_i32();
    return im_bereich(k.ein, d >= 0 && d <= 3);
}
void drehung_lesen(Lesekontext& k) { k.spiel.drehung = k.ein.read_i32(k.spiel.drehung); }

// ---------------------------------------------------------------- 18 colour, 19 names

void farbe_schreiben(Schreibkontext& k) { k.aus.write_u8(k.spiel.spielerfarbe[0]); }
P farbe_pruefen(Pruefkontext& k) {
    const uint8_t c = k.ein.read_u8();
    // One colour per company, 0..3.
    return im_bereich(k.ein, c <= 3);
}
void farbe_lesen(Lesekontext& k) {
    const uint8_t c = k.ein.read_u8(k.spiel.spielerfarbe[0]);
    if (k.levelstart) return;  // the career start sequence chose the colour
    // Companies get consecutive colours starting from the player's own: c = 2 gives 2, 3, 0, 1.
    for (size_t firma = 0; firma < 4; ++firma) k.spiel.spielerfarbe[firma] = static_cast<uint8_t>((c + firma) % 4);
}

void namen_schreiben(Schreibkontext& k) {
    for (const auto& name : k.spiel.spielername) k.aus.write_text(name);
}
void namen_lesen(Lesekontext& k) {
    for (auto& name : k.spiel.spielername) {
        // Each name goes into a zeroed buffer, so a short name leaves no stale bytes. On a level
        // start the names are still read, so the stream stays in step, but they are dropped.
        std::array<char, spielername_laenge> gelesen{};
        k.ein.read_text(gelesen);
        if (!k.levelstart) name = gelesen;
    }
}

// ---------------------------------------------------------------- 20, 21 running market event

void ereignis_aktiv_schreiben(Schreibkontext& k) { k.aus.write_i8(k.spiel.ereignis_aktiv); }
P ereignis_aktiv_pruefen(Pruefkontext& k) {
    const int8_t e = k.ein.read_i8();
    // Only a value of 0 or more is looked up in ereignisse by ereignis_wirken_lassen, so the upper
    // bound keeps that lookup inside the table; -2 and -1 pass without indexing.
    return im_bereich(k.ein, e >= -2 && e < ereignis_anzahl);
}
void ereignis_aktiv_lesen(Lesekontext& k) { k.spiel.ereignis_aktiv = k.ein.read_i8(k.spiel.ereignis_aktiv); }

void ereignis_pause_schreiben(Schreibkontext& k) { k.aus.write_u8(k.spiel.ereignis_pause); }
void ereignis_pause_lesen(Lesekontext& k) { k.spiel.ereignis_pause = k.ein.read_u8(k.spiel.ereignis_pause); }

// ---------------------------------------------------------------- 22 statistics, 23 level parameters

void statistik_schreiben(Schreibkontext& k) { statistik.schreiben(k.aus); }
void statistik_lesen(Lesekontext& k) {
    // On a short file the statistics are cleared instead of being left half-read.
    if (!block_lesen(k.ein, Statistik::dateigroesse, [](BinaryReader& r) { statistik.lesen(r); }))
        k.spiel.statistik_loeschen();
    // A taken-over flag is 0 or 1; a level start begins with no rival taken over.
    for (int32_t& f : statistik.uebernommen)
        if (k.levelstart || f < 0 || f > 1) f = 0;
}

void levelparameter_schreiben(Schreibkontext& k) { levelparameter.schreiben(k.aus); }
void levelparameter_lesen(Lesekontext& k) {
    // On a short file the level parameters go back to their reset values.
    if (!block_lesen(k.ein, Levelparameter::dateigroesse, [](BinaryReader& r) { levelparameter.lesen(r); }))
        k.spiel.levelparameter_zuruecksetzen();
}

// ---------------------------------------------------------------- 24, 25 news

void news_produkt_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.letzte_news[0]); }
void news_fahrzeug_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.letzte_news[1]); }
// The stored value is skipped; section 25 then clears every news entry.
void news_lesen(Lesekontext& k) { k.ein.read_i32(); }
// The news buttons start empty after every load; a running event may fill its own again.
void news_fahrzeug_lesen(Lesekontext& k) {
    k.ein.read_i32();
    k.spiel.letzte_news.fill(-1);
}

// ---------------------------------------------------------------- 26, 27 market events

void ereigniszahl_schreiben(Schreibkontext& k) { k.aus.write_i32(ereignis_anzahl); }

// An event section without count starts with the first event's start year.
template <typename Kontext>
bool altes_format_erkennen(Kontext& k, int32_t n) {
    if (n != ereignis_altes_format) return false;
    // Steps back over the 4 bytes just read, so section 27 reads them as the start of the first
    // record.
    k.ein.file().seek(k.ein.file().tell() - 4);
    k.alte_ereignisse = true;
    return true;
}

P ereigniszahl_pruefen(Pruefkontext& k) {
    const int32_t n = k.ein.read_i32();
    if (k.ein.short_read()) return P::kurz;
    if (altes_format_erkennen(k, n)) return P::gut;
    k.ereignis_zahl = n;
    // A count of 0 is a valid empty list; ereignis_anzahl + 1 is damage.
    return n >= 0 && n <= ereignis_anzahl ? P::gut : P::kaputt;
}
void ereigniszahl_lesen(Lesekontext& k) {
    // Products and events are rebuilt from the built-in data here, before section 27 overwrites
    // the events and ereignis_wirken_lassen applies the running event's prices.
    katalog::produkte_anlegen(k.spiel.produkte);
    katalog::ereignisse_anlegen(k.spiel.ereignisse);
    const int32_t n = k.ein.read_i32();
    if (!altes_format_erkennen(k, n)) k.ereignis_zahl = n;
}

void ereignisse_schreiben(Schreibkontext& k) {
    std::array<uint8_t, ereignis_dateigroesse> satz{};
    for (const Ereignis& e : k.spiel.ereignisse) {
        ereignis_schreiben(e, satz);
        k.aus.write_bytes(satz);
    }
}
// A file without the count ends after its last event when it holds fewer than 27.
P ereignisse_pruefen(Pruefkontext& k) {
    constexpr auto satz = static_cast<int64_t>(ereignis_dateigroesse);
    int64_t saetze = k.ereignis_zahl;
    if (k.alte_ereignisse) {
        // Old format: take as many whole records as remain, up to 27. With 3.5 records left the
        // file is short; with 30 left, 27 are taken and the rest belongs to later sections.
        saetze = std::min<int64_t>(alte_ereignisse_hoechstens, k.ein.remaining() / satz);
        if (saetze < alte_ereignisse_hoechstens && k.ein.remaining() % satz != 0) return P::kurz;
    }
    return bytes_ueberspringen(k.ein, saetze * satz) ? P::gut : P::kurz;
}

// What the loaded calendar and running event mean for the rebuilt product catalogue.
void ereignis_wirken_lassen(Lesekontext& k) {
    Spieldaten& s = k.spiel;
    // A negative index means no event is running.
    if (s.ereignis_aktiv >= 0) {
        const Ereignis& e = s.ereignisse[static_cast<size_t>(s.ereignis_aktiv)];
        for (size_t i = 0; i < ereignis_produkte; ++i)
            if (e.produkte[i] != kein_produkt) s.produkte[e.produkte[i]].preis = e.preise[i];
        // Entry 3 holds the event index plus one, so event 0 shows as 1. On a level start the
        // entry stays at the -1 that section 25 wrote.
        if (!k.levelstart) s.letzte_news[3] = s.ereignis_aktiv + 1;
    }
    katalog::produkte_freigeben(s, !k.levelstart);
}

void ereignisse_lesen(Lesekontext& k) {
    // The loop stops at the first record the file cannot fill; the records after it keep their
    // rebuilt values.
    const int saetze = k.alte_ereignisse ? alte_ereignisse_hoechstens : k.ereignis_zahl;
    std::array<uint8_t, ereignis_dateigroesse> satz{};
    for (int i = 0; i < saetze; ++i) {
        if (k.ein.read_bytes(satz) != satz.size()) break;
        k.spiel.ereignisse[static_cast<size_t>(i)] = ereignis_lesen(satz);
    }
    ereignis_wirken_lassen(k);
}

// ---------------------------------------------------------------- 28 rivals, 29 rival on turn

void gegner_schreiben(Schreibkontext& k) {
    for (int slot = 0; slot < gegner_anzahl; ++slot) gegner_hook().speichern(k.aus, gegner(k.spiel, slot));
}
// Each train a record names is one of the vehicle section's trains, and the rival's alone: run by one
// of its finished lines at most, and named by one of its jobs at most (the job a line was made from
// keeps the line's train until the job list is emptied). A number that names no train, or a train
// two lines would share, is damage: the lines would stop carrying, or drive one train between them.
P gegner_pruefen(Pruefkontext& k) {
    // Per train number: the rival that named it first, and whether one of its lines or jobs
    // already did.
    struct Genannt {
        int slot = -1;
        bool linie = false;
        bool auftrag = false;
    };
    std::unordered_map<int32_t, Genannt> genannt;
    // Returns false when the number names no known train, is already claimed by another rival, or
    // already holds this role. Rival 0's line and job may share train 12, but a second line of
    // rival 0 on train 12, or rival 1 naming it, is damage.
    const auto nennen = [&](int slot, int32_t nummer, bool Genannt::*rolle) {
        if (!k.zuege.contains(nummer)) return false;
        Genannt& g = genannt[nummer];
        if (g.slot == -1) g.slot = slot;
        if (g.slot != slot || g.*rolle) return false;
        g.*rolle = true;
        return true;
    };
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        Gegner_zuege zuege;
        // The hook counts rivals from 1, while slots count from 0.
        if (const P p = gegner_hook().pruefen(k.ein, slot + 1, zuege); p != P::gut) return p;
        for (int32_t nummer : zuege.linien)
            if (!nennen(slot, nummer, &Genannt::linie)) return P::kaputt;
        for (int32_t nummer : zuege.auftraege)
            if (!nennen(slot, nummer, &Genannt::auftrag)) return P::kaputt;
    }
    // Rivals are stored as slot + 1, the same numbering zugbesitzer_pruefen compares against
    // station owners.
    for (const auto& [nummer, g] : genannt) k.zugfirma[nummer] = g.slot + 1;
    return P::gut;
}
// A file that ends before the rival records starts every rival afresh (the check refuses one that ends
// inside them), as does a record that asks for a fresh rival.
void gegner_lesen(Lesekontext& k) {
    // Decided once, before any rival is read: a file that ends before this section gives every
    // slot a fresh rival.
    const bool im_file = k.ein.remaining() > 0;
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        if (im_file) {
            gegner_hook().laden(k.ein, gegner(k.spiel, slot));
            // A loaded state of -1 asks for a fresh rival, which then replaces the one just read.
            if (gegner(k.spiel, slot).zustand != -1) continue;
        }
        gegner_ersetzen(k.spiel, slot);
    }
    gegner_hook().nach_laden();
}

void gegner_am_zug_schreiben(Schreibkontext& k) { k.aus.write_i32(k.spiel.gegner_am_zug); }
P gegner_am_zug_pruefen(Pruefkontext& k) {
    const int32_t g = k.ein.read_i32();
    // -1 means no rival is on turn.
    return im_bereich(k.ein, g >= -1 && g < gegner_anzahl);
}
void gegner_am_zug_lesen(Lesekontext& k) { k.spiel.gegner_am_zug = k.ein.read_i32(k.spiel.gegner_am_zug); }

// ---------------------------------------------------------------- 30..33 take-over, bookmarks, layers

void uebernahmejahr_schreiben(Schreibkontext& k) {
    for (int slot = 0; slot < gegner_anzahl; ++slot) k.aus.write_i32(gegner(k.spiel, slot).uebernahme_jahr);
}
void uebernahmejahr_lesen(Lesekontext& k) {
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        Gegner& g = gegner(k.spiel, slot);
        g.uebernahme_jahr = k.ein.read_i32(g.uebernahme_jahr);
    }
}
void uebernahmeprozent_schreiben(Schreibkontext& k) {
    for (int slot = 0; slot < gegner_anzahl; ++slot) k.aus.write_i32(gegner(k.spiel, slot).uebernahme_prozent);
}
void uebernahmeprozent_lesen(Lesekontext& k) {
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        Gegner& g = gegner(k.spiel, slot);
        g.uebernahme_prozent = k.ein.read_i32(g.uebernahme_prozent);
    }
}

void lesezeichen_schreiben(Schreibkontext& k) {
    for (int32_t v : k.spiel.lesezeichen) k.aus.write_i32(v);
}
void lesezeichen_lesen(Lesekontext& k) {
    for (int32_t& v : k.spiel.lesezeichen) v = k.ein.read_i32(v);
}

std::array<int32_t*, 6> ebenen(Spieldaten& s) {
    return {&s.zeige_gitternetz, &s.zeige_baeume, &s.zeige_stadtgebaeude, &s.zeige_stadtnamen, &s.zeige_gebaeudenamen,
            &s.zeige_produktion};
}
void ebenen_schreiben(Schreibkontext& k) {
    const Spieldaten& s = k.spiel;
    for (int32_t v : {s.zeige_gitternetz, s.zeige_baeume, s.zeige_stadtgebaeude, s.zeige_stadtnamen, s.zeige_gebaeudenamen,
                      s.zeige_produktion})
        k.aus.write_i32(v);
}
// A file whose last layer is missing had no take-over data and no bookmarks either.
void ebenen_lesen(Lesekontext& k) {
    // Decided before reading: with at most 20 bytes left, fewer than the six 4-byte layers remain.
    const bool letzte_fehlt = k.ein.remaining() <= 20;
    for (int32_t* v : ebenen(k.spiel)) *v = k.ein.read_i32(*v);
    if (!letzte_fehlt) return;
    for (int slot = 0; slot < gegner_anzahl; ++slot) {
        // These defaults replace whatever sections 30..32 read.
        gegner(k.spiel, slot).uebernahme_jahr = uebernahmejahr_vorgabe;
        gegner(k.spiel, slot).uebernahme_prozent = uebernahmeprozent_vorgabe;
    }
    k.spiel.lesezeichen.fill(-1);
}

// ---------------------------------------------------------------- 34, 35

void statistik_zusatz_schreiben(Schreibkontext& k) { statistik_zusatz.schreiben(k.aus); }
void statistik_zusatz_lesen(Lesekontext& k) {
    // A short block leaves the extra statistics as they were, unlike section 22, which clears
    // them.
    block_lesen(k.ein, Statistik_zusatz::dateigroesse, [](BinaryReader& r) { statistik_zusatz.lesen(r); });
}

void zusatzindustrien_schreiben(Schreibkontext& k) { zusatzindustrien.schreiben(k.aus); }
void zusatzindustrien_lesen(Lesekontext& k) {
    block_lesen(k.ein, Zusatzindustrien::dateigroesse, [](BinaryReader& r) { zusatzindustrien.lesen(r); });
}

// Row order is file order and each row's number is its position plus one. The fixed sizes must
// match the writers: 24 bytes are six i32 values, 12 are three, and 80 are twenty.
constexpr Abschnitt tabelle[abschnitt_anzahl] = {
    {1, "kind of play", art_schreiben, art_pruefen, art_lesen},
    {2, "own industries", industrien_schreiben, fest_pruefen<24>, industrien_lesen},
    {3, "board votes", stimmen_schreiben, fest_pruefen<4>, stimmen_lesen},
    {4, "map", karte_schreiben, karte_pruefen, karte_lesen},
    {5, "junctions", hook_schreiben<Abschnitt_eigner::knoten>, hook_pruefen<Abschnitt_eigner::knoten>, knoten_lesen},
    {6, "money", geld_schreiben, fest_pruefen<32>, geld_lesen},
    {7, "landscape set", landschaft_schreiben, landschaft_pruefen, landschaft_lesen},
    {8, "buildings", hook_schreiben<Abschnitt_eigner::gebaeude>, hook_pruefen<Abschnitt_eigner::gebaeude>, gebaeude_lesen},
    {9, "vehicles", fahrzeuge_schreiben, fahrzeuge_pruefen, fahrzeuge_lesen},
    {10, "cities", hook_schreiben<Abschnitt_eigner::staedte>, hook_pruefen<Abschnitt_eigner::staedte>, staedte_lesen},
    {11, "week", woche_schreiben, woche_pruefen, woche_lesen},
    {12, "month", monat_schreiben, monat_pruefen, monat_lesen},
    {13, "year", jahr_schreiben, fest_pruefen<4>, jahr_lesen},
    {14, "horizontal scroll", scroll_h_schreiben, scroll_pruefen, scroll_h_lesen},
    {15, "vertical scroll", scroll_v_schreiben, scroll_pruefen, scroll_v_lesen},
    {16, "zoom", zoom_schreiben, zoom_pruefen, zoom_lesen},
    {17, "rotation", drehung_schreiben, drehung_pruefen, drehung_lesen},
    {18, "player colour", farbe_schreiben, farbe_pruefen, farbe_lesen},
    {19, "company names", namen_schreiben, fest_pruefen<4 * spielername_laenge>, namen_lesen},
    {20, "running market event", ereignis_aktiv_schreiben, ereignis_aktiv_pruefen, ereignis_aktiv_lesen},
    {21, "market event pause", ereignis_pause_schreiben, fest_pruefen<1>, ereignis_pause_lesen},
    {22, "statistics", statistik_schreiben, fest_pruefen<Statistik::dateigroesse>, statistik_lesen},
    {23, "level parameters", levelparameter_schreiben, fest_pruefen<Levelparameter::dateigroesse>, levelparameter_lesen},
    {24, "last product news", news_produkt_schreiben, fest_pruefen<4>, news_lesen},
    {25, "last vehicle news", news_fahrzeug_schreiben, fest_pruefen<4>, news_fahrzeug_lesen},
    {26, "market event count", ereigniszahl_schreiben, ereigniszahl_pruefen, ereigniszahl_lesen},
    {27, "market events", ereignisse_schreiben, ereignisse_pruefen, ereignisse_lesen},
    {28, "rivals", gegner_schreiben, gegner_pruefen, gegner_lesen},
    {29, "rival on turn", gegner_am_zug_schreiben, gegner_am_zug_pruefen, gegner_am_zug_lesen},
    {30, "take-over years", uebernahmejahr_schreiben, fest_pruefen<12>, uebernahmejahr_lesen},
    {31, "take-over percentages", uebernahmeprozent_schreiben, fest_pruefen<12>, uebernahmeprozent_lesen},
    {32, "bookmarks", lesezeichen_schreiben, fest_pruefen<80>, lesezeichen_lesen},
    {33, "display layers", ebenen_schreiben, fest_pruefen<24>, ebenen_lesen},
    {34, "extra statistics", statistik_zusatz_schreiben, fest_pruefen<Statistik_zusatz::dateigroesse>,
     statistik_zusatz_lesen},
    {35, "extra industries", zusatzindustrien_schreiben, fest_pruefen<Zusatzindustrien::dateigroesse>,
     zusatzindustrien_lesen},
};

}  // namespace

std::span<const Abschnitt, abschnitt_anzahl> level_abschnitte() { return tabelle; }

std::string zugbesitzer_pruefen(const Pruefkontext& k) {
    // Owner of the station at (x, y), found through the building number stored for that field; 0
    // when that building is no known station.
    const auto stationsbesitzer = [&k](int x, int y) {
        const auto ort = k.angaben.stationsorte.find(k.gebaeudenummern[feld_index(x, y)]);
        return ort != k.angaben.stationsorte.end() ? int{k.feldbesitzer[ort->second]} : 0;
    };
    for (const auto& [nummer, halte] : k.zuege) {
        // A negative result means the train stops at stations of two different rivals.
        const int besitzer = haltebesitzer(halte, stationsbesitzer);
        if (besitzer < 0) return "train " + std::to_string(nummer) + " stops at two rivals' stations";
        const auto genannt = k.zugfirma.find(nummer);
        // A train whose stations have owner 0, or that no rival named, passes this test.
        if (besitzer != 0 && genannt != k.zugfirma.end() && genannt->second != besitzer)
            return "train " + std::to_string(nummer) + " of rival " + std::to_string(genannt->second) +
                   " stops at rival " + std::to_string(besitzer) + "'s stations";
    }
    return {};
}

void gegner_ersetzen(Spieldaten& spiel, int slot) {
    auto& eintrag = spiel.gegner[static_cast<size_t>(slot)];
    eintrag.reset();  // the old rival goes before its replacement is built
    // Both constructor arguments are the slot.
    eintrag = std::make_unique<Gegner>(slot, slot);
}

bool abschnitt_gelesen(int nummer, Ladeart art, bool levelstart) {
    // A level start applies only sections 1..27. A mission load skips 30..33, the take-over data,
    // bookmarks and layers. Every other load applies all 35.
    if (levelstart) return nummer <= 27;
    return art != Ladeart::mission || nummer < 30 || nummer > 33;
}

/*
 * Saves and loads the whole level file by walking the section table from level_abschnitte(). A
 * save first gives every rival slot an object and turns a running editor level into a free-game
 * start. It then builds the kind word and passes one Schreibkontext through each section writer
 * that the load kind reads. A load runs level_pruefen over the bytes, and only when that passes
 * does it clear the running game and read the sections with a second reader over the same bytes.
 * It ends with the after-load rules for a level start or a whole file, with the Level_dienste
 * hooks around the read and the view position kept in levelansicht().
 */
#include "state/level_datei.h"

#include <string>
#include <utility>

#include "rivals/gegner.h"
#include "state/binary_stream.h"
#include "state/katalog.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

// A function-local static, so a default, all-empty Level_dienste exists before any call to
// level_dienste_setzen; every empty hook is then skipped by its callers.
Level_dienste& dienste_eintrag() {
    static Level_dienste dienste;
    return dienste;
}

// The rival records and the take-over data need an object in every slot.
void gegner_sicherstellen(Spieldaten& spiel) {
    // Only empty slots get a new rival; filled slots keep theirs, unlike editorlevel_vorbereiten,
    // which replaces all of them.
    for (int slot = 0; slot < gegner_anzahl; ++slot)
        if (!spiel.gegner[static_cast<size_t>(slot)]) gegner_ersetzen(spiel, slot);
}

// An editor level is saved as the start of a free game with the extended set.
void editorlevel_vorbereiten(Spieldaten& spiel) {
    spiel.jahr = 1960;
    spiel.ereignis_pause = 11;
    spiel.monat = 0;
    spiel.statistik_loeschen();
    spiel.levelparameter_zuruecksetzen();
    katalog::ereignisse_anlegen(spiel.ereignisse);
    spiel.industrien.fill(0);
    spiel.vorstandsstimmen = 0;
    // Every slot is replaced unconditionally, so the saved level carries newly constructed rivals
    // rather than the editor's.
    for (int slot = 0; slot < gegner_anzahl; ++slot) gegner_ersetzen(spiel, slot);
    spiel.letzte_news.fill(-1);
    spiel.erweitert = 1;
}

void anzeigeebenen_einschalten(Spieldaten& spiel) {
    spiel.zeige_gitternetz = spiel.zeige_baeume = spiel.zeige_stadtgebaeude = 1;
    spiel.zeige_stadtnamen = spiel.zeige_gebaeudenamen = spiel.zeige_produktion = 1;
}

// What no section of the file holds starts from its defaults. The vehicles all go, so no rival record
// may keep pointing at a train (a career level start keeps the rivals without reading theirs).
void laufendes_spiel_leeren(Spieldaten& spiel) {
    // The vehicles are deleted first, and then each rival's job and line lists have their train
    // pointers set to null, because they would otherwise point at deleted trains. Null slots are
    // skipped here.
    fahrzeug_hook().alle_loeschen();
    for (auto& g : spiel.gegner)
        if (g)
            for (Linienliste* liste : {&g->auftraege, &g->linien})
                for (Gegner_linie* l = liste->erster; l != nullptr; l = l->naechste) l->zug = nullptr;
    spiel.industrien.fill(0);
    spiel.fahrplan_gemerkt.feld_x = -1;
    spiel.fahrplan_gemerkt.feld_y = -1;
    werkzeuge_zuruecksetzen(spiel);
    spiel.stadt_am_bauplatz = -1;
    spiel.levelparameter_zuruecksetzen();
    spiel.statistik_loeschen();
    abschnitt_hook(Abschnitt_eigner::gebaeude).leeren();
}

// Dereferences every slot with no null check, so it relies on gegner_sicherstellen having filled
// every slot, as level_einlesen does before reading.
void alle_gegner(Spieldaten& spiel, void (*tun)(Gegner&)) {
    for (auto& g : spiel.gegner) tun(*g);
}

// After a whole file: rivals play only in free games, a level without the extended set offers none
// of it, and a career or mission level applies its industries.
void nach_ganzer_datei(Spieldaten& spiel) {
    // Every kind other than frei, including career and mission, leaves all rivals inactive.
    if (spiel.spielart != Spielart::frei) alle_gegner(spiel, [](Gegner& g) { g.zustand = Gegner::zustand_inaktiv; });
    if (spiel.erweitert == 0) {
        katalog::erweiterung_sperren(spiel);
        // These -1 counts make erzeugergruppe_im_level answer false for groups 20 to 22, since it
        // tests for values of at least 0.
        zusatzindustrien.anzahl_baubedarf = -1;
        zusatzindustrien.anzahl_papierfabrik = -1;
        if (spiel.fz_reiter > 1) spiel.fz_reiter = 0;
    }
    // The level parameters are applied for career and mission, but the difficulty is set for
    // career only, from the high byte of the karriere word.
    if (spiel.spielart == Spielart::karriere || spiel.spielart == Spielart::mission)
        katalog::levelparameter_anwenden(spiel, levelparameter, zusatzindustrien);
    if (spiel.spielart == Spielart::karriere) schwierigkeit_aus_karriere(spiel);
}

// After a career level start, which has read no rivals, take-over data or bookmarks.
void nach_levelstart(Spieldaten& spiel) {
    if (spiel.spielart == Spielart::karriere || spiel.spielart == Spielart::mission)
        katalog::levelparameter_anwenden(spiel, levelparameter, zusatzindustrien);
    // This runs unconditionally, because a level start set erweitert to 0 before reading.
    katalog::erweiterung_sperren(spiel);
    alle_gegner(spiel, [](Gegner& g) {
        g.zustand = Gegner::zustand_inaktiv;
        // No rival records were read, so every rival gets these fixed take-over values together
        // with the inactive state.
        g.uebernahme_jahr = 2060;
        g.uebernahme_prozent = 100;
    });
    spiel.lesezeichen.fill(-1);
}

}  // namespace

void level_dienste_setzen(Level_dienste dienste) { dienste_eintrag() = std::move(dienste); }
const Level_dienste& level_dienste() { return dienste_eintrag(); }

Levelansicht& levelansicht() {
    static Levelansicht ansicht;
    return ansicht;
}

void werkzeuge_zuruecksetzen(Spieldaten& spiel) {
    spiel.stadt_groesse_wahl = 0;
    spiel.wald_art = 0;
    spiel.wald_dichte = 0;
    spiel.weg_art = 2;
    spiel.gen_berge = spiel.gen_hoehe = spiel.gen_wald = spiel.gen_staedte = spiel.gen_industrie = 2;
    spiel.gen_neu.fill(1);
    spiel.bau_typ = -1;
    spiel.abriss_modus = 0;
    for (size_t i = 0; i < 3; ++i) spiel.kauf_wahl[i] = 0;
}

namespace {

bool abschnitte_schreiben(BinaryWriter& aus, Spieldaten& spiel, Ladeart art) {
    gegner_sicherstellen(spiel);
    // For example, a free game with the extended set is written as its kind plus 10, and
    // spielart_aus_wort takes the 10 back off for any word above 4. The header's kind 2 becomes
    // 12.
    int32_t artwort = spiel.spielart;
    if (spiel.spielart == Spielart::editor) {
        editorlevel_vorbereiten(spiel);
        artwort = Spielart::frei;
    }
    if (spiel.erweitert == 1) artwort += 10;
    const Level_dienste& d = level_dienste();
    // The position comes from the map view service when one is installed, otherwise from the
    // position of the last load.
    Schreibkontext k{aus, spiel, artwort, d.ansicht_lesen ? d.ansicht_lesen() : levelansicht()};
    for (const Abschnitt& a : level_abschnitte()) {
        // The same filter that the load uses, with levelstart false: a mission file leaves out 30
        // to 33, and a saved game writes all 35.
        if (!abschnitt_gelesen(a.nummer, art, false)) continue;
        // No field may be saved in the middle of a house construction.
        if (a.nummer == 4) abschnitt_hook(Abschnitt_eigner::staedte).vor_dem_speichern();
        a.schreiben(k);
    }
    // Writers carry on after a short write, so only the writer's error flag, looked at once after
    // the last section, tells the result.
    return !aus.failed();
}

}  // namespace

bool level_schreiben(BinaryWriter& aus, Spieldaten& spiel) { return abschnitte_schreiben(aus, spiel, Ladeart::spielstand); }

bool missionslevel_schreiben(BinaryWriter& aus, Spieldaten& spiel) {
    return abschnitte_schreiben(aus, spiel, Ladeart::mission);
}

Levelpruefung level_pruefen(std::span<const uint8_t> datei, Ladeart art, bool levelstart) {
    Levelpruefung ergebnis;
    // Sections never reached keep -1; for example, a file that ends right after section 25 leaves
    // 26 onward at -1 and is still readable.
    ergebnis.beginn.fill(-1);
    MemoryView im_speicher(datei);
    BinaryReader ein(im_speicher);
    Pruefkontext k{ein, art, levelstart};
    for (const Abschnitt& a : level_abschnitte()) {
        if (!abschnitt_gelesen(a.nummer, art, levelstart)) continue;
        // Only after section 22 does a reader with no bytes left end the walk cleanly. A file that
        // ends inside a section shows up as short_read instead.
        if (a.nummer > letzter_pflichtabschnitt && ein.remaining() == 0) break;
        ergebnis.beginn[static_cast<size_t>(a.nummer)] = im_speicher.tell();
        const Pruefung p = a.pruefen(k);
        // A value out of range is reported as such; any other failure, including a short read with
        // a good result, is reported as the file ending inside the section.
        if (p != Pruefung::gut || ein.short_read()) {
            ergebnis.abschnitt = a.nummer;
            ergebnis.grund = "section " + std::to_string(a.nummer) + " (" + std::string(a.inhalt) +
                             (p == Pruefung::kaputt ? "): a value out of range" : "): the file ends inside it");
            return ergebnis;
        }
    }
    // A level start reads no rival records, so the train-owner check is skipped there.
    if (!levelstart) ergebnis.grund = zugbesitzer_pruefen(k);
    ergebnis.lesbar = ergebnis.grund.empty();
    return ergebnis;
}

bool level_einlesen(std::span<const uint8_t> datei, Spieldaten& spiel, Ladeart art, bool levelstart) {
    if (!level_pruefen(datei, art, levelstart).lesbar) return false;
    const Level_dienste& d = level_dienste();
    // Captured before the hooks and the clearing, because reading the sections replaces spielart.
    const bool editor_laeuft = spiel.spielart == Spielart::editor;
    if (d.vor_dem_lesen) d.vor_dem_lesen();
    laufendes_spiel_leeren(spiel);
    if (levelstart) {
        anzeigeebenen_einschalten(spiel);
        spiel.erweitert = 0;
    }
    // Runs after the clearing so that the readers and alle_gegner find an object in every slot.
    gegner_sicherstellen(spiel);

    // A second reader starts again at offset 0; the check's reader and its offsets are not reused.
    MemoryView im_speicher(datei);
    BinaryReader ein(im_speicher);
    Lesekontext k{ein, spiel, art, levelstart, editor_laeuft, levelansicht()};
    for (const Abschnitt& a : level_abschnitte())
        if (abschnitt_gelesen(a.nummer, art, levelstart)) a.lesen(k);

    if (levelstart) nach_levelstart(spiel);
    else nach_ganzer_datei(spiel);
    // Any reader may have changed k.ansicht; it is kept so that a later save without a map view
    // writes it.
    levelansicht() = k.ansicht;
    spiel.landschaft_neu = 1;
    spiel.objekte_neu = 1;
    if (d.nach_dem_lesen) d.nach_dem_lesen(k.ansicht, levelstart);
    return true;
}

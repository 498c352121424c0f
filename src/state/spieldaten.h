#pragma once
// The one game-state record, reachable from everywhere through `spieldaten`. A plain record: every
// subsystem reads and writes its fields directly. Only the parts a level file holds are ever saved,
// field by field, by their owners; the record as a whole never goes to a file.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/bild.h"
#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"
#include "land/feld.h"
#include "rivals/gegner.h"
#include "state/bestenliste.h"
#include "state/ereignis.h"
#include "state/fahrzeug_typ.h"
#include "state/gebaeude_typ.h"
#include "state/haltepunkt.h"
#include "state/produkt.h"

inline constexpr int gegner_anzahl = 3;
inline constexpr int gegner_profil_anzahl = 5;
inline constexpr int lesezeichen_anzahl = 10;
inline constexpr int pfad_kategorien = 16;
inline constexpr int installationsvarianten = 3;
inline constexpr size_t spielername_laenge = 35;

// A selectable rival personality.
struct Gegner_profil {
    int32_t denkpause = 0;  // ticks between turns
    int32_t neue_linie_prozent = 0;
    int32_t ausbau_grenze = 0;
    int32_t reserviert = 100;
    int32_t jahr = 1959;
    int32_t startkapital = 0;
    std::array<char, 52> name{};
};

// The display layers and options, kept together so the options pop-up can copy them as one block.
struct Optionen {
    int32_t zeige_stadtgebaeude = 1;
    int32_t zeige_stadtnamen = 1;
    int32_t zeige_gebaeudenamen = 1;
    int32_t zeige_produktion = 1;
    int32_t zeige_baeume = 1;
    int32_t zeige_gitternetz = 1;
    int32_t opt_animationen = 1;
    int32_t panel_seite = 1;
    int32_t opt_audio = 1;         // CD music
    int32_t opt_fahrzeug = 1;      // vehicle sounds
    int32_t opt_umgebung = 1;      // ambient and interface sounds
    int32_t opt_jahreszeiten = 1;  // seasonal tiles and trees
    int32_t opt_stadtverkehr = 1;  // city cars
    int32_t opt_autosave = 1;
    uint8_t opt_scrollspeed = 1;   // fields per edge-scroll step: 1, 2 or 4
};

// The truck timetable remembered after a purchase at a terminal, to pre-fill the next one.
struct Fahrplan_gedaechtnis {
    int32_t feld_x = -1;  // -1: nothing remembered
    int32_t feld_y = -1;
    int32_t klasse = 0;   // model number modulo 3
    std::array<Haltepunkt, 10> halte{};
    std::array<std::array<Ladeauftrag, 6>, 10> ladeauftraege{};  // only the product bytes count
    std::array<int32_t, 10> halt_haken{};
    std::array<int32_t, 10> halt_wert{};
};
static_assert(sizeof(Fahrplan_gedaechtnis) == 312);

// The main loop's time stamps, unsigned milliseconds; differences are unsigned.
struct Uhr {
    struct Gruppe {
        uint32_t letzter = 0;
        uint32_t jetzt = 0;
        uint32_t vergangen = 0;
    };
    Gruppe fahrzeuge;
    Gruppe animation;
    Gruppe takt;
    Gruppe gegner;
};

// The kinds of play in Spieldaten::spielart (scenarios and continued games play as free games).
struct Spielart {
    static constexpr int32_t editor = 1;
    static constexpr int32_t frei = 2;
    static constexpr int32_t karriere = 3;
    static constexpr int32_t mission = 4;
};

struct Spieldaten : Optionen {
    Spieldaten();
    // Deletes the sound manager (sound_verwaltung) when one exists, then the rivals, then the pictures.
    ~Spieldaten();
    Spieldaten(const Spieldaten&) = delete;
    Spieldaten& operator=(const Spieldaten&) = delete;

    int32_t opt_sound = 1;  // DirectSound used only when 1
    std::array<std::unique_ptr<Gegner>, gegner_anzahl> gegner;  // companies 1..3
    std::array<int32_t, 2 * lesezeichen_anzahl> lesezeichen{};  // (x, y) per key F1..F10, -1 empty
    Bestenliste bestenliste{};
    std::array<Gegner_profil, gegner_profil_anzahl> gegner_profile{};
    // Directory of each file category in each installation variant, without a trailing backslash.
    std::array<std::array<std::string, installationsvarianten>, pfad_kategorien> pfade{};
    int32_t installation = 1;
    int32_t dialog_offen = 0;
    int32_t pause = 0;
    int32_t musik_gesperrt = 0;
    int32_t erweitert = 1;  // the extended building and product set
    std::array<std::array<char, spielername_laenge>, 4> spielername{};  // company names, always terminated
    int32_t woche = 0;  // 0..3
    int32_t taskleiste = 0;
    int32_t fahrplan_merken = 0;
    Fahrplan_gedaechtnis fahrplan_gemerkt{};
    int32_t minen_art = 0;  // 0 gold, 1 silver, 2 diamonds
    int32_t monat = 0;      // 0..11
    int32_t umschalt_klick = 0;
    int32_t gegner_am_zug = -1;
    int32_t bau_drehung = 0;
    std::array<int32_t, 5> letzte_news{};  // product, vehicle, building, economy, rival; -1 none
    int32_t jahr = 1960;
    int32_t info_art = 0;
    int32_t schwierigkeit = 50;
    int32_t palettengroesse = 0;
    int32_t zoom_wahl = 1;
    int32_t vorstandsstimmen = 0;
    int8_t ereignis_aktiv = -1;   // running market event; -1 none, -2 events off for the level
    uint8_t ereignis_pause = 11;  // months before another event may start
    std::array<int32_t, 6> industrien{};  // own industries: wood, sport, toys, jewellery, electronics, cars
    int32_t fenster_offen = 0;
    int32_t spiel_beendet = 1;
    std::array<uint8_t, 4> spielerfarbe{};
    int32_t kein_spiel = 1;
    int32_t aufgabe_erneut = 0;
    int32_t ergebnis_gemeldet = 0;
    int32_t bildschirm_breite = 0;
    int32_t bildschirm_hoehe = 0;
    int32_t fenster_x = 0;
    int32_t fenster_y = 0;
    int32_t spielart = 0;  // a Spielart value
    std::array<std::string, 4> jahreszeit_ordner{};
    std::array<Gebaude_typ, gebaude_typ_anzahl> gebaeudetypen{};
    std::array<Fahrzeug_typ, fahrzeug_typ_anzahl> fahrzeugtypen{};
    std::array<Ereignis, ereignis_anzahl> ereignisse{};
    std::array<uint8_t, feld_anzahl> wegmasken{};  // scratch per field, index x * 256 + y
    std::array<std::array<uint8_t, 10>, 10> fahrplan_halte{};
    Uhr uhr{};
    std::array<int32_t, 4> stadtgroesse{};
    std::array<std::array<uint8_t, 6>, 5> hausanteile{};
    std::array<int32_t, 7> einwohner_je_klasse{};
    int32_t stadt_groesse_wahl = 0;
    int32_t ziel_einwohner = 0;  // target population of a founding or of the editor growth
    int32_t wald_art = 0;
    int32_t wald_dichte = 0;
    int32_t weg_art = 2;
    int32_t gen_berge = 0;
    int32_t gen_hoehe = 0;
    int32_t gen_wald = 0;
    int32_t gen_staedte = 0;
    int32_t gen_industrie = 0;
    int32_t gen_namen = 0;
    std::array<int32_t, 4> gen_neu{};
    int32_t bau_typ = -1;
    int32_t abriss_modus = 0;
    std::array<int32_t, 5> kauf_wahl{};
    int32_t fa_sortierung = 0;
    int32_t fz_reiter = 0;
    std::array<int32_t, 8> laden_filter{};
    std::array<std::array<int32_t, 27>, 27> versorgung{};
    int32_t drehung = 0;  // view rotation 0..3
    int32_t sicht_breite = 0;
    int32_t sicht_hoehe = 0;
    int32_t letzte_palette = 1;
    int32_t realisiert = 0;

    Grafik_flaeche gelaende_grafik;
    Flaeche schilder;
    std::array<Flaeche, 4> produktschilder;
    std::array<Flaeche, 4> sicht_puffer;
    Flaeche textzeile;
    Flaeche kachel;
    Bild baeume;
    Bild hang;
    Bild strassen;
    Bild t_maske;
    Bild bruecken;
    Bild ueber;
    Grafik_flaeche schrift_1;
    Bild schrift_2;
    std::array<Flaeche, 15> animationen;
    std::array<Bild, 24> fahrzeug_grafik;
    std::array<Bild, 16> terminal_grafik;  // 4 per company
    std::array<Bild, 32> laden_grafik;     // 8 per company
    std::array<Bild, 97> gebaude_grafik;

    int32_t landschaftstyp = 1;  // 1 spring, 2 summer, 3 autumn, 4 south
    int32_t stadt_am_bauplatz = -1;
    int32_t landschaft_neu = 0;
    int32_t objekte_neu = 0;
    std::array<Feld, feld_anzahl> felder{};  // field (x, y) at x * 256 + y
    std::array<Produkt, produkt_anzahl> produkte{};
    std::array<int64_t, 4> geld{};  // 0 the player, 1..3 the rivals
    std::array<int64_t, 4> geld_angezeigt{};

    // Statistics: month and year roll-over and clearing of both blocks.
    void statistik_loeschen();
    void monatswechsel();
    void jahreswechsel();
    void levelparameter_zuruecksetzen();
    void bestenliste_laden();
    // False when the table could not be written; an older file then stays as it was.
    bool bestenliste_speichern() const;
    std::string bestenliste_pfad() const;
    // 1 when the field lies in the part of the map the view shows, with a margin; 0 without a view.
    int feld_sichtbar(int x, int y) const;

    // The board votes of the free game: company value of the player in 64 bits, then 10 per rival
    // taken over; held to the int32 range.
    int32_t vorstandsstimmen_berechnen() const;
    // "%s\\%s" of the category's directory in the chosen installation variant and a file name.
    std::string pfad(int kategorie, std::string_view datei) const;
    void spielername_setzen(int firma, std::string_view name);
    std::string_view spielername_text(int firma) const;

    // Lines of the scripted harness's state dump: "jahr 1960", "monat 0", "woche 0", "geld 0 300000", ...
    std::vector<std::string> dump_zeilen() const;
};

// The process-wide game state; null before start-up creates it and after it is destroyed.
extern Spieldaten* spieldaten;

/*
 * Builds a level file from its description by driving the map lab with text commands: the world
 * comes from a fixture map or from seed, name list and generator, then the description's own
 * instructions run, then the start state, parameters and view are set. The file goes out through
 * the mission writer or the level writer and is read back into the same game data through the
 * reader for its kind, so the later checks on targets see what the game would see. The globals
 * levelparameter, statistik, zusatzindustrien and levelansicht are filled here and overwritten by
 * that read-back. karrieren_pruefen then checks the careers across all descriptions.
 */
#include "bauen.h"

#include <map>

#include "../map/kartenlabor.h"
#include "cities/stadt.h"
#include "erreichbar.h"
#include "platform/core/game_random.h"
#include "rivals/gegner.h"
#include "simulation/marktereignisse.h"
#include "state/binary_stream.h"
#include "state/katalog.h"
#include "state/level_datei.h"
#include "state/levelparameter.h"
#include "state/statistik.h"
#include "texte.h"

namespace {

// A lab fault becomes a Baufehler carrying the description line, so the message points at the
// instruction that failed.
void befehl(Labor& l, int zeile, const std::string& text) {
    try {
        befehl_ausfuehren(l, text);
        l.welt.klaenge_abholen();
    } catch (const Laborfehler& e) {
        throw Baufehler(zeile, e.what());
    }
}

// Scenarios, and any other kind, are written as free play.
int32_t spielart_von(Levelart art) {
    return art == Levelart::karriere ? Spielart::karriere : art == Levelart::mission ? Spielart::mission : Spielart::frei;
}

void welt_anlegen(const Levelbeschreibung& b, Labor& l) {
    const int zeile = 0;
    if (b.karte) {
        befehl(l, zeile, "fixture " + b.karte->string());
        return;
    }
    befehl(l, zeile, "seed " + std::to_string(b.saat));
    befehl(l, zeile, "namen_laden " + std::to_string(b.namen));
    befehl(l, zeile, "generate " + b.generator);
}

void parameter_setzen(const Levelbeschreibung& b, Spieldaten& d) {
    // The reset comes first, so any parameter not set below keeps its reset value; scenarios keep
    // the reset career word.
    d.levelparameter_zuruecksetzen();
    Levelparameter& p = levelparameter;
    p.startkapital = b.startkapital;
    p.startkredit = b.startkredit;
    p.startjahr = b.startjahr;
    p.endjahr = b.endjahr;
    p.endkapital = b.gewinn;
    p.vorstandsstimmen = b.stimmen;
    p.scenarionummer = b.ereignis;
    // Career word is group times 256 plus number: group 2, level 3 gives 515.
    if (b.art != Levelart::szenario) p.karriere = static_cast<uint16_t>(b.gruppe * 256 + b.nummer);
    // A target year of 0 means the start year.
    const auto ab = [&b](const Zielvorgabe& z) { return z.ab != 0 ? z.ab : b.startjahr; };
    for (size_t i = 0; i < b.ziele.size(); ++i) {
        p.anzahl[i] = b.ziele[i].anzahl;
        p.erscheinen[i] = ab(b.ziele[i]);
    }
    zusatzindustrien = {b.zusatz[0].anzahl, b.zusatz[1].anzahl, ab(b.zusatz[0]), ab(b.zusatz[1])};
}

// The state a level starts from: its calendar and money, fresh rivals and events, clear statistics
// but for the loan, and no news remembered; the player's factories the additions built count.
void startzustand(const Levelbeschreibung& b, Spieldaten& d) {
    d.spielart = spielart_von(b.art);
    d.erweitert = b.art == Levelart::szenario || b.erweitert ? 1 : 0;
    d.jahr = b.startjahr;
    d.monat = 0;
    d.woche = 0;
    d.geld = {b.startkapital, 0, 0, 0};
    d.ereignis_aktiv = kein_ereignis;
    d.ereignis_pause = ereignis_sperrmonate;
    d.vorstandsstimmen = 0;
    // The statistics are cleared before the loan is entered; in the other order the loan would be
    // wiped.
    d.statistik_loeschen();
    statistik.kredit = b.startkredit;
    katalog::ereignisse_anlegen(d.ereignisse);
    for (int slot = 0; slot < gegner_anzahl; ++slot) gegner_ersetzen(d, slot);
    d.letzte_news.fill(-1);
    // Last, since it resets the level parameters before filling them.
    parameter_setzen(b, d);
}

// The view opens on the field given, else over the first city, else over the map's middle.
Levelansicht ansicht(const Levelbeschreibung& b, Labor& l) {
    int x = karten_groesse / 2, y = karten_groesse / 2, zoom = 1;
    if (b.ansicht) {
        x = (*b.ansicht)[0];
        y = (*b.ansicht)[1];
        zoom = (*b.ansicht)[2];
    } else if (const Stadt* stadt = l.welt.staedte().stadt_nummer(1)) {
        x = stadt->ursprung_x + Stadt::mitte;
        y = stadt->ursprung_y + Stadt::mitte;
    }
    // The field is turned into view coordinates: a city middle at x 100, y 60 gives (20, 60).
    return {(x - y) / 2.0, (x + y - 40) / 2.0, zoom};
}

std::vector<uint8_t> schreiben(const Levelbeschreibung& b, Spieldaten& d) {
    MemoryFile datei;
    BinaryWriter aus(datei);
    const bool gut = b.art == Levelart::mission ? missionslevel_schreiben(aus, d) : level_schreiben(aus, d);
    if (!gut) throw Baufehler(0, "the level could not be written");
    return datei.bytes();
}

// Read back as the game reads the kind, and checked on the state that reader leaves: the calendar and
// the market event as the game has them.
void zurueckgelesen_pruefen(const Levelbeschreibung& b, const std::vector<uint8_t>& level, Spieldaten& d) {
    // Missions read as missions, scenarios as levels, careers and free play as saved games; only
    // careers are read as a level start.
    const Ladeart art = b.art == Levelart::mission ? Ladeart::mission : b.art == Levelart::szenario ? Ladeart::level
                                                                                                    : Ladeart::spielstand;
    const bool levelstart = b.art == Levelart::karriere;
    const Levelpruefung pruefung = level_pruefen(level, art, levelstart);
    if (!pruefung.lesbar) throw Baufehler(0, "the file does not read back: " + pruefung.grund);
    if (!level_einlesen(level, d, art, levelstart)) throw Baufehler(0, "the file does not read back");
    if (d.spielart != spielart_von(b.art)) throw Baufehler(0, "the kind word reads back as " + std::to_string(d.spielart));
    if (b.art != Levelart::szenario && levelparameter.karriere != b.gruppe * 256 + b.nummer)
        throw Baufehler(0, "the career word reads back as " + std::to_string(levelparameter.karriere));

    // The end year is checked against the start year the reader left, not the description's.
    if (levelparameter.endjahr <= d.jahr)
        throw Baufehler(0, "the end year " + std::to_string(levelparameter.endjahr) + " is not after the start year " +
                               std::to_string(d.jahr));
    // A career or mission that counts as won at its start is refused; scenarios are not checked
    // for this.
    if (b.art != Levelart::szenario && level_gewonnen(d)) throw Baufehler(0, "the level is won at its start");
    if (levelparameter.scenarionummer > 0 && !ereignis_gueltig(d, levelparameter.scenarionummer))
        throw Baufehler(0, "the market event slot " + std::to_string(levelparameter.scenarionummer) + " holds no event");
}

}  // namespace

Gebautes_level level_bauen(const Levelbeschreibung& b, Labor& l, bool beweis) {
    Spieldaten& d = l.welt.spiel();
    // Career votes are checked before any world is built, so a bad value fails fast.
    if (b.art == Levelart::karriere && (b.stimmen < 1 || b.stimmen > stimmen_hoechstens))
        throw Baufehler(0, "the votes " + std::to_string(b.stimmen) + " lie outside 1.." + std::to_string(stimmen_hoechstens));
    welt_anlegen(b, l);
    // The instructions run as free play in the start year; startzustand then replaces kind and
    // calendar.
    d.spielart = Spielart::frei;
    d.jahr = b.startjahr;
    for (const Anweisung& a : b.anweisungen) befehl(l, a.zeile, a.text);
    startzustand(b, d);
    levelansicht() = ansicht(b, l);

    Gebautes_level ergebnis;
    ergebnis.level = schreiben(b, d);
    // Briefing and title are built before the read-back overwrites the game data.
    if (b.briefing) ergebnis.briefing = briefing_bauen(datei_lesen(*b.briefing), b, l.welt.vorgaben());
    if (!b.titel.empty()) ergebnis.titel = titel_bauen(b, l.welt.vorgaben());
    zurueckgelesen_pruefen(b, ergebnis.level, d);
    // Runs after the read-back, so the targets are checked on the state the game's reader left.
    ziele_erreichbar(b, d, l.welt.gebaeude(), l.welt.staedte());
    loesung_pruefen(b);
    // Without the proof flag, or for a scenario, the level returns unplayed.
    if (!beweis || b.art == Levelart::szenario) return ergebnis;
    if (b.loesung.empty()) throw Baufehler(0, "missing the proof: loesung lines that win the level");
    ergebnis.beweis = beweis_spielen(b, l);
    return ergebnis;
}

void karrieren_pruefen(std::span<const Levelbeschreibung> alle) {
    // Only careers that occur are checked. Each needs levels 0 to 9; ten levels of 8 votes give 80
    // and pass, ten of 7 give 70 and fail.
    std::map<int, std::map<int, int32_t>> karrieren;  // career -> level -> votes
    for (const Levelbeschreibung& b : alle)
        if (b.art == Levelart::karriere) karrieren[b.gruppe][b.nummer] = b.stimmen;
    for (const auto& [karriere, levels] : karrieren) {
        int32_t summe = 0;
        for (int level = 0; level < karriere_level; ++level) {
            const auto it = levels.find(level);
            if (it == levels.end())
                throw Baufehler(0, "career " + std::to_string(karriere) + " misses level " + std::to_string(level));
            summe += it->second;
        }
        if (summe < karriere_stimmen_sieg)
            throw Baufehler(0, "career " + std::to_string(karriere) + " brings " + std::to_string(summe) +
                                   " votes, short of " + std::to_string(karriere_stimmen_sieg));
    }
}

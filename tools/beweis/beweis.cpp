#include "beweis.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "../map/kartenlabor.h"
#include "app/hauptschleife.h"
#include "platform/core/words.h"
#include "simulation/marktereignisse.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

// The player's tools among the lab's commands, and the weeks (or vehicle steps) the player waits
// between them; where a command names the company, the word (counted after the name) that must name the
// player. Queries change nothing and may stand between them.
struct Werkzeug {
    std::string_view name;
    int firma = -1;
};
constexpr std::array<Werkzeug, 29> werkzeuge{{
    {"wochen"}, {"schritte"}, {"stadtverkehr"}, {"bauen"}, {"abriss"}, {"bauart_setzen"}, {"ziehen"}, {"bruecke_bauen", 4}, {"tunnel_bauen"}, {"bahnsteig_anbauen"},
    {"produkt"}, {"kaufen"}, {"fahrplan"}, {"werbung"}, {"preisstufe"}, {"kredit_aufnehmen"}, {"kredit_zurueckzahlen"},
    {"anheben", 2}, {"absenken", 2}, {"flaeche_anheben"}, {"flaeche_absenken"},
    {"gebaeude"}, {"fahrzeuge"}, {"bilanz"}, {"staedte"}, {"stadt"}, {"field"}, {"bauplatz_pruefen"}, {"timetable"},
}};

std::vector<std::string> woerter(std::string_view zeile) {
    const std::vector<std::string_view> w = platform::split_words(zeile);
    return {w.begin(), w.end()};
}

std::vector<std::string> ausfuehren(Labor& l, int zeile, const std::string& text) {
    l.ausgabe.clear();
    try {
        befehl_ausfuehren(l, text);
        l.welt.klaenge_abholen();
    } catch (const Laborfehler& e) {
        throw Baufehler(zeile, e.what());
    }
    return std::move(l.ausgabe);
}

// The building click: the site check (which also asks for the money), then the building with the city
// the check recorded, whatever city the line names.
std::string klick(Labor& l, const Anweisung& a, const std::vector<std::string>& w) {
    const std::vector<std::string> pruefung = ausfuehren(l, a.zeile, "bauplatz_pruefen " + w[1] + " " + w[2] + " " + w[3]);
    const std::vector<std::string> antwort = woerter(pruefung.empty() ? std::string() : pruefung.front());
    if (antwort.size() < 3 || antwort[0] != "1")
        throw Baufehler(a.zeile, "the site check refuses building " + w[1] + " at " + w[2] + " " + w[3] +
                                     (antwort.empty() ? std::string() : " (answer " + antwort[0] + ")"));
    const std::string stadt = antwort[2] != "-1" && antwort[2] != "0" ? " city " + antwort[2] : "";
    return "bauen " + w[1] + " " + w[2] + " " + w[3] + stadt;
}

// The line's form: one of the player's tools, the company the player's, a building click in its form.
std::vector<std::string> werkzeug(const Anweisung& a) {
    std::vector<std::string> w = woerter(a.text);
    const auto it = std::find_if(werkzeuge.begin(), werkzeuge.end(), [&w](const Werkzeug& t) { return t.name == w[0]; });
    if (it == werkzeuge.end()) throw Baufehler(a.zeile, w[0] + " is none of the player's tools");
    if (it->firma >= 0 && (w.size() <= static_cast<size_t>(it->firma) + 1 || w[static_cast<size_t>(it->firma) + 1] != "0"))
        throw Baufehler(a.zeile, "the player is company 0");
    if (w[0] == "bauen" && w.size() != 4 && !(w.size() == 6 && w[4] == "city"))
        throw Baufehler(a.zeile, "a building is bauen CODE X Y [city N]");
    return w;
}

// The level started as the game starts its kind after reading the file.
void level_starten(Spieldaten& s) {
    if (s.spielart == Spielart::karriere) schwierigkeit_aus_karriere(s);
    s.kein_spiel = 0;
    s.spiel_beendet = 0;
    s.ergebnis_gemeldet = 0;
    s.dialog_offen = 0;
    s.pause = 0;
    if (levelparameter.scenarionummer > 0) level_ereignis_starten(s, levelparameter.scenarionummer);
}

std::string betrag(int64_t n) { return std::to_string(n) + " DM"; }

}  // namespace

std::string Beweis::text() const {
    return std::string(gewonnen ? "gewonnen " : "verloren ") + std::to_string(monat + 1) + "/" + std::to_string(jahr) +
           ", bester Jahresgewinn " + betrag(bester_gewinn) + " (gefordert " + betrag(gefordert) + ")";
}

void loesung_zeile_spielen(Labor& l, const Anweisung& a) {
    const std::vector<std::string> w = werkzeug(a);
    const std::string text = w[0] == "bauen" ? klick(l, a, w) : a.text;
    for (const std::string& zeile : ausfuehren(l, a.zeile, text))
        if (zeile.starts_with("abgelehnt") || zeile == "keine route" || (w[0] == "bauen" && zeile == "0"))
            throw Baufehler(a.zeile, "refused: " + zeile);
    if (const int64_t geld = l.welt.spiel().geld[0]; geld < 0)
        throw Baufehler(a.zeile, "the money falls below 0: " + std::to_string(geld));
}

void loesung_pruefen(const Levelbeschreibung& b) {
    for (const Anweisung& a : b.loesung) werkzeug(a);
}

Beweis beweis_spielen(const Levelbeschreibung& b, Labor& l) {
    Spieldaten& s = l.welt.spiel();
    level_starten(s);
    // The game's options start with city traffic on; the lab's world has none until it is switched on.
    ausfuehren(l, 0, "stadtverkehr on");
    for (const Anweisung& a : b.loesung) loesung_zeile_spielen(l, a);

    // The main loop's simulation, one pass per game millisecond, and its result check after each. A
    // pop-up the month opens holds the game until the player closes it: closed at once.
    Beweis e;
    e.gefordert = levelparameter.endkapital;
    int still = 0;
    int32_t woche = s.woche;
    try {
        spiel_laufen(l, [&] {
            s.dialog_offen = 0;
            still = s.woche != woche ? 0 : still + 1;
            woche = s.woche;
            if (still > 10 * static_cast<int>(taktlaenge))  // ten ticks' time without one: nothing runs
                throw Baufehler(0, "the game stands still in " + std::to_string(s.monat + 1) + "/" + std::to_string(s.jahr));
            e.bester_gewinn = std::max<int64_t>(e.bester_gewinn, statistik.gewinn_summe[0].dieses_jahr);
            if (level_verloren(s)) return false;
            e.gewonnen = level_gewonnen(s);
            return !e.gewonnen;
        });
    } catch (const Laborfehler& f) {
        throw Baufehler(0, f.what());
    }
    e.jahr = s.jahr;
    e.monat = s.monat;
    if (!e.gewonnen)
        throw Baufehler(0, "the proof does not win before the end year passes: " + e.text());
    return e;
}

// The building list and its buildings as the game runs them: building through the list and the
// footprint writer, demolition, the stations' occupation, catchment and goods, timetable stops, the
// cities' influence, and the months of the main loop.
#include <iomanip>
#include <sstream>

#include "app/hauptschleife.h"
#include "buildings/gebaeude_errichten.h"
#include "buildings/gebaeude_skript.h"
#include "buildings/stationsanteil.h"
#include "buildings/terminal.h"
#include "kartenlabor.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

Gebaude_basis& nummer_lesen(Labor& l, Argumente& a) {
    const int n = a.zahl("the building number");
    Gebaude_basis* g = l.welt.gebaeude().bei(n);
    if (g == nullptr) throw Laborfehler("no building " + std::to_string(n));
    return *g;
}

// A command of the shared script commands: its lines, or its fault.
void gemeinsam(Labor& l, Argumente& a, Befehlsergebnis (*befehl)(const std::vector<std::string>&)) {
    const Befehlsergebnis e = befehl(a.rest());
    if (!e.fehler.empty()) throw Laborfehler(e.fehler);
    for (const std::string& z : e.zeilen) l.drucken(z);
}

void bauen(Labor& l, Argumente& a) {
    const int code = a.zahl("the building code");
    const int x = a.zahl("x"), y = a.zahl("y");
    const int stadt = a.wert("city").value_or(-1);
    a.fertig();
    auf_karte(x, y);
    l.drucken(std::to_string(gebaeude_errichten(code, x, y, stadt)));
}

void abreissen(Labor& l, Argumente& a) {
    const int n = a.zahl("the building number");
    a.fertig();
    l.welt.gebaeude().abreissen(n);
}

void alle_abreissen(Labor& l, Argumente& a) {
    a.fertig();
    l.welt.gebaeude().alle_abreissen();
}

void gebaeude(Labor& l, Argumente& a) {
    a.fertig();
    for (const std::string& z : gebaeude_zeilen(l.welt.gebaeude())) l.drucken(z);
}

void halt(Labor& l, Argumente& a) { gemeinsam(l, a, halt_befehl); }
void abriss(Labor& l, Argumente& a) { gemeinsam(l, a, abriss_befehl); }
void produkt(Labor& l, Argumente& a) { gemeinsam(l, a, produkt_befehl); }

void bahnsteig(Labor& l, Argumente& a) {
    const int n = a.zahl("the building number");
    a.fertig();
    if (!bahnsteig_anlegen(n)) l.drucken("kein bahnsteig");
}

void haltestelle_entfernen(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    l.welt.gebaeude().haltestelle_entfernen(x, y, 4, 0);
}

void terminal_verlaengert(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), typ = a.zahl("the type"), n = a.zahl("the building number");
    a.fertig();
    l.drucken(std::to_string(l.welt.gebaeude().terminal_verlaengert(x, y, typ, n)));
}

// Occupation and demolition of one building at a field: N X Y.
template <typename Tun>
void am_feld(Labor& l, Argumente& a, Tun&& tun) {
    Gebaude_basis& g = nummer_lesen(l, a);
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    tun(g, x, y);
}

void belegen(Labor& l, Argumente& a) {
    am_feld(l, a, [](Gebaude_basis& g, int x, int y) { g.belegen(x, y); });
}
void freigeben(Labor& l, Argumente& a) {
    am_feld(l, a, [](Gebaude_basis& g, int x, int y) { g.freigeben(x, y); });
}
void ist_belegt(Labor& l, Argumente& a) {
    am_feld(l, a, [&l](Gebaude_basis& g, int x, int y) { l.drucken(std::to_string(g.ist_belegt(x, y))); });
}
void abrisskosten(Labor& l, Argumente& a) {
    am_feld(l, a, [&l](Gebaude_basis& g, int x, int y) { l.drucken(std::to_string(g.abrisskosten(x, y))); });
}

void abriss_zuruecksetzen(Labor& l, Argumente& a) {
    a.fertig();
    for (auto& g : l.welt.gebaeude().gebaeude)
        if (g) g->abriss_zuruecksetzen();
}

// The catchment list of a station, front to back.
void einzugsgebiet(Labor& l, Argumente& a) {
    Gebaude_basis& g = nummer_lesen(l, a);
    a.fertig();
    auto* station = dynamic_cast<Stationsanteil*>(&g);
    if (station == nullptr) throw Laborfehler("not a station");
    station->einzugsgebiet_aufbauen();
    std::string zeile;
    for (const Anschluss& an : station->anschluesse) zeile += (zeile.empty() ? "" : " ") + std::to_string(an.nummer) + (an.lager ? "L" : "");
    l.drucken(zeile.empty() ? "-" : zeile);
}

// A value of a building object as nothing in play would set it: its origin, its owner or a rail
// terminal's tracks (for damaged files).
void setze_gebaeude(Labor& l, Argumente& a) {
    Gebaude_basis& g = nummer_lesen(l, a);
    const std::string name = a.wort("the value's name");
    const int wert = a.zahl("the value");
    a.fertig();
    if (name == "x")
        g.x = wert;
    else if (name == "y")
        g.y = wert;
    else if (name == "besitzer")
        g.besitzer = static_cast<uint8_t>(wert);
    else if (auto* t = dynamic_cast<Terminal*>(&g); t != nullptr && name == "spuren")
        t->spuren = wert;
    else
        throw Laborfehler("values are x, y, besitzer and a rail terminal's spuren");
}

void name_setzen(Labor& l, Argumente& a) {
    Gebaude_basis& g = nummer_lesen(l, a);
    const std::string text = a.wort("the name");
    a.fertig();
    g.name_setzen(text.c_str());
}

// The stops of the newest vehicle: each station field is the first field of a stop; `current` the stop
// approached.
void stops(Labor&, Argumente& a) {
    if (fahrzeug_liste.leer()) throw Laborfehler("no vehicle");
    Fahrzeug& f = *fahrzeug_liste.fahrzeuge.front();
    f.aktueller_halt = a.wert("current").value_or(0);
    const std::vector<std::string> felder = a.rest();
    if (felder.size() % 2 != 0 || felder.size() > 2 * Fahrzeug::halte_anzahl) throw Laborfehler("up to ten fields X Y");
    f.halte = {};
    f.halteanzahl = static_cast<int32_t>(felder.size() / 2);
    for (size_t i = 0; i < felder.size(); ++i) {
        Argumente zahl({felder[i]});
        const int wert = zahl.zahl("a field coordinate");
        auto& bytes = i % 2 == 0 ? f.halte[i / 2].x : f.halte[i / 2].y;
        bytes.fill(static_cast<uint8_t>(wert));
        f.ladeauftraege[i / 2][0].produkt = static_cast<uint8_t>(i / 2);
        f.halt_wert[i / 2] = static_cast<int32_t>(i / 2 + 1);
    }
}

// Every vehicle, front of the list first: the first field of each stop (x/y), the five x bytes of the
// stops that hold more, count, current stop and the changed flag, load-order products and per-stop
// values.
void timetable(Labor& l, Argumente& a) {
    a.fertig();
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        std::string halte, produkte, werte;
        for (size_t n = 0; n < Fahrzeug::halte_anzahl; ++n) {
            const Haltepunkt& h = f->halte[n];
            halte += " " + (h.x[0] == Haltepunkt::leer ? std::string("-") : std::to_string(h.x[0]) + "/" + std::to_string(h.y[0]));
            for (size_t i = 1; i < 4 && h.x[0] != Haltepunkt::leer; ++i)
                if (h.x[i] != h.x[0] || h.y[i] != h.y[0]) halte += "," + std::to_string(h.x[i]) + "/" + std::to_string(h.y[i]);
            produkte += " " + std::to_string(f->ladeauftraege[n][0].produkt);
            werte += " " + std::to_string(f->halt_wert[n]);
        }
        l.drucken("halte" + halte);
        l.drucken("anzahl " + std::to_string(f->halteanzahl) + " aktuell " + std::to_string(f->aktueller_halt) +
                  " geaendert " + std::to_string(f->halt_geaendert));
        l.drucken("auftraege" + produkte);
        l.drucken("werte" + werte);
    }
}

// The influence of a city over a region of map fields, four characters a field (outside the area '.').
void einfluss(Labor& l, Argumente& a) {
    const int index = a.zahl("the city index");
    Stadt* s = l.welt.staedte().stadt_nummer(index + 1);
    if (s == nullptr) throw Laborfehler("no city " + std::to_string(index));
    ueber_bereich(l, a, [s](int x, int y) {
        const int dx = x - s->ursprung_x, dy = y - s->ursprung_y;
        std::ostringstream zelle;
        if (dx < 0 || dx >= Stadt::seite || dy < 0 || dy >= Stadt::seite)
            zelle << std::setw(4) << '.';
        else
            zelle << std::setw(4) << s->einfluss_bei(dx, dy);
        return zelle.str();
    });
}

void einrichtungen(Labor& l, Argumente& a) {
    const int index = a.zahl("the city index");
    a.fertig();
    const Stadt* s = l.welt.staedte().stadt_nummer(index + 1);
    if (s == nullptr) throw Laborfehler("no city " + std::to_string(index));
    std::string zeile = "einrichtungen";
    for (int32_t n : s->einrichtungen) zeile += " " + std::to_string(n);
    l.drucken(zeile);
}

// The player's eight balance rows of this year.
std::string bilanz_zeile() {
    std::string bilanz = "bilanz";
    for (const Jahrespaare& zeile : statistik.bilanz) bilanz += " " + std::to_string(zeile[0].dieses_jahr);
    return bilanz;
}

void bilanz(Labor& l, Argumente& a) {
    a.fertig();
    l.drucken(bilanz_zeile());
}

// Months of the running game through the main loop's own tick: per month start (only the last with
// `leise`) the date, the four accounts, the player's balance rows of this year and the buildings.
void monate(Labor& l, Argumente& a) {
    const int anzahl = a.zahl("the number of months");
    const bool leise = a.schalter("leise");
    a.fertig();
    Spieldaten& s = l.welt.spiel();
    for (int m = 0; m < anzahl;) {
        spielzeit_takt();
        if (s.woche != 0) continue;
        ++m;
        if (leise && m < anzahl) continue;
        l.drucken("monat " + std::to_string(s.monat + 1) + " " + std::to_string(s.jahr));
        std::string geld = "geld";
        for (int64_t g : s.geld) geld += " " + std::to_string(g);
        l.drucken(geld);
        l.drucken(bilanz_zeile());
        for (const std::string& z : gebaeude_zeilen(l.welt.gebaeude())) l.drucken(z);
    }
}

// The game's date: the year and the month 0..11, at the start of its first week.
void datum(Labor& l, Argumente& a) {
    const int jahr = a.zahl("the year"), monat = a.zahl("the month 0..11");
    a.fertig();
    if (monat < 0 || monat > 11) throw Laborfehler("months are 0..11");
    Spieldaten& s = l.welt.spiel();
    s.jahr = jahr;
    s.monat = monat;
    s.woche = 0;
}

constexpr Laborbefehl befehle[] = {
    {"bauen", "CODE X Y [city NUMBER]", bauen},
    {"abreissen", "NUMBER", abreissen},
    {"alle_abreissen", "", alle_abreissen},
    {"gebaeude", "", gebaeude},
    {"halt", "X Y entladen P N | X Y laden P N [FIRMA]", halt},
    {"abriss", "X1 Y1 [X2 Y2]", abriss},
    {"produkt", "X Y P", produkt},
    {"bahnsteig", "NUMBER", bahnsteig},
    {"haltestelle_entfernen", "X Y", haltestelle_entfernen},
    {"terminal_verlaengert", "X Y TYPE NUMBER", terminal_verlaengert},
    {"belegen", "NUMBER X Y", belegen},
    {"freigeben", "NUMBER X Y", freigeben},
    {"ist_belegt", "NUMBER X Y", ist_belegt},
    {"abrisskosten", "NUMBER X Y", abrisskosten},
    {"abriss_zuruecksetzen", "", abriss_zuruecksetzen},
    {"einzugsgebiet", "NUMBER", einzugsgebiet},
    {"name_setzen", "NUMBER TEXT", name_setzen},
    {"setze_gebaeude", "NUMBER x|y|besitzer|spuren VALUE", setze_gebaeude},
    {"stops", "X Y ... [current N]", stops},
    {"timetable", "", timetable},
    {"einfluss", "INDEX X Y WIDTH HEIGHT", einfluss},
    {"einrichtungen", "INDEX", einrichtungen},
    {"monate", "N [leise]", monate},
    {"bilanz", "", bilanz},
    {"datum", "YEAR MONTH", datum},
};

}  // namespace

std::span<const Laborbefehl> gebaeudelistenbefehle() { return befehle; }

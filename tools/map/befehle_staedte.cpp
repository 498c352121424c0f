// The cities: founding at a field with a size and seed, the editor's growth and removal, growth steps
// and months with growth on or off, a city's figures, houses by class, plan and influence, the names a
// station gets and the name files.
#include <iomanip>
#include <sstream>

#include "cities/stadt_skript.h"
#include "kartenlabor.h"
#include "land/kartenvorlage.h"
#include "platform/core/game_random.h"

namespace {

Stadt& stadt_in(Labor& l, int index) {
    Stadt* s = l.welt.staedte().stadt_nummer(index + 1);
    if (s == nullptr) throw Laborfehler("no city " + std::to_string(index));
    return *s;
}

// The slot index a founding or growth answered, and the city's line.
void antwort(Labor& l, int index) {
    l.drucken(std::to_string(index));
    if (index >= 0) l.drucken(stadt_zeile(stadt_in(l, index)));
}

void gruenden(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), groesse = a.zahl("the size 0..4");
    const std::optional<int> saat = a.wert("seed");
    a.fertig();
    auf_karte(x, y);
    if (groesse < 0 || groesse > 4) throw Laborfehler("sizes are 0 (village) .. 4 (large town)");
    if (saat) platform::zufall_start(static_cast<uint32_t>(*saat));
    l.welt.spiel().stadt_groesse_wahl = groesse;
    antwort(l, l.welt.staedte().stadt_gruenden(x, y));
}

void wachsen(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    auf_karte(x, y);
    if (l.feld(x, y).stadtnum() == 0) throw Laborfehler("no city owns the field");
    antwort(l, l.welt.staedte().stadt_gruenden(x, y));
}

void befund_drucken(Labor& l) {
    for (const auto& s : l.welt.staedte().staedte)
        if (s)
            for (const std::string& b : stadt_befund(*s)) l.drucken("befund " + b);
}

std::string klassenzeile(const Stadt& s) {
    const std::vector<int> n = haeuser_nach_klasse(s);
    std::string z = "haeuser";
    for (int k = 0; k < Stadt::klassen; ++k) z += " " + std::to_string(n[static_cast<size_t>(k)]);
    return z + " fueller " + std::to_string(n[Stadt::klassen]) + " baustellen " + std::to_string(n[Stadt::klassen + 1]);
}

// Months of the cities alone: four growth steps each (unless growth is off), then the month; per month
// each city's line and houses by class, and whatever the invariant check finds.
void stadtmonate(Labor& l, Argumente& a) {
    const int anzahl = a.zahl("the number of months");
    const bool wachstum = !a.schalter("ohne_wachstum");
    const bool leise = a.schalter("leise");
    a.fertig();
    Stadt_liste& liste = l.welt.staedte();
    for (int m = 1; m <= anzahl; ++m) {
        for (int w = 0; w < 4 && wachstum; ++w) liste.takt();
        liste.monatstakt();
        if (!leise || m == anzahl) {
            l.drucken("monat " + std::to_string(m));
            for (const auto& s : liste.staedte)
                if (s) {
                    l.drucken(stadt_zeile(*s));
                    l.drucken(klassenzeile(*s));
                }
        }
        befund_drucken(l);
    }
}

// A 27 x 27 grid of a city, one line per dy, one layer character (or 4-wide number) per dx.
template <typename Zelle>
void raster(Labor& l, Zelle&& zelle) {
    for (int dy = 0; dy < Stadt::seite; ++dy) {
        std::string reihe;
        for (int dx = 0; dx < Stadt::seite; ++dx) reihe += zelle(dx, dy);
        l.drucken(reihe);
    }
}

void stadt(Labor& l, Argumente& a) {
    Stadt& s = stadt_in(l, a.zahl("the city index"));
    const bool plan = a.schalter("plan"), einfluss = a.schalter("einfluss"), felder = a.schalter("felder");
    a.fertig();
    l.drucken(stadt_zeile(s));
    l.drucken(klassenzeile(s));
    if (plan) raster(l, [&](int dx, int dy) { return std::string(1, vorlagen_zeichen(s.plan(dx, dy))); });
    if (einfluss)
        raster(l, [&](int dx, int dy) {
            std::ostringstream z;
            z << std::setw(3) << s.einfluss_bei(dx, dy);
            return z.str();
        });
    // Houses as their type's layer character, streets '#', other ways '=', fields of no city ' '.
    if (felder)
        raster(l, [&](int dx, int dy) {
            const Feld* f = s.feld(dx, dy);
            if (f == nullptr) return std::string("~");
            if (f->wegart() != 0) return std::string(f->wegart() == Wegart::stadtstrasse ? "#" : "=");
            if (const int typ = Stadt::hausart(f)) return std::string(1, vorlagen_zeichen(typ));
            return std::string(f->stadtnum() == s.nummer ? "." : " ");
        });
}

void namen_laden(Labor& l, Argumente& a) {
    const int satz = a.zahl("the name set 1..5");
    a.fertig();
    if (satz < 1 || satz > 5) throw Laborfehler("name sets are 1..5");
    l.welt.daten_von_cd();
    l.welt.staedte().namen_laden(satz - 1);
}

constexpr Laborbefehl befehle[] = {
    {"gruenden", "X Y SIZE [seed N]", gruenden},
    {"wachsen", "X Y", wachsen},
    {"entfernen", "X Y",
     [](Labor& l, Argumente& a) { an_feld(l, a, [&](int x, int y) { l.welt.staedte().stadt_entfernen(x, y); }); }},
    {"alle_entfernen", "", [](Labor& l, Argumente& a) { a.fertig(); l.welt.staedte().alle_entfernen(); }},
    {"stadt_takt", "N",
     [](Labor& l, Argumente& a) {
         const int n = a.zahl("the number of steps");
         a.fertig();
         for (int i = 0; i < n; ++i) l.welt.staedte().takt();
         befund_drucken(l);
     }},
    {"stadtmonate", "N [ohne_wachstum] [leise]", stadtmonate},
    {"stadt", "INDEX [plan] [einfluss] [felder]", stadt},
    {"staedte", "",
     [](Labor& l, Argumente& a) {
         a.fertig();
         for (const std::string& z : stadt_zeilen(l.welt.staedte())) l.drucken(z);
     }},
    {"namen_laden", "SET", namen_laden},
    {"terminal_name", "X Y",
     [](Labor& l, Argumente& a) {
         const int x = a.zahl("x"), y = a.zahl("y");
         a.fertig();
         l.drucken("\"" + l.welt.staedte().terminal_name(x, y) + "\"");
     }},
};

}  // namespace

std::span<const Laborbefehl> staedtebefehle() { return befehle; }

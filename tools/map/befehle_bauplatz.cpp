// Building sites: every site check and preview as the map view and the platform tool call them, with
// the city the check recorded, the rotation the harbour check chose, the preview's price and the supply
// grid. The marks are read with `grid cursor`.
#include <string>

#include "buildings/gebaeudeklassen.h"
#include "kartenlabor.h"
#include "sites/bauregeln.h"
#include "sites/markierung.h"

namespace {

// The code chosen to build: its base type and its orientation, as the building purchase screen and the
// rotation keys leave them.
void waehlen(Spieldaten& s, int code) {
    if (code < 0 || code >= gebaude_typ_anzahl) throw Laborfehler("building codes are 0..43");
    s.bau_typ = ist_lkw_terminal(code) ? 0 : ist_bahnterminal(code) ? 6 : ist_hafen(code) ? 33 : code;
    s.bau_drehung = code - s.bau_typ;
}

// bauplatz_pruefen CODE X Y: the answer, the city recorded and the rotation in hand afterwards.
void bauplatz_pruefen(Labor& l, Argumente& a) {
    const int code = a.zahl("the building code");
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    Spieldaten& s = l.welt.spiel();
    waehlen(s, code);
    const Gebaude_typ& t = s.gebaeudetypen[static_cast<size_t>(code)];
    const int passt = bauregeln->bauplatz_pruefen(x, y, t.breite, t.hoehe);
    l.drucken(std::to_string(passt) + " stadt " + std::to_string(s.stadt_am_bauplatz) + " drehung " + std::to_string(s.bau_drehung));
}

void lkw_terminal_abstand(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { return bauregeln->lkw_terminal_abstand(x, y); });
}

void bahnterminal_pruefen(Labor& l, Argumente& a) {
    const int typ = a.zahl("the type");
    if (typ < 6 || typ > 9) throw Laborfehler("rail terminals are 6..9");
    using Pruefung = int (Bauregeln::*)(int, int) const;
    static constexpr Pruefung pruefungen[] = {&Bauregeln::bahnterminal_pruefen_6, &Bauregeln::bahnterminal_pruefen_7,
                                              &Bauregeln::bahnterminal_pruefen_8, &Bauregeln::bahnterminal_pruefen_9};
    an_feld(l, a, [typ](int x, int y) { return (bauregeln->*pruefungen[typ - 6])(x, y); });
}

// kundenpotential X Y CITY TYPE SELF, on the supply grid as it stands.
void kundenpotential(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), stadt = a.zahl("the city"), typ = a.zahl("the type"), selbst = a.zahl("self");
    a.fertig();
    l.drucken(std::to_string(bauregeln->kundenpotential(x, y, stadt, typ, selbst)));
}

// versorgung INDEX TYPE: the city's grid for the type, a line per dy (`-` not the city's), then its shops.
void versorgung(Labor& l, Argumente& a) {
    const int index = a.zahl("the city index"), typ = a.zahl("the type");
    a.fertig();
    Stadt* s = l.welt.staedte().stadt_nummer(index + 1);
    if (s == nullptr) throw Laborfehler("no city " + std::to_string(index));
    s->versorgung_aufbauen(typ);
    for (int dy = 0; dy < Stadt::seite; ++dy) {
        std::string reihe;
        for (int dx = 0; dx < Stadt::seite; ++dx) {
            const int v = l.welt.spiel().versorgung[static_cast<size_t>(dx)][static_cast<size_t>(dy)];
            reihe += v < 0 ? '-' : v > 9 ? '+' : static_cast<char>('0' + v);
        }
        l.drucken(reihe);
    }
    std::string laeden = "laeden";
    for (const int32_t n : s->ladenliste) laeden += " " + std::to_string(n);
    l.drucken(laeden);
}

// bahnsteig_anbauen X Y: the platform tool's click; prints the reason it showed.
void bahnsteig_anbauen(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { return bauregeln->bahnsteig_anbauen(x, y); });
}

// The marks (then read with `grid cursor`) and the price of the last preview.
void zeile(Labor&, Argumente& a) {
    const int x1 = a.zahl("x1"), x2 = a.zahl("x2"), y = a.zahl("y"), farbe = a.zahl("the colour");
    a.fertig();
    markierung->zeile(x1, x2, y, farbe);
}

void spalte(Labor&, Argumente& a) {
    const int y1 = a.zahl("y1"), y2 = a.zahl("y2"), x = a.zahl("x"), farbe = a.zahl("the colour");
    a.fertig();
    markierung->spalte(y1, y2, x, farbe);
}

template <void (Markierung::*op)(int, int, int, int, int)>
void flaeche(Labor&, Argumente& a) {
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2"), farbe = a.zahl("the colour");
    a.fertig();
    (markierung->*op)(x1, y1, x2, y2, farbe);
}

void einzugsbereich(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { markierung->einzugsbereich(x, y); });
}

void tunnel_vorschau(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { markierung->tunnel_vorschau(x, y); });
    l.drucken("kosten " + std::to_string(markierung->kosten));
}

// As the map view asks for it: the marks cleared first.
void bruecken_vorschau(Labor& l, Argumente& a) {
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    a.fertig();
    markierung->loeschen();
    markierung->bruecken_vorschau(x1, y1, x2, y2);
    l.drucken("kosten " + std::to_string(markierung->kosten));
}

constexpr Laborbefehl befehle[] = {
    {"bauplatz_pruefen", "CODE X Y", bauplatz_pruefen},
    {"lkw_terminal_abstand", "X Y", lkw_terminal_abstand},
    {"bahnterminal_pruefen", "TYPE X Y", bahnterminal_pruefen},
    {"kundenpotential", "X Y CITY TYPE SELF", kundenpotential},
    {"versorgung", "INDEX TYPE", versorgung},
    {"bahnsteig_anbauen", "X Y", bahnsteig_anbauen},
    {"zeile", "X1 X2 Y COLOUR", zeile},
    {"spalte", "Y1 Y2 X COLOUR", spalte},
    {"rechteck", "X1 Y1 X2 Y2 COLOUR", flaeche<&Markierung::rechteck>},
    {"quadrat", "X1 Y1 X2 Y2 COLOUR", flaeche<&Markierung::quadrat>},
    {"einzugsbereich", "X Y", einzugsbereich},
    {"tunnel_vorschau", "X Y", tunnel_vorschau},
    {"bruecken_vorschau", "X1 Y1 X2 Y2", bruecken_vorschau},
};

}  // namespace

std::span<const Laborbefehl> bauplatzbefehle() { return befehle; }

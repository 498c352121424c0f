// Way building: dragging a road or rail as the map tool does, the four layers, platform rows, bridges
// and tunnels with their demolition, way removal, and the joins and shapes of the site rules; a region
// of way fields as kind, piece, masks and flags.
#include "kartenlabor.h"
#include "land/kartenvorlage.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"

namespace {

Wegenetz& netz() {
    if (wegenetz == nullptr) throw Laborfehler("no way network");
    return *wegenetz;
}

Bauregeln& regeln() {
    if (bauregeln == nullptr) throw Laborfehler("no site rules");
    return *bauregeln;
}

int firma(Argumente& a) {
    const int f = a.zahl("the company");
    if (f < 0 || f > 3) throw Laborfehler("companies are 0..3");
    return f;
}

// The drag as the map tool ends it: the route search from the press field to the release field, then
// the builder from the press field. A search that finds nothing says so; the builder then lays nothing.
void ziehen(Labor& l, Argumente& a) {
    const std::string art = a.wort("strasse or schiene");
    if (art != "strasse" && art != "schiene") throw Laborfehler("drag a strasse or a schiene, not " + art);
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
    a.fertig();
    const bool schiene = art == "schiene";
    const int gefunden = schiene ? netz().schienenweg_suchen(x1, y1, x2, y2) : netz().strassenweg_suchen(x1, y1, x2, y2);
    if (gefunden == 0) l.drucken("keine route");
    if (schiene)
        netz().schiene_bauen(x1, y1, x2, y2);
    else
        netz().strasse_bauen(x1, y1, x2, y2);
}

// A point put in front of the route as it stands, for routes no search would leave.
void routenpunkt_einfuegen(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) {
        auf_karte(x, y);
        netz().routenpunkt_einfuegen(x, y);
    });
}

// The builder on the route as it stands, from the given start.
template <void (Wegenetz::*bauen)(int, int, int, int)>
void bauen_ab(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { (netz().*bauen)(x, y, x, y); });
}

template <void (Wegenetz::*legen)(int, int, int)>
void strasse_legen(Labor&, Argumente& a) {
    const int von = a.zahl("the first field"), bis = a.zahl("the last field"), quer = a.zahl("the row or column");
    a.fertig();
    (netz().*legen)(von, bis, quer);
}

template <void (Wegenetz::*legen)(int, int, int, int)>
void schiene_legen(Labor&, Argumente& a) {
    const int von = a.zahl("the first field"), bis = a.zahl("the last field"), quer = a.zahl("the row or column");
    const int f = firma(a);
    a.fertig();
    (netz().*legen)(von, bis, quer, f);
}

// An operation on a field for a company.
template <void (Wegenetz::*op)(int, int, int)>
void fuer_firma(Labor&, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), f = firma(a);
    a.fertig();
    (netz().*op)(x, y, f);
}

template <int (Wegenetz::*bauen)(int, int, int, int, int)>
void bruecke(Labor& l, Argumente& a) {
    const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2"), f = firma(a);
    a.fertig();
    l.drucken(std::to_string((netz().*bauen)(x1, y1, x2, y2, f)));
}

template <void (Wegenetz::*op)(int, int)>
void am_feld(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { (netz().*op)(x, y); });
}

template <int (Wegenetz::*form)(int, int) const>
void formfrage(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { return (netz().*form)(x, y); });
}

template <void (Bauregeln::*op)(int, int)>
void regel(Labor& l, Argumente& a) {
    an_feld(l, a, [](int x, int y) { (regeln().*op)(x, y); });
}

char hex(int wert) { return wert == 0 ? '.' : "0123456789abcdef"[wert & 15]; }

// Per field kind, piece, road mask, rail mask and flags (k junction, e dead end, + both); '.' for none.
void wege(Labor& l, Argumente& a) {
    ueber_bereich(l, a, [&](int x, int y) {
        const Feld& f = l.feld(x, y);
        const char flags = f.knoten() ? (f.ende() ? '+' : 'k') : f.ende() ? 'e' : '.';
        return std::string{' ', hex(f.wegart()), vorlagen_zeichen(f.wegteil()), hex(f.richtung()), hex(f.gleisr()), flags};
    });
}

constexpr Laborbefehl befehle[] = {
    {"ziehen", "strasse|schiene X1 Y1 X2 Y2", ziehen},
    {"routenpunkt_einfuegen", "X Y", routenpunkt_einfuegen},
    {"strasse_bauen", "X Y", bauen_ab<&Wegenetz::strasse_bauen>},
    {"schiene_bauen", "X Y", bauen_ab<&Wegenetz::schiene_bauen>},
    {"strasse_legen_x", "X_VON X_BIS Y", strasse_legen<&Wegenetz::strasse_legen_x>},
    {"strasse_legen_y", "Y_VON Y_BIS X", strasse_legen<&Wegenetz::strasse_legen_y>},
    {"schiene_legen_x", "X_VON X_BIS Y COMPANY", schiene_legen<&Wegenetz::schiene_legen_x>},
    {"schiene_legen_y", "Y_VON Y_BIS X COMPANY", schiene_legen<&Wegenetz::schiene_legen_y>},
    {"nach_bau", "X Y COMPANY", fuer_firma<&Wegenetz::nach_bau>},
    {"weg_entfernen", "X Y COMPANY", fuer_firma<&Wegenetz::weg_entfernen>},
    {"weg_entfernen_terminal", "X Y COMPANY", fuer_firma<&Wegenetz::weg_entfernen_terminal>},
    {"bruecke_bauen", "X1 Y1 X2 Y2 COMPANY", bruecke<&Wegenetz::bruecke_bauen>},
    {"bruecke_bauen_x", "X1 Y1 X2 Y2 COMPANY", bruecke<&Wegenetz::bruecke_bauen_x>},
    {"bruecke_bauen_y", "X1 Y1 X2 Y2 COMPANY", bruecke<&Wegenetz::bruecke_bauen_y>},
    {"tunnel_bauen", "X Y", am_feld<&Wegenetz::tunnel_bauen>},
    {"tunnel_abreissen", "X Y", am_feld<&Wegenetz::tunnel_abreissen>},
    {"bruecke_abreissen", "X Y", am_feld<&Wegenetz::bruecke_abreissen>},
    {"strassenform", "X Y", formfrage<&Wegenetz::strassenform>},
    {"schienenform", "X Y", formfrage<&Wegenetz::schienenform>},
    {"weg_anpassen", "X Y", regel<&Bauregeln::weg_anpassen>},
    {"strasse_anpassen", "X Y", regel<&Bauregeln::strasse_anpassen>},
    {"schiene_anpassen", "X Y", regel<&Bauregeln::schiene_anpassen>},
    {"strassenteil_setzen", "X Y", regel<&Bauregeln::strassenteil_setzen>},
    {"schienenteil_setzen", "X Y", regel<&Bauregeln::schienenteil_setzen>},
    {"wege", "X Y WIDTH HEIGHT", wege},
};

}  // namespace

std::span<const Laborbefehl> wegebaubefehle() { return befehle; }

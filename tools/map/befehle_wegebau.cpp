// Way building: dragging a road or rail as the map tool does, the four layers, platform rows, bridges
// and tunnels with their demolition, way removal, and the joins and shapes of the site rules; a region
// of way fields as kind, piece, masks and flags.
#include <array>
#include <memory>
#include <vector>

#include "kartenlabor.h"
#include "land/feld_namen.h"
#include "land/karte.h"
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

// What a refusal must leave alone: the map (but the searches' wave numbers), the junction table and the
// money, as `stand_merken` found them.
struct Stand {
    std::vector<Feld> felder;
    std::vector<std::unique_ptr<Knoten>> knoten;
    std::array<int64_t, 4> geld{};
};
Stand gemerkt;

void stand_merken(Labor& l, Argumente& a) {
    a.fertig();
    gemerkt.felder.assign(l.welt.spiel().felder.begin(), l.welt.spiel().felder.end());
    gemerkt.knoten.clear();
    for (const auto& k : netz().knoten) gemerkt.knoten.push_back(k ? std::make_unique<Knoten>(*k) : nullptr);
    std::copy(l.welt.spiel().geld.begin(), l.welt.spiel().geld.end(), gemerkt.geld.begin());
}

// Each field, junction record and account that differs: "X Y: NAME OLD>NEW ...", "knoten N", "geld
// COMPANY OLD>NEW"; "unveraendert" when nothing does.
void stand_vergleichen(Labor& l, Argumente& a) {
    a.fertig();
    if (gemerkt.felder.empty()) throw Laborfehler("stand_merken first");
    const size_t vorher = l.ausgabe.size();
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) {
            const Feld& alt = gemerkt.felder[feld_index(x, y)];
            const Feld& neu = l.feld(x, y);
            Feld alt_ohne = alt, neu_ohne = neu;
            alt_ohne.laenge_setzen(0);
            neu_ohne.laenge_setzen(0);
            if (alt_ohne.bytes == neu_ohne.bytes) continue;
            std::string zeile;
            const auto dazu = [&](const Feld_bitfeld& b) {
                if ((alt_ohne.*b.lesen)() != (neu_ohne.*b.lesen)())
                    zeile += " " + std::string(b.name) + " " + std::to_string((alt.*b.lesen)()) + ">" + std::to_string((neu.*b.lesen)());
            };
            for (const Feld_bitfeld& b : feld_grundbits()) dazu(b);
            dazu(*feld_bitfeld("wort8"));
            if (!zeile.empty()) l.drucken(std::to_string(x) + " " + std::to_string(y) + ":" + zeile);
        }
    for (int n = 1; n <= knoten_hoechstzahl; ++n) {
        const Knoten* alt = gemerkt.knoten[static_cast<size_t>(n)].get();
        const Knoten* neu = netz().knoten_bei(n);
        const bool gleich = alt == nullptr ? neu == nullptr
                                           : neu != nullptr && alt->ziel == neu->ziel && alt->laenge == neu->laenge &&
                                                 alt->belegt == neu->belegt && alt->rueckslot == neu->rueckslot;
        if (!gleich) l.drucken("knoten " + std::to_string(n));
    }
    for (size_t c = 0; c < gemerkt.geld.size(); ++c)
        if (gemerkt.geld[c] != l.welt.spiel().geld[c])
            l.drucken("geld " + std::to_string(c) + " " + std::to_string(gemerkt.geld[c]) + ">" + std::to_string(l.welt.spiel().geld[c]));
    if (l.ausgabe.size() == vorher) l.drucken("unveraendert");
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
    {"stand_merken", "", stand_merken},
    {"stand_vergleichen", "", stand_vergleichen},
};

}  // namespace

std::span<const Laborbefehl> wegebaubefehle() { return befehle; }

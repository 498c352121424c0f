// The shops as their screens and the statistics see them: advertising and price steps set as the shop
// screen's OK sets them, the demand query, the histories of a line and a company's revenue.
#include <array>

#include "buildings/verkauf.h"
#include "cities/stadt_liste.h"
#include "kartenlabor.h"
#include "state/statistik.h"

namespace {

Verkauf& laden_lesen(Labor& l, Argumente& a) {
    const int n = a.zahl("the building number");
    auto* v = dynamic_cast<Verkauf*>(l.welt.gebaeude().bei(n));
    if (v == nullptr) throw Laborfehler("no shop " + std::to_string(n));
    return *v;
}

void werbung(Labor& l, Argumente& a) {
    Verkauf& v = laden_lesen(l, a);
    const int stufe = a.zahl("the advertising level");
    a.fertig();
    if (stufe < 0 || stufe > 3) throw Laborfehler("advertising levels are 0..3");
    v.werbung_setzen(stufe);
}

void preisstufe(Labor& l, Argumente& a) {
    Verkauf& v = laden_lesen(l, a);
    const int produkt = a.zahl("the product"), stufe = a.zahl("the price step");
    a.fertig();
    if (stufe < -5 || stufe > 5) throw Laborfehler("price steps are -5..5");
    if (v.produkt_platz(produkt) < 0) throw Laborfehler("the shop has no line of product " + std::to_string(produkt));
    v.preis_setzen(produkt, stufe);
}

// As the shop screen asks: the grid of the shop's type and city first; prints the customers.
void bedarf(Labor& l, Argumente& a) {
    Verkauf& v = laden_lesen(l, a);
    a.fertig();
    if (Stadt* s = l.welt.staedte().stadt_nummer(l.feld(v.x, v.y).stadtnum())) s->versorgung_aufbauen(v.art().code);
    l.drucken("kunden " + std::to_string(v.bedarf_berechnen()));
}

// The three histories of a line, oldest month first, and the exact deliveries' whole units.
void verlauf(Labor& l, Argumente& a) {
    Verkauf& v = laden_lesen(l, a);
    const int produkt = a.zahl("the product");
    a.fertig();
    using Abfrage = int (Verkauf::*)(int, int);
    const std::array<std::pair<const char*, Abfrage>, 3> reihen{{{"geliefert", &Verkauf::geliefert_verlauf},
                                                                 {"gewinn", &Verkauf::gewinn_verlauf},
                                                                 {"bedarf", &Verkauf::bedarf_verlauf}}};
    for (const auto& [name, abfrage] : reihen) {
        std::string zeile = std::string("verlauf ") + name;
        for (int m = 0; m < Verkauf::monate; ++m) zeile += " " + std::to_string((v.*abfrage)(m, produkt));
        l.drucken(zeile);
    }
    l.drucken("lieferung vormonat " + std::to_string(v.geliefert(0, produkt)) + " monat " + std::to_string(v.geliefert(1, produkt)));
}

// "Gesamteinnahmen" of a company (its running value and this month's and year's element), then the
// revenue statistic of every shop kind that has some this year.
void einnahmen(Labor& l, Argumente& a) {
    const int firma = a.zahl("the company");
    a.fertig();
    if (firma < 0 || firma >= firmen_anzahl) throw Laborfehler("companies are 0..3");
    const auto f = static_cast<size_t>(firma);
    l.drucken("gesamteinnahmen " + std::to_string(statistik.umsatz_summe[f].dieses_jahr) + " monat " +
              std::to_string(statistik.umsatz_monat[f][laufend]) + " jahr " + std::to_string(statistik.umsatz_jahr[f][laufend]));
    for (int code : {21, 22, 23, 24, 25, 26, 40, 41}) {
        const Umsatzreihe& r = *umsatzreihe_fuer_laden(code);
        if (r.jahr[f][laufend] == 0) continue;
        l.drucken("einnahmen art " + std::to_string(code) + " monat " + std::to_string(r.monat[f][laufend]) + " jahr " +
                  std::to_string(r.jahr[f][laufend]));
    }
}

constexpr Laborbefehl befehle[] = {
    {"werbung", "NUMBER LEVEL", werbung},
    {"preisstufe", "NUMBER PRODUCT STEP", preisstufe},
    {"bedarf", "NUMBER", bedarf},
    {"verlauf", "NUMBER PRODUCT", verlauf},
    {"einnahmen", "COMPANY", einnahmen},
};

}  // namespace

std::span<const Laborbefehl> ladenbefehle() { return befehle; }

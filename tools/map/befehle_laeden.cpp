// The shops as their screens and the statistics see them: advertising and price steps set as the shop
// screen's OK sets them, the demand query, the histories of a line and a company's revenue; and the
// order in which the month start runs the buildings.
#include <array>
#include <memory>

#include "buildings/laden.h"
#include "cities/stadt_liste.h"
#include "frontend/popup_bilanz.h"
#include "kartenlabor.h"
#include "state/statistik.h"

namespace {

Laden& laden_lesen(Labor& l, Argumente& a) {
    const int n = a.zahl("the building number");
    auto* v = dynamic_cast<Laden*>(l.welt.gebaeude().bei(n));
    if (v == nullptr) throw Laborfehler("no shop " + std::to_string(n));
    return *v;
}

void werbung(Labor& l, Argumente& a) {
    Laden& v = laden_lesen(l, a);
    const int stufe = a.zahl("the advertising level");
    a.fertig();
    if (stufe < 0 || stufe > 3) throw Laborfehler("advertising levels are 0..3");
    v.werbung_setzen(stufe);
}

void preisstufe(Labor& l, Argumente& a) {
    Laden& v = laden_lesen(l, a);
    const int produkt = a.zahl("the product"), stufe = a.zahl("the price step");
    a.fertig();
    if (stufe < -5 || stufe > 5) throw Laborfehler("price steps are -5..5");
    if (v.produkt_platz(produkt) < 0) throw Laborfehler("the shop has no line of product " + std::to_string(produkt));
    v.preis_setzen(produkt, stufe);
}

// As the shop screen asks: the grid of the shop's type and city first; prints the customers.
void bedarf(Labor& l, Argumente& a) {
    Laden& v = laden_lesen(l, a);
    a.fertig();
    if (Stadt* s = l.welt.staedte().stadt_nummer(l.feld(v.x, v.y).stadtnum())) s->versorgung_aufbauen(v.art().code);
    l.drucken("kunden " + std::to_string(v.bedarf_berechnen()));
}

// The three histories of a line, oldest month first, and the exact deliveries' whole units.
void verlauf(Labor& l, Argumente& a) {
    Laden& v = laden_lesen(l, a);
    const int produkt = a.zahl("the product");
    a.fertig();
    using Abfrage = int (Laden::*)(int, int);
    const std::array<std::pair<const char*, Abfrage>, 3> reihen{{{"geliefert", &Laden::geliefert_verlauf},
                                                                 {"gewinn", &Laden::gewinn_verlauf},
                                                                 {"bedarf", &Laden::bedarf_verlauf}}};
    for (const auto& [name, abfrage] : reihen) {
        std::string zeile = std::string("verlauf ") + name;
        for (int m = 0; m < Laden::monate; ++m) zeile += " " + std::to_string((v.*abfrage)(m, produkt));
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

// Stands in the list for a building and hands every operation on to it, printing each month step as
// "takt NUMBER code CODE stadt CITY monat MONTH geld MONEY": the order in which the shops and producers
// are run, with the city of their origin field, the month and the player's money at that moment.
class Protokollbau : public Gebaude_basis {
public:
    Protokollbau(Labor& l, int nummer, std::unique_ptr<Gebaude_basis> innen)
        : Gebaude_basis(innen->x, innen->y), labor_(l), nummer_(nummer), innen_(std::move(innen)) {
        typ = innen_->typ;
        besitzer = innen_->besitzer;
    }
    std::unique_ptr<Gebaude_basis> herausgeben() { return std::move(innen_); }

    void takt() override {
        const Spieldaten& s = labor_.welt.spiel();
        labor_.drucken("takt " + std::to_string(nummer_) + " code " + std::to_string(typ) + " stadt " +
                       std::to_string(labor_.feld(x, y).stadtnum()) + " monat " + std::to_string(s.monat + 1) + " geld " +
                       std::to_string(s.geld[0]));
        innen_->takt();
    }
    void laden(BinaryReader& e) override { innen_->laden(e); }
    void speichern(BinaryWriter& a) const override { innen_->speichern(a); }
    int produkt_platz(int p) override { return innen_->produkt_platz(p); }
    int freier_platz() override { return innen_->freier_platz(); }
    int bedarf_berechnen() override { return innen_->bedarf_berechnen(); }
    int ware_abgeben(int p, int m, int t, int z) override { return innen_->ware_abgeben(p, m, t, z); }
    int ware_annehmen(int p, int m, int t) override { return innen_->ware_annehmen(p, m, t); }
    int nimmt_an(int p) override { return innen_->nimmt_an(p); }
    int ist_belegt(int fx, int fy) override { return innen_->ist_belegt(fx, fy); }
    void belegen(int fx, int fy) override { innen_->belegen(fx, fy); }
    void freigeben(int fx, int fy) override { innen_->freigeben(fx, fy); }
    void stadt_anmelden(int st, int f) override { innen_->stadt_anmelden(st, f); }
    void einzugsgebiet_aufbauen() override { innen_->einzugsgebiet_aufbauen(); }
    int anzahl() override { return innen_->anzahl(); }
    void verlaengern() override { innen_->verlaengern(); }
    const char* name() const override { return innen_->name(); }
    void name_setzen(const char* t) override { innen_->name_setzen(t); }
    void produkt_setzen(int p) override { innen_->produkt_setzen(p); }
    int produkt() override { return innen_->produkt(); }
    int bestand(int p, int32_t& z, int32_t& n) override { return innen_->bestand(p, z, n); }
    int verkauft(int p) override { return innen_->verkauft(p); }
    int gewinn(int p) override { return innen_->gewinn(p); }
    int gewinn_gesamt() override { return innen_->gewinn_gesamt(); }
    int monatsgewinn() override { return innen_->monatsgewinn(); }
    int geliefert_verlauf(int m, int p) override { return innen_->geliefert_verlauf(m, p); }
    int gewinn_verlauf(int m, int p) override { return innen_->gewinn_verlauf(m, p); }
    int foerdermenge(int i) override { return innen_->foerdermenge(i); }
    void foerdermenge_berechnen() override { innen_->foerdermenge_berechnen(); }
    int preis(int p) override { return innen_->preis(p); }
    int werbung() override { return innen_->werbung(); }
    void werbung_setzen(int w) override { innen_->werbung_setzen(w); }
    void preis_setzen(int p, int w) override { innen_->preis_setzen(p, w); }
    int bedarf_verlauf(int m, int p) override { return innen_->bedarf_verlauf(m, p); }
    int geliefert(int m, int p) override { return innen_->geliefert(m, p); }
    int abrisskosten(int fx, int fy) override { return innen_->abrisskosten(fx, fy); }
    void abriss_zuruecksetzen() override { innen_->abriss_zuruecksetzen(); }

private:
    Labor& labor_;
    int nummer_;
    std::unique_ptr<Gebaude_basis> innen_;
};

// `protokoll an` puts a stand-in in front of every building, `protokoll aus` takes them away again.
void protokoll(Labor& l, Argumente& a) {
    const std::string wie = a.wort("an or aus");
    a.fertig();
    if (wie != "an" && wie != "aus") throw Laborfehler("expected: protokoll an|aus");
    auto& liste = l.welt.gebaeude().gebaeude;
    for (size_t n = 1; n < liste.size(); ++n) {
        if (!liste[n]) continue;
        auto* vertreter = dynamic_cast<Protokollbau*>(liste[n].get());
        if (wie == "an" && vertreter == nullptr)
            liste[n] = std::make_unique<Protokollbau>(l, static_cast<int>(n), std::move(liste[n]));
        else if (wie == "aus" && vertreter != nullptr)
            liste[n] = vertreter->herausgeben();
    }
}

// The player's loan, on which each month start charges 1 % interest.
void kredit(Labor&, Argumente& a) {
    const int betrag = a.zahl("the loan");
    a.fertig();
    statistik.kredit = betrag;
}

// The balance sheet's loan buttons, a step each; a step the sheet refuses changes nothing.
template <bool (*schritt)(int32_t&, int64_t&)>
void kreditschritt(Labor& l, Argumente& a) {
    a.fertig();
    if (!schritt(statistik.kredit, l.welt.spiel().geld[0])) l.drucken("abgelehnt: kredit " + std::to_string(statistik.kredit));
}

constexpr Laborbefehl befehle[] = {
    {"protokoll", "an|aus", protokoll},
    {"kredit", "AMOUNT", kredit},
    {"kredit_aufnehmen", "", kreditschritt<&POPUP_BILANZ::kredit_aufnehmen>},
    {"kredit_zurueckzahlen", "", kreditschritt<&POPUP_BILANZ::kredit_zurueckzahlen>},
    {"werbung", "NUMBER LEVEL", werbung},
    {"preisstufe", "NUMBER PRODUCT STEP", preisstufe},
    {"bedarf", "NUMBER", bedarf},
    {"verlauf", "NUMBER PRODUCT", verlauf},
    {"einnahmen", "COMPANY", einnahmen},
};

}  // namespace

std::span<const Laborbefehl> ladenbefehle() { return befehle; }

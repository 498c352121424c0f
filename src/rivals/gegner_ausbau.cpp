// A rival's line upkeep: the product switch of an extension, and the modernisation that moves a whole
// line to the newest rail kind one field per slice before a new train is bought.
#include <algorithm>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "land/richtungen.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "rivals/gegner_aufrufe.h"
#include "sites/bauregeln.h"
#include "state/feldschlange.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int64_t modernisierung_ab_geld = 100'000;
constexpr int32_t modernisierung_ab_jahr = 1996;
constexpr int32_t wartezeit = 75;
constexpr int zustand_umbau = 280;
constexpr int zustand_neuer_zug = 290;
constexpr int gruppe_mine = 5;  // goods from a mine keep their product

const Produkt& produkt(int p) { return spieldaten->produkte[static_cast<size_t>(p)]; }

bool im_katalog(int p) { return p >= 0 && p < produkt_anzahl; }

// The same factory kind from the same raw-material kind, made of one input.
bool gleiche_kette(int i, int p) {
    const Produkt& a = produkt(i);
    const Produkt& b = produkt(p);
    if (a.verfuegbar != 1 || a.hersteller != b.hersteller) return false;
    if (a.eingaenge[0] == kein_produkt || a.eingaenge[1] != kein_produkt) return false;
    if (!im_katalog(b.eingaenge[0])) return false;
    const uint8_t gruppe = produkt(a.eingaenge[0]).hersteller;
    if (gruppe != produkt(b.eingaenge[0]).hersteller) return false;
    return gruppe != gruppe_mine || i == p;
}

// The product of the line's chain its shop sells with the largest positive margin; the earlier on a
// tie; -1 for none.
int bestes_produkt(const Gegner_linie& l) {
    if (!im_katalog(l.produkt)) return -1;
    int beste = -1;
    int64_t bester_gewinn = 0;
    for (int i = 0; i < produkt_anzahl; ++i) {
        if (!gleiche_kette(i, l.produkt) || produkt(i).laden_typ != l.ladencode) continue;
        const int64_t gewinn = static_cast<int64_t>(produkt(i).preis) - produkt(i).stueckkosten;
        if (gewinn > bester_gewinn) {
            bester_gewinn = gewinn;
            beste = i;
        }
    }
    return beste;
}

void auftraege_setzen(Fahrzeug& f, int halt, int p) {
    for (Ladeauftrag& a : f.ladeauftraege[static_cast<size_t>(halt)]) a.produkt = static_cast<uint8_t>(p);
}

// Removal price of the way lying on a field, by its kind.
int64_t abrisspreis(int wegart) {
    constexpr int64_t preise[7] = {0, 440, 440, 220, 290, 360, 420};
    return wegart >= 0 && wegart <= 6 ? preise[wegart] : 0;
}

int64_t schienenpreis(int generation) {
    constexpr int64_t preise[3] = {290, 360, 420};
    return preise[std::clamp(generation, 3, 5) - 3];
}

bool markiert(int x, int y) { return spieldaten->wegmasken[static_cast<size_t>(x * 256 + y)] != 0; }
void markieren(int x, int y) { spieldaten->wegmasken[static_cast<size_t>(x * 256 + y)] = 1; }

// The slope of a tunnel mouth entered in that direction, and the bridge-end pieces met that way.
int muendungshang(int r) { return r == NORDEN ? 1 : r == SUEDEN ? 3 : r == OSTEN ? 2 : 4; }
bool brueckenende_in(int r, int teil) {
    switch (r) {
        case NORDEN: return teil == 1 || teil == 3;
        case SUEDEN: return teil == 2 || teil == 4;
        case OSTEN: return teil == 5 || teil == 7;
        default: return teil == 6 || teil == 8;
    }
}

// A deck re-marked as a bridge of the new kind, its piece kept; a forest mark goes first.
void deck_umzeichnen(Feld& f, int art) {
    const int teil = f.bridgeteil();
    f.wald_setzen(0);
    f.wort8_setzen(teil + 16 * art);
    f.gebaude_setzen(0);
    f.bridge_setzen(1);
}

// Rail of the new kind; a level crossing becomes plain rail and the cut road ends at it.
void schiene_umbauen(int x, int y, Feld& f, int art) {
    f.wegart_setzen(art);
    const int teil = f.wegteil();
    if (teil != 16 && teil != 17) return;
    const bool entlang_x = teil == 16;
    f.wegteil_setzen(entlang_x ? 2 : 1);
    f.richtung_setzen(0);
    if (bauregeln == nullptr) return;
    if (entlang_x) {
        bauregeln->weg_anpassen(x, y - 1);
        bauregeln->weg_anpassen(x, y + 1);
    } else {
        bauregeln->weg_anpassen(x - 1, y);
        bauregeln->weg_anpassen(x + 1, y);
    }
}

}  // namespace

void Gegner::naechste_linie() {
    linie = linie != nullptr ? linie->naechste : nullptr;
    if (linie == nullptr) zug_abgeben();
}

void Gegner::linie_erweitern() {
    if (linie == nullptr) return zug_abgeben();
    Gegner_linie& l = *linie;
    if (l.zug == nullptr) return naechste_linie();
    // The shop's customers as they are now; a shop outside every city, or in a city gone, keeps its figure.
    const Feld* laden = karte_feld(l.laden_x, l.laden_y);
    const int c = laden != nullptr ? laden->stadtnum() : 0;
    Stadt* s = stadt_liste != nullptr ? stadt_liste->stadt_nummer(c) : nullptr;
    if (s != nullptr && bauregeln != nullptr) {
        s->versorgung_aufbauen(l.ladencode);
        const int kunden = bauregeln->kundenpotential(l.laden_x, l.laden_y, c, l.ladencode, 0);
        l.wert = static_cast<int16_t>(std::min(kunden, 32'767));
    }
    Fahrzeug& zug = *l.zug;
    const int beste = bestes_produkt(l);
    if (beste == l.produkt) {
        zug.ladeplan_neu = 1;
        return naechste_linie();
    }
    if (beste < 0) {
        if (zug.ladeplan_neu != 1) return naechste_linie();
        zug.ladeplan_neu = 0;
        return zug_abgeben();
    }
    l.produkt = static_cast<uint8_t>(beste);
    const Feld* fabrik = karte_feld(l.fabrik_x, l.fabrik_y);
    if (Gebaude_basis* g = fabrik != nullptr && gebaude_liste != nullptr ? gebaude_liste->bei(fabrik->geb_num()) : nullptr)
        g->produkt_setzen(beste);
    auftraege_setzen(zug, 0, produkt(beste).eingaenge[0]);
    auftraege_setzen(zug, 1, beste);
    zug.ladeplan_neu = 1;
    zug_abgeben();
}

void Gegner::modernisieren() {
    const Spieldaten& d = *spieldaten;
    generation = generation_fuer(d.jahr, d.monat);
    if (linie == nullptr) {
        zug_abgeben();
        stadt = -1;
        return;
    }
    Fahrzeug* zug = linie->zug;
    if (zug == nullptr) return naechste_linie();
    const bool faellig = zug->wegart != generation + 1 && d.geld[static_cast<size_t>(spieler)] > modernisierung_ab_geld &&
                         d.jahr >= modernisierung_ab_jahr;
    if (faellig) {
        netz_erfassen(zug->feld_x, zug->feld_y, zug->wegart);
        fahrzeug_liste.loeschen(*zug);  // lets go of the line's reference too
        linie->zug = nullptr;
        zustand = zustand_umbau;
        wartezaehler = wartezeit;
        return;
    }
    if (lok_erneuern()) return;
    naechste_linie();
    if (linie == nullptr) stadt = -1;
}

void Gegner::netz_erfassen(int x, int y, int wegart) {
    paare.leeren();
    std::fill(spieldaten->wegmasken.begin(), spieldaten->wegmasken.end(), uint8_t{0});
    if (!auf_der_karte(x, y) || wegenetz == nullptr) return;
    Feldschlange schlange;
    const auto sammeln = [this](int u, int v) {
        markieren(u, v);
        paare.vorne_einfuegen(u, v);
    };
    schlange.anhaengen(x, y);
    sammeln(x, y);
    uint8_t fx = 0, fy = 0;
    while (schlange.entnehmen(fx, fy)) {
        const int m = wegenetz->wegmaske(fx, fy, wegart);
        for (int r : {NORDEN, SUEDEN, OSTEN, WESTEN}) {
            if ((m & r) == 0) continue;
            const int dx = schritt_x(r), dy = schritt_y(r);
            int nx = fx + dx, ny = fy + dy;
            const Feld* n = karte_feld(nx, ny);
            if (n == nullptr || markiert(nx, ny)) continue;
            if (n->tportal() && n->teile_diff() == muendungshang(r)) {
                // Through the hill: both mouths carry the way, the fields between only the tunnel.
                while (n != nullptr && n->tunnel() && !markiert(nx, ny)) {
                    if (n->tportal()) sammeln(nx, ny);
                    markieren(nx, ny);
                    nx += dx;
                    ny += dy;
                    n = karte_feld(nx, ny);
                }
                if (n != nullptr) schlange.anhaengen(nx, ny);
            } else if (n->brueckenende() && n->bridge() && brueckenende_in(r, n->bridgeteil())) {
                while (n != nullptr && n->bridge() && !markiert(nx, ny)) {
                    sammeln(nx, ny);
                    nx += dx;
                    ny += dy;
                    n = karte_feld(nx, ny);
                }
                if (n != nullptr) schlange.anhaengen(nx, ny);
            } else {
                schlange.anhaengen(nx, ny);
                sammeln(nx, ny);
            }
        }
    }
}

void Gegner::verbinden() {
    int32_t x = 0, y = 0;
    if (paare.entnehmen(x, y) == 0) {
        zustand = zustand_neuer_zug;
        return;
    }
    const int art = generation + 1;
    if (Feld* f = karte_feld(x, y)) {
        const int64_t abriss = abrisspreis(f->wegart());
        const bool eigen = f->wegart() != Wegart::keine && f->spieler() == spieler;
        if (!f->bridge()) {
            if (eigen) schiene_umbauen(x, y, *f, art);
        } else {
            int32_t nx = 0, ny = 0;
            const Feld* n = paare.erstes(nx, ny) == 1 ? karte_feld(nx, ny) : nullptr;
            const bool deck_folgt = n != nullptr && n->bridge();
            if (eigen && f->bridgeteil() > 8 && !deck_folgt) {
                schiene_umbauen(x, y, *f, art);
            } else {
                if (eigen && f->bridgeteil() <= 8) f->wegart_setzen(art);
                deck_umzeichnen(*f, art);
            }
        }
        f->feldchange_setzen(1);
        ausgabe_buchen(spieler, abriss, Bilanzzeile::abriss);
        firmenwert_buchen(spieler, -abriss);
        ausgabe_buchen(spieler, schienenpreis(generation), Bilanzzeile::wege);
        firmenwert_buchen(spieler, schienenpreis(generation));
        if (spieldaten->feld_sichtbar(x, y) == 1) {
            spieldaten->landschaft_neu = 1;
            aufrufe->ansicht_aktualisieren();
        }
    }
    if (paare.ist_leer()) zustand = zustand_neuer_zug;
}

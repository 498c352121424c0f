#include "erreichbar.h"

#include <limits>

#include "buildings/gebaude_basis.h"
#include "buildings/gebaude_liste.h"
#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "frontend/popup_bilanz.h"
#include "sites/bauregeln.h"
#include "state/katalog.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

constexpr int64_t kredit_hoechstens = POPUP_BILANZ::kredit_hoechstens;
constexpr int lkw_terminal = 0, erstes_lkw_modell = 0;

// The producer group of a raw-material producer's code; -1 for any other building.
int rohstoffgruppe(int code) {
    switch (code) {
        case 10: return 5;  // gold mine
        case 11: return 6;  // sawmill
        case 12: return 8;  // chemical works
        case 13: return 7;  // steel works
        default: return -1;
    }
}

bool vor_dem_ende(int jahr) { return jahr < levelparameter.endjahr; }

bool eingang_da(const Spieldaten& d, const Gebaude_liste& liste, int produkt) {
    const int gruppe = d.produkte[static_cast<size_t>(produkt)].hersteller;
    for (const auto& g : liste.gebaeude)
        if (g && rohstoffgruppe(g->typ) == gruppe) return true;
    for (const katalog::Zielindustrie& z : katalog::zielindustrien)
        if (produkt >= z.erstes_produkt && produkt <= z.letztes_produkt) return vor_dem_ende(d.gebaeudetypen[z.fabrik].jahr);
    return false;
}

bool herstellbar(const Spieldaten& d, const Gebaude_liste& liste, const katalog::Zielindustrie& z) {
    for (int p = z.erstes_produkt; p <= z.letztes_produkt; ++p) {
        const Produkt& produkt = d.produkte[static_cast<size_t>(p)];
        if (!vor_dem_ende(produkt.jahr)) continue;
        bool alle = true;
        for (uint8_t e : produkt.eingaenge)
            if (e != kein_produkt && !eingang_da(d, liste, e)) alle = false;
        if (alle) return true;
    }
    return false;
}

// Some city has a site for the shop by the map view's own check; the player's money is set aside for
// it, as the price is held against the money on its own.
bool ladenplatz_da(Spieldaten& d, const Stadt_liste& staedte, int laden) {
    if (bauregeln == nullptr) return false;
    const int32_t bau_typ = d.bau_typ, bau_drehung = d.bau_drehung;
    const int64_t geld = d.geld[0];
    d.bau_typ = laden;
    d.bau_drehung = 0;
    d.geld[0] = std::numeric_limits<int32_t>::max();
    const Gebaude_typ& t = d.gebaeudetypen[static_cast<size_t>(laden)];
    bool da = false;
    for (const auto& stadt : staedte.staedte) {
        if (!stadt) continue;
        for (int dx = 0; dx < Stadt::seite && !da; ++dx)
            for (int dy = 0; dy < Stadt::seite && !da; ++dy) {
                const int x = stadt->ursprung_x + dx, y = stadt->ursprung_y + dy;
                da = auf_der_karte(x, y) && bauregeln->bauplatz_pruefen(x, y, t.breite, t.hoehe) == 1;
            }
        if (da) break;
    }
    d.bau_typ = bau_typ;
    d.bau_drehung = bau_drehung;
    d.geld[0] = geld;
    return da;
}

}  // namespace

void ziele_erreichbar(const Levelbeschreibung& b, Spieldaten& d, const Gebaude_liste& liste, const Stadt_liste& staedte) {
    const auto preis = [&d](int code) { return static_cast<int64_t>(d.gebaeudetypen[static_cast<size_t>(code)].preis); };
    int64_t kosten = 0;
    for (size_t i = 0; i < b.ziele.size(); ++i) {
        if (b.ziele[i].anzahl <= 0) continue;
        const katalog::Zielindustrie& z = katalog::zielindustrien[i];
        const std::string art = zielnamen[i];
        const int zeile = b.ziele[i].zeile;
        if (const int jahr = d.gebaeudetypen[static_cast<size_t>(z.fabrik)].jahr; !vor_dem_ende(jahr))
            throw Baufehler(zeile, "the " + art + " factory comes in " + std::to_string(jahr) + ", not before the end year");
        if (!vor_dem_ende(d.gebaeudetypen[static_cast<size_t>(z.laden)].jahr))
            throw Baufehler(zeile, "no shop sells the " + art + " goods before the end year");
        if (!ladenplatz_da(d, staedte, z.laden)) throw Baufehler(zeile, "no city has a site for the " + art + " shop");
        if (!herstellbar(d, liste, z))
            throw Baufehler(zeile, "no " + art + " good has every input on the map before the end year");
        kosten += preis(z.fabrik) * b.ziele[i].anzahl + preis(z.laden) + d.fahrzeugtypen[erstes_lkw_modell].preis;
    }
    if (kosten == 0) return;
    // Two stations and a road between them; the way's price is left to the money's margin.
    kosten += 2 * preis(lkw_terminal);
    const int64_t mittel = d.geld[0] + kredit_hoechstens - statistik.kredit;
    if (kosten > mittel)
        throw Baufehler(0, "the targets' factories, shops, stations and trucks cost " + std::to_string(kosten) +
                               ", the start money and the loan still open give " + std::to_string(mittel));
}

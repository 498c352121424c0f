#include "erreichbar.h"

#include <limits>
#include <vector>

#include "buildings/gebaeude_basis.h"
#include "buildings/gebaeude_liste.h"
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

constexpr int reichweite = 20;  // fields around a producer in which its factory must find a site

bool vor_dem_ende(int jahr) { return jahr < levelparameter.endjahr; }

// Whether the building has the product on offer: its own product or a stock entry it answers for.
bool bietet(Gebaude_basis& g, int produkt) {
    int32_t zaehler = -1, nenner = -1;
    g.bestand(produkt, zaehler, nenner);
    return zaehler != -1 || g.produkt() == produkt;
}

// The raw-material producers on the map that have the product on offer.
std::vector<const Gebaude_basis*> erzeuger(const Gebaude_liste& liste, int produkt) {
    std::vector<const Gebaude_basis*> alle;
    for (const auto& g : liste.gebaeude)
        if (g && rohstoffgruppe(g->typ) >= 0 && bietet(*g, produkt)) alle.push_back(g.get());
    return alle;
}

// A factory type the level offers before the end year makes the product.
bool aus_fabrik(const Spieldaten& d, int produkt) {
    for (const katalog::Zielindustrie& z : katalog::zielindustrien)
        if (produkt >= z.erstes_produkt && produkt <= z.letztes_produkt) return vor_dem_ende(d.gebaeudetypen[z.fabrik].jahr);
    return false;
}

struct Bereich {
    int x, y, breite, hoehe;
};

// Some field of the areas passes the map view's site check for the code; the player's money is set
// aside for it, as the price is held against the money on its own.
bool bauplatz_in(Spieldaten& d, int code, const std::vector<Bereich>& bereiche) {
    if (bauregeln == nullptr) return false;
    const int32_t bau_typ = d.bau_typ, bau_drehung = d.bau_drehung;
    const int64_t geld = d.geld[0];
    d.bau_typ = code;
    d.bau_drehung = 0;
    d.geld[0] = std::numeric_limits<int32_t>::max();
    const Gebaude_typ& t = d.gebaeudetypen[static_cast<size_t>(code)];
    bool da = false;
    for (const Bereich& b : bereiche)
        for (int x = b.x; x < b.x + b.breite && !da; ++x)
            for (int y = b.y; y < b.y + b.hoehe && !da; ++y)
                da = auf_der_karte(x, y) && bauregeln->bauplatz_pruefen(x, y, t.breite, t.hoehe) == 1;
    d.bau_typ = bau_typ;
    d.bau_drehung = bau_drehung;
    d.geld[0] = geld;
    return da;
}

std::vector<Bereich> stadtgebiete(const Stadt_liste& staedte) {
    std::vector<Bereich> gebiete;
    for (const auto& stadt : staedte.staedte)
        if (stadt) gebiete.push_back({stadt->ursprung_x, stadt->ursprung_y, Stadt::seite, Stadt::seite});
    return gebiete;
}

enum class Herstellung { kein_eingang, kein_fabrikplatz, moeglich };

// One of the kind's goods on offer before the end year has every input from a producer on the map
// that offers it or from a factory the level offers, and a site for the kind's factory lies within
// reach of a producer of its raw inputs.
Herstellung herstellbar(Spieldaten& d, const Gebaude_liste& liste, const katalog::Zielindustrie& z) {
    Herstellung beste = Herstellung::kein_eingang;
    for (int p = z.erstes_produkt; p <= z.letztes_produkt; ++p) {
        const Produkt& produkt = d.produkte[static_cast<size_t>(p)];
        if (!vor_dem_ende(produkt.jahr)) continue;
        bool alle = true;
        std::vector<Bereich> umkreise;
        for (uint8_t e : produkt.eingaenge) {
            if (e == kein_produkt) continue;
            const std::vector<const Gebaude_basis*> quellen = erzeuger(liste, e);
            for (const Gebaude_basis* q : quellen)
                umkreise.push_back({q->x - reichweite, q->y - reichweite, 2 * reichweite + 1, 2 * reichweite + 1});
            if (quellen.empty() && !aus_fabrik(d, e)) alle = false;
        }
        if (!alle) continue;
        if (umkreise.empty() || bauplatz_in(d, z.fabrik, umkreise)) return Herstellung::moeglich;
        beste = Herstellung::kein_fabrikplatz;
    }
    return beste;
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
        if (!bauplatz_in(d, z.laden, stadtgebiete(staedte))) throw Baufehler(zeile, "no city has a site for the " + art + " shop");
        switch (herstellbar(d, liste, z)) {
            case Herstellung::kein_eingang:
                throw Baufehler(zeile, "no " + art + " good has every input on the map before the end year");
            case Herstellung::kein_fabrikplatz:
                throw Baufehler(zeile, "no site for the " + art + " factory within " + std::to_string(reichweite) +
                                           " fields of a producer of its input");
            case Herstellung::moeglich: break;
        }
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

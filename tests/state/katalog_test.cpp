/*
 * Tests the built-in catalogues of products, building types, vehicle types and events, and the
 * rules that act on them in the game state. The rules covered are availability by year and month,
 * refilling after a loaded level, level parameters that move years or remove industries, and the
 * house class weights. A single Kataloge instance, built once, serves the read-only checks.
 * KatalogRegel builds a fresh Spieldaten with its Vorgabedaten for each test that changes state.
 */
#include "state/katalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

// Fills the four catalogues through the same functions the tests then check.
struct Kataloge {
    std::array<Produkt, produkt_anzahl> produkte;
    std::array<Gebaude_typ, gebaude_typ_anzahl> gebaeude;
    std::array<Fahrzeug_typ, fahrzeug_typ_anzahl> fahrzeuge;
    std::array<Ereignis, ereignis_anzahl> ereignisse;
    Kataloge() {
        katalog::produkte_anlegen(produkte);
        katalog::gebaeudetypen_anlegen(gebaeude);
        katalog::fahrzeugtypen_anlegen(fahrzeuge);
        katalog::ereignisse_anlegen(ereignisse);
    }
};

// The catalogue is a function-local static, built on first use and shared by every test that reads
// it.
const Kataloge& k() {
    static const Kataloge kataloge;
    return kataloge;
}

// A product or type becomes available two months into its year for product 11 and six months in
// for building 25 and vehicle 9. At jahr_nie it never appears, even in 2060.
TEST(Katalog, AvailabilityAtMonthBoundaries) {
    const Produkt& plastikautos = k().produkte[11];
    ASSERT_EQ(plastikautos.jahr, 1962);
    EXPECT_FALSE(katalog::produkt_erschienen(plastikautos, 1961, 11));
    EXPECT_FALSE(katalog::produkt_erschienen(plastikautos, 1962, 0));
    EXPECT_FALSE(katalog::produkt_erschienen(plastikautos, 1962, 1));
    EXPECT_TRUE(katalog::produkt_erschienen(plastikautos, 1962, 2));
    EXPECT_TRUE(katalog::produkt_erschienen(plastikautos, 1963, 0));

    const Gebaude_typ& elektrohandel = k().gebaeude[25];
    ASSERT_EQ(elektrohandel.jahr, 1970);
    EXPECT_FALSE(katalog::gebaude_typ_im_angebot(elektrohandel, 1970, 5));
    EXPECT_TRUE(katalog::gebaude_typ_im_angebot(elektrohandel, 1970, 6));
    EXPECT_TRUE(katalog::gebaude_typ_im_angebot(elektrohandel, 1971, 0));

    const Fahrzeug_typ& hybrid = k().fahrzeuge[9];
    ASSERT_EQ(hybrid.jahr, 1998);
    EXPECT_FALSE(katalog::fahrzeug_typ_im_angebot(hybrid, 1998, 5));
    EXPECT_TRUE(katalog::fahrzeug_typ_im_angebot(hybrid, 1998, 6));

    Gebaude_typ nie = elektrohandel;
    nie.jahr = jahr_nie;
    EXPECT_FALSE(katalog::gebaude_typ_im_angebot(nie, 2060, 11));
}

// Filling again overwrites the changed prices, availability, years and event counters with the
// catalogue values, and event 30 becomes empty again.
TEST(Katalog, RefillUndoesChangedPricesAndAvailability) {
    Kataloge geaendert;
    geaendert.produkte[8].preis = 1;
    geaendert.produkte[44].verfuegbar = 0;
    geaendert.produkte[43].verfuegbar = 1;
    geaendert.gebaeude[37].jahr = jahr_nie;
    geaendert.ereignisse[9].rest = 3;
    geaendert.ereignisse[9].anzahl = 2;
    geaendert.ereignisse[30].start_jahr = 1999;
    katalog::produkte_anlegen(geaendert.produkte);
    katalog::gebaeudetypen_anlegen(geaendert.gebaeude);
    katalog::ereignisse_anlegen(geaendert.ereignisse);
    EXPECT_EQ(geaendert.produkte[8].preis, 3032);
    EXPECT_EQ(geaendert.produkte[44].verfuegbar, 1);
    EXPECT_EQ(geaendert.produkte[43].verfuegbar, 0);
    EXPECT_EQ(geaendert.gebaeude[37].jahr, 1959);
    EXPECT_EQ(geaendert.ereignisse[9].rest, 0);
    EXPECT_EQ(geaendert.ereignisse[9].anzahl, 0);
    EXPECT_TRUE(geaendert.ereignisse[30].leer());
}

TEST(Katalog, EventsRunAtTheirFactorAndRestoreTheCataloguePrice) {
    const auto& ereignisse = k().ereignisse;
    // Events 0..26 are the filled ones.
    for (int i = 0; i < 27; ++i) {
        SCOPED_TRACE(testing::Message() << "event " << i);
        const Ereignis& e = ereignisse[i];
        EXPECT_GE(e.start_jahr, 1960);
        EXPECT_GT(e.dauer, 0);
        EXPECT_NE(e.produkte[0], kein_produkt);
        // The factors that round each running price from its restored price must overlap.
        double faktor_min = 0.0, faktor_max = 10.0;
        bool leer_gesehen = false;
        for (size_t n = 0; n < ereignis_produkte; ++n) {
            const uint8_t p = e.produkte[n];
            if (p == kein_produkt) {
                leer_gesehen = true;
                EXPECT_EQ(e.preise[n], 0);
                EXPECT_EQ(e.normalpreise[n], 0);
                continue;
            }
            EXPECT_FALSE(leer_gesehen) << "entries are filled from the first";
            ASSERT_LT(p, produkt_anzahl);
            // For event 26, product 25's restored price is 11250 instead of the catalogue price.
            const int32_t katalogpreis = (i == 26 && p == 25) ? 11250 : k().produkte[p].preis;
            EXPECT_EQ(e.normalpreise[n], katalogpreis) << "product " << int(p);
            const double eigener_faktor = static_cast<double>(e.preise[n]) / e.normalpreise[n];
            EXPECT_GE(eigener_faktor, 0.5);
            EXPECT_LE(eigener_faktor, 2.0);
            faktor_min = std::max(faktor_min, (e.preise[n] - 0.5) / e.normalpreise[n]);
            faktor_max = std::min(faktor_max, (e.preise[n] + 0.5) / e.normalpreise[n]);
        }
        // Events 6 and 21 give their two products different factors; every other event has one.
        if (i != 6 && i != 21) {
            EXPECT_LE(faktor_min, faktor_max) << "no single factor rounds to every running price";
        }
    }
    EXPECT_EQ(ereignisse[0].produkte, (std::array<uint8_t, 9>{8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // Events from 27 up are empty, with no products and all counters at zero.
    for (int i = 27; i < ereignis_anzahl; ++i) {
        const Ereignis& e = ereignisse[i];
        EXPECT_TRUE(e.leer());
        for (size_t n = 0; n < ereignis_produkte; ++n) EXPECT_EQ(e.produkte[n], kein_produkt);
        EXPECT_EQ(e.dauer + e.rest + e.anzahl, 0);
    }
}

// Products 0..7 are raw materials with no inputs, price or shop. Product 38 has no shop and
// supplies 500000 inhabitants per unit. Every other product sells above its unit cost in one of
// the eight shop types, and every manufacturer group sells in a single shop type.
TEST(Katalog, ProductsFormTheProductionChain) {
    const auto& produkte = k().produkte;
    const std::set<int> laeden{21, 22, 23, 24, 25, 26, 40, 41};
    std::map<int, std::set<int>> laden_je_gruppe;
    for (int i = 0; i < produkt_anzahl; ++i) {
        SCOPED_TRACE(testing::Message() << "product " << i);
        const Produkt& p = produkte[i];
        // Products of 1959 are available from the start, and every later product is not.
        EXPECT_EQ(p.verfuegbar, p.jahr == 1959 ? 1 : 0);
        EXPECT_GT(std::strlen(p.name), 0u);
        bool leer_gesehen = false;
        for (int s = 0; s < 3; ++s) {
            if (p.eingaenge[s] == kein_produkt) {
                leer_gesehen = true;
                EXPECT_EQ(p.eingangsmengen[s], 0);
                continue;
            }
            EXPECT_FALSE(leer_gesehen);
            EXPECT_GT(p.eingangsmengen[s], 0);
            // Inputs are raw materials or the one intermediate part.
            EXPECT_TRUE(p.eingaenge[s] < 8 || p.eingaenge[s] == 38 || p.eingaenge[s] == 53 || p.eingaenge[s] == 54);
        }
        if (i < 8) {
            EXPECT_EQ(p.eingaenge[0], kein_produkt);
            EXPECT_EQ(p.preis, 0);
            EXPECT_EQ(p.stueckkosten, 0);
            EXPECT_EQ(p.laden_typ, 0);
        } else if (i != 38) {
            EXPECT_TRUE(laeden.count(p.laden_typ));
            EXPECT_GT(p.preis, p.stueckkosten);
            laden_je_gruppe[p.hersteller].insert(p.laden_typ);
        }
        // When a second discount year is set, it follows the first.
        if (p.abschlag_jahr[1] != 0) {
            EXPECT_LT(p.abschlag_jahr[0], p.abschlag_jahr[1]);
        }
    }
    EXPECT_EQ(produkte[38].laden_typ, 0);
    EXPECT_EQ(produkte[38].einwohner_je_einheit, 500000);
    for (const auto& [gruppe, laeden_der_gruppe] : laden_je_gruppe) EXPECT_EQ(laeden_der_gruppe.size(), 1u) << gruppe;
}

TEST(Katalog, BuildingOrientationsDifferOnlyInPictureAndFootprint) {
    const auto& g = k().gebaeude;
    // Two codes count as orientations of one building when everything matches except the picture
    // suffix.
    auto gleich_bis_auf_suffix = [&](int a, int b) {
        return std::strcmp(g[a].name, g[b].name) == 0 && g[a].preis == g[b].preis && g[a].farbig == g[b].farbig &&
               g[a].einzugsbereich == g[b].einzugsbereich && g[a].jahr == g[b].jahr &&
               std::strcmp(g[a].bild_suffix, g[b].bild_suffix) != 0;
    };
    // Groups 0..3, 6..9 and 33..36 hold four orientations each.
    for (int gruppe : {0, 6, 33})
        for (int d = 1; d < 4; ++d) EXPECT_TRUE(gleich_bis_auf_suffix(gruppe, gruppe + d)) << gruppe + d;
    for (int d = 1; d < 4; ++d) {
        EXPECT_EQ(g[d].breite, g[0].breite);
        EXPECT_EQ(g[d].hoehe, g[0].hoehe);
        EXPECT_EQ(g[33 + d].breite, g[33].breite);
        EXPECT_EQ(g[33 + d].hoehe, g[33].hoehe);
    }
    // The orientations of group 6 differ in their footprint, 4 by 2 versus 2 by 4, while groups 0
    // and 33 keep theirs.
    EXPECT_EQ(g[6].breite, 4);
    EXPECT_EQ(g[7].breite, 2);
    EXPECT_EQ(g[8].hoehe, 2);
    EXPECT_EQ(g[9].hoehe, 4);
    // Codes 10..13 cost nothing and are there from 1959.
    for (int code = 10; code <= 13; ++code) {
        EXPECT_EQ(g[code].preis, 0);
        EXPECT_EQ(g[code].jahr, 1959);
    }
    for (const auto& t : g) EXPECT_TRUE(t.jahr == 1959 || t.jahr == 1970 || t.jahr == 1979);
}

TEST(Katalog, TruckBodiesShareTheirModel) {
    const auto& f = k().fahrzeuge;
    // Truck models start at 0, 3 and 6, and each has two further bodies that share every listed
    // field.
    for (int modell = 0; modell < 9; modell += 3)
        for (int aufbau = 1; aufbau < 3; ++aufbau) {
            const Fahrzeug_typ& a = f[modell];
            const Fahrzeug_typ& b = f[modell + aufbau];
            EXPECT_STREQ(a.name, b.name);
            EXPECT_STREQ(a.art, b.art);
            EXPECT_EQ(a.preis, b.preis);
            EXPECT_EQ(a.kosten_je_feld, b.kosten_je_feld);
            EXPECT_EQ(a.jahr, b.jahr);
            EXPECT_EQ(a.tempo, b.tempo);
            EXPECT_EQ(a.tempo_2, b.tempo_2);
            EXPECT_EQ(a.tempo_rampe, b.tempo_rampe);
        }
    // Only trucks have a ramp speed of their own.
    for (int modell = 10; modell < fahrzeug_typ_anzahl; ++modell) EXPECT_EQ(f[modell].tempo_rampe, 0);
    for (int modell = 0; modell < 10; ++modell) EXPECT_GT(f[modell].tempo_rampe, 0);
}

// The catalogue rule on the game state.
class KatalogRegel : public testing::Test {
protected:
    // spiel is declared before vorgabe, so the state exists when Vorgabedaten is built on it.
    std::unique_ptr<Spieldaten> spiel = std::make_unique<Spieldaten>();
    std::unique_ptr<Vorgabedaten> vorgabe = std::make_unique<Vorgabedaten>(*spiel);
};

TEST_F(KatalogRegel, ConstructionFillsCataloguesAndDefaults) {
    EXPECT_STREQ(spiel->produkte[0].name, "Holz");
    EXPECT_STREQ(spiel->gebaeudetypen[43].bild_suffix, "_91");
    EXPECT_STREQ(spiel->fahrzeugtypen[24].name, "Aircargo A-530");
    EXPECT_EQ(spiel->ereignisse[26].start_jahr, 2013);
    EXPECT_EQ(spiel->jahreszeit_ordner[3], "\\south");
    // Company n starts with colour n.
    EXPECT_EQ(spiel->spielerfarbe, (std::array<uint8_t, 4>{0, 1, 2, 3}));
    EXPECT_EQ(spiel->gen_neu, (std::array<int32_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(spiel->bau_typ, -1);
    EXPECT_EQ(spiel->weg_art, 2);
    // Before any picture set is loaded, the view is 620 by 438.
    EXPECT_EQ(spiel->sicht_breite, 620);
    EXPECT_EQ(spiel->sicht_hoehe, 438);
    // Each row of house shares adds up to 100 percent.
    for (const auto& anteile : spiel->hausanteile) {
        int summe = 0;
        for (int a : anteile) summe += a;
        EXPECT_EQ(summe, 100);
    }
    EXPECT_TRUE(std::is_sorted(spiel->stadtgroesse.begin(), spiel->stadtgroesse.end()));
}

TEST_F(KatalogRegel, NewGameAfterALoadedLevelGivesTheDefaultsAgain) {
    // What a loaded level and a running event leave behind.
    spiel->produkte[15].preis = 5614;
    spiel->produkte[2].verfuegbar = 0;
    spiel->ereignisse[9].anzahl = 1;
    spiel->ereignisse[9].rest = 4;
    // Blocking the expansion sets building types 32 and 43 to jahr_nie, leaves 31 alone and makes
    // products 43 and 44 unavailable.
    katalog::erweiterung_sperren(*spiel);
    EXPECT_EQ(spiel->gebaeudetypen[32].jahr, jahr_nie);
    EXPECT_EQ(spiel->gebaeudetypen[43].jahr, jahr_nie);
    EXPECT_EQ(spiel->gebaeudetypen[31].jahr, 1959);
    EXPECT_EQ(spiel->produkte[44].verfuegbar, 0);
    EXPECT_EQ(spiel->produkte[43].verfuegbar, 0);
    const std::string vorher = spiel->fahrzeugtypen[9].name;

    // A new game restores prices, availability, event counters and expansion years, and leaves the
    // vehicle names as they were.
    katalog::fuer_neues_spiel_anlegen(*vorgabe, *spiel);
    EXPECT_EQ(spiel->produkte[15].preis, 11228);
    EXPECT_EQ(spiel->produkte[2].verfuegbar, 1);
    EXPECT_EQ(spiel->ereignisse[9].anzahl, 0);
    EXPECT_EQ(spiel->ereignisse[9].rest, 0);
    for (int t = katalog::erster_erweiterter_typ; t < gebaude_typ_anzahl; ++t)
        EXPECT_EQ(spiel->gebaeudetypen[t].jahr, 1959) << t;
    for (int p = katalog::erstes_erweitertes_produkt; p < produkt_anzahl; ++p)
        EXPECT_EQ(spiel->produkte[p].verfuegbar, spiel->produkte[p].jahr == 1959 ? 1 : 0) << p;
    EXPECT_EQ(spiel->fahrzeugtypen[9].name, vorher);
}

TEST_F(KatalogRegel, ProductsAppearByYearAndMonth) {
    spiel->jahr = 1962;
    spiel->monat = 1;
    // With true the month counts, so product 11 of 1962 appears at month 2 and not at month 1.
    katalog::produkte_freigeben(*spiel, true);
    EXPECT_EQ(spiel->produkte[11].verfuegbar, 0);  // Plastikautos, 1962
    spiel->monat = 2;
    katalog::produkte_freigeben(*spiel, true);
    EXPECT_EQ(spiel->produkte[11].verfuegbar, 1);
    EXPECT_EQ(spiel->produkte[12].verfuegbar, 0);  // 1967

    // At a career level's start the year alone decides; a product made unavailable stays so until
    // its time comes.
    katalog::fuer_neues_spiel_anlegen(*vorgabe, *spiel);
    spiel->monat = 0;
    spiel->produkte[8].verfuegbar = 0;
    spiel->produkte[8].jahr = 1963;
    // With false only the year decides, and product 8, moved to 1963, stays unavailable in 1962.
    katalog::produkte_freigeben(*spiel, false);
    EXPECT_EQ(spiel->produkte[11].verfuegbar, 1);
    EXPECT_EQ(spiel->produkte[8].verfuegbar, 0);
}

TEST_F(KatalogRegel, LevelParametersSetYearsAndLeaveIndustriesOut) {
    Levelparameter level;
    level.erscheinen = {1961, 1962, 1963, 1964, 1965, 1966};
    // The six entries map to types 15, 17, 18, 19, 16 and 14. Entry 4 (-1) keeps type 16's year
    // but takes products 35..43 and shop type 25 out.
    level.anzahl = {0, 1, 2, 0, -1, 0};  // no electronics
    Zusatzindustrien zusatz;
    zusatz.erscheinen_baubedarf = 1970;
    zusatz.erscheinen_papierfabrik = 1975;
    zusatz.anzahl_papierfabrik = -1;
    spiel->jahr = 2040;
    // Everything is released for 2040 first, so only the level parameters can make a product
    // unavailable again.
    katalog::produkte_freigeben(*spiel, true);
    katalog::levelparameter_anwenden(*spiel, level, zusatz);

    const auto& t = spiel->gebaeudetypen;
    EXPECT_EQ(t[15].jahr, 1961);
    EXPECT_EQ(t[17].jahr, 1962);
    EXPECT_EQ(t[18].jahr, 1963);
    EXPECT_EQ(t[19].jahr, 1964);
    EXPECT_EQ(t[16].jahr, 1965);
    EXPECT_EQ(t[14].jahr, 1966);
    EXPECT_EQ(t[37].jahr, 1970);
    EXPECT_EQ(t[40].jahr, 1959);
    EXPECT_EQ(t[25].jahr, jahr_nie);  // the electronics store goes with its industry
    for (int p = 35; p <= 43; ++p) EXPECT_EQ(spiel->produkte[p].verfuegbar, 0) << p;
    EXPECT_EQ(spiel->produkte[34].verfuegbar, 1);
    // A paper mill count of -1 removes types 38, 39 and 41 and products 53..57, while product 52
    // stays available.
    for (int code : {38, 39, 41}) EXPECT_EQ(t[code].jahr, jahr_nie) << code;
    for (int p = 53; p <= 57; ++p) EXPECT_EQ(spiel->produkte[p].verfuegbar, 0) << p;
    EXPECT_EQ(spiel->produkte[52].verfuegbar, 1);
}

// Class 0 gives 9, class 5 gives 640 and class 6 gives 20 inhabitants. Index 15 and -1 fall back
// to einwohner_baustelle.
TEST_F(KatalogRegel, HouseClassWeightsAreBounded) {
    EXPECT_EQ(einwohner_der_klasse(*spiel, 0), 9);
    EXPECT_EQ(einwohner_der_klasse(*spiel, 5), 640);
    EXPECT_EQ(einwohner_der_klasse(*spiel, 6), 20);
    // A house under construction, and the index t - 48 of its late types 55..63.
    EXPECT_EQ(einwohner_der_klasse(*spiel, Vorgabedaten::stadtgebaeude_klasse(48)), einwohner_baustelle);
    EXPECT_EQ(einwohner_der_klasse(*spiel, 63 - 48), einwohner_baustelle);
    EXPECT_EQ(einwohner_der_klasse(*spiel, -1), einwohner_baustelle);
}

}  // namespace

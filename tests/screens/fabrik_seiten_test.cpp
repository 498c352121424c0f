// The factory pages on the headless main window: the production page's cost, input and stock rows with
// their marks, the product choice with OK and cancel, the stock arrows, a rival's factory and one
// demolished while its page is open, a missing page picture; the overview's nearest city, orders,
// arrows, stocks and its way to the production page and back; the warehouse's items and bars; the
// raw-material window's picture and figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "buildings/lagerhalle.h"
#include "buildings/rohstoffwerke.h"
#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "frontend/seitenbilder.h"
#include "land/karte.h"
#include "screens/fs_abbau.h"
#include "screens/fs_fa_ueber.h"
#include "screens/fs_lagerhalle.h"
#include "screens/fs_produktion.h"
#include "screens/seiten_umgebung.h"
#include "screens/uebersicht_teile.h"
#include "state/katalog.h"
#include "state/vorgabedaten.h"

namespace {

constexpr int spielwarenfabrik = 18;
constexpr int autorennbahnen = 13, roboter = 14, modellflieger = 15;
const std::string marke(1, FS_PRODUKTION::marke);

std::string marken(int n) { return std::string(static_cast<size_t>(n), FS_PRODUKTION::marke); }

class Fabrikseiten : public Seitenumgebung {
protected:
    void SetUp() override {
        Seitenumgebung::SetUp();
        bilder_ablegen({"scr_11", "scr_7", "scr_uefa", "scr_13"}, 640, 480, 50);
        bilder_ablegen({"scb_11", "scb_7", "scb_uefa", "scb_13"}, 316, 97, 60);
        bilder_ablegen({"scp_2"}, 304, 350, 80);
        for (int p = 0; p < produkt_anzahl; ++p) bilder_ablegen({"fps_" + std::to_string(p + 1)}, 200, 200, 70);
    }

    Fabrik& fabrik(int nummer, int code, int produkt, uint8_t besitzer = besitzer_spieler, int x = 20, int y = 20) {
        auto f = std::make_unique<Fabrik>(x, y, *fabrikart(code));
        f->typ = code;
        f->besitzer = besitzer;
        f->produkt_setzen(produkt);
        Fabrik& r = *f;
        liste.gebaeude[static_cast<size_t>(nummer)] = std::move(f);
        return r;
    }
    FS_PRODUKTION& produktion(int nummer) {
        fenster->oeffnen_gemeinsam<FS_PRODUKTION>(Bildschirm::produktion).oeffnen(*fenster, nummer);
        abarbeiten();
        return *fenster->bildschirm_als<FS_PRODUKTION>(Bildschirm::produktion);
    }
    void befehl(uint32_t id) {
        ws().send(fenster->bildschirm(Bildschirm::produktion)->id(), platform::msg::command, id);
        abarbeiten();
    }
    static std::vector<std::string> zeilen(const LISTBOX& l) {
        std::vector<std::string> z;
        for (int i = 0; i < l.anzahl; ++i) z.push_back(l.zeilentext(i));
        return z;
    }

    void stadt(int index, int x, int y, const char* name = "") {
        auto s = std::make_unique<Stadt>(index + 1, x, y);
        std::strncpy(s->name.data(), name, s->name.size() - 1);
        staedte.staedte[static_cast<size_t>(index)] = std::move(s);
    }
    FS_FA_UEBER& uebersicht() {
        fenster->oeffnen_gemeinsam<FS_FA_UEBER>(Bildschirm::fa_ueber).oeffnen(*fenster, *fenster);
        abarbeiten();
        return *fenster->bildschirm_als<FS_FA_UEBER>(Bildschirm::fa_ueber);
    }
    void befehl_an(Bildschirm b, uint32_t id) {
        ws().send(fenster->bildschirm(b)->id(), platform::msg::command, id);
        abarbeiten();
    }

};

TEST_F(Fabrikseiten, MarksAreCappedAndTheirAdvanceShrinksWithTheAmount) {
    struct Fall {
        int menge, marken, abstand;
    };
    // Inputs: 16 up to 6, 8 up to 12, 4 beyond; at most 24 marks.
    for (const Fall& f : {Fall{0, 0, 16}, {6, 6, 16}, {7, 7, 8}, {12, 12, 8}, {13, 13, 4}, {30, 24, 4}}) {
        const FS_PRODUKTION::Zeile z = FS_PRODUKTION::eingangszeile(f.menge, 0);
        EXPECT_EQ(std::count(z.text.begin(), z.text.end(), FS_PRODUKTION::marke), f.marken) << f.menge;
        EXPECT_EQ(z.abstand, f.abstand) << f.menge;
    }
    // Stock: 16 up to 10, 8 up to 19, 4 from 20; at most 39 marks.
    for (const Fall& f : {Fall{10, 10, 16}, {11, 11, 8}, {19, 19, 8}, {20, 20, 4}, {40, 39, 4}}) {
        const FS_PRODUKTION::Zeile z = FS_PRODUKTION::lagerzeile(f.menge, 0);
        EXPECT_EQ(std::count(z.text.begin(), z.text.end(), FS_PRODUKTION::marke), f.marken) << f.menge;
        EXPECT_EQ(z.abstand, f.abstand) << f.menge;
    }
}

TEST_F(Fabrikseiten, CostRowsFollowThePricePhasesAndListOnlyTheInputsThereAre) {
    using Z = std::vector<std::string>;
    const auto texte = [](int p) {
        Z z;
        for (const FS_PRODUKTION::Zeile& r : FS_PRODUKTION::kostenzeilen(p)) z.push_back(r.text);
        return z;
    };
    const std::string kopf = "Ben\x1etigte Produkte / Einheit:";
    // Racing tracks: 2,513 to make, sold at 5,983 less 3,833; cut to 90 % from 1984 and 70 % from 1990.
    EXPECT_EQ(texte(autorennbahnen), (Z{"Kosten / Einheit: 2.513,-", "Erw.Gewinn / Einheit: 2.150,-", "", kopf,
                                        "1 (1) Plastik" + marke, "1 (1) Kupferblech" + marke}));
    spieldaten->jahr = 1985;
    EXPECT_EQ(texte(autorennbahnen)[1], "Erw.Gewinn / Einheit: 1.551,-");
    spieldaten->jahr = 1990;
    EXPECT_EQ(texte(autorennbahnen)[1], "Erw.Gewinn / Einheit: 355,-");
    // A loss shows its sign.
    spieldaten->produkte[autorennbahnen].stueckkosten = 5000;
    EXPECT_EQ(texte(autorennbahnen)[1], "Erw.Gewinn / Einheit: -812,-");
    // Three inputs: three rows and no more; no product: zeros and no input rows.
    EXPECT_EQ(texte(modellflieger).size(), 7u);
    EXPECT_EQ(texte(-1), (Z{"Kosten / Einheit: 0,-", "Erw.Gewinn / Einheit: 0,-", "", kopf}));
}

TEST_F(Fabrikseiten, OkWritesAChangedProductAndFlagsTheMapCancelWritesNothing) {
    Fabrik& f = fabrik(1, spielwarenfabrik, autorennbahnen);
    FS_PRODUKTION& s = produktion(1);
    EXPECT_EQ(s.produkt, autorennbahnen);
    EXPECT_EQ(s.kostenliste->anzahl, 6);
    EXPECT_EQ(s.kostenliste->werte[4], 16);
    // The toy industry's products out by February 1980, in order: model aircraft come in 1983.
    EXPECT_EQ(s.angebot(), (std::vector<int>{8, 9, 10, 11, 12, autorennbahnen, roboter}));

    // The same product again: OK does not flag the map.
    spieldaten->objekte_neu = 0;
    befehl(ID_PROD_OK);
    EXPECT_FALSE(fenster->offen(Bildschirm::produktion));
    EXPECT_EQ(spieldaten->objekte_neu, 0);

    // No production chosen, then cancel: nothing written.
    produktion(1).on_produkt_gewaehlt(-1);
    EXPECT_EQ(zeilen(*fenster->bildschirm_als<FS_PRODUKTION>(Bildschirm::produktion)->kostenliste).size(), 4u);
    befehl(ID_PROD_ABBRUCH);
    EXPECT_EQ(f.produkt(), autorennbahnen);

    // No production chosen, then OK: the factory goes idle and the map's sign is redrawn.
    produktion(1).on_produkt_gewaehlt(-1);
    befehl(ID_PROD_OK);
    EXPECT_EQ(f.produkt(), -1);
    EXPECT_EQ(spieldaten->objekte_neu, 1);
}

TEST_F(Fabrikseiten, TheProductFieldOpensThePickerOfTheIndustryWithItsNoProductArea) {
    fabrik(1, spielwarenfabrik, autorennbahnen);
    fabrik(2, spielwarenfabrik, autorennbahnen, 2);
    FS_PRODUKTION& s = produktion(1);
    POPUP_PRODUKTE& p = *s.produktwahl;
    EXPECT_EQ(std::string(p.namen[0].data()), "Spielwaren");
    EXPECT_EQ(p.anzahl[0], 7);
    EXPECT_EQ(p.ohne_erlaubt, 1);
    s.OnLButtonDown(0, {s.seite_x + 20, s.seite_y + 120});  // below the field: nothing
    EXPECT_FALSE(ws().visible(p.id()));
    s.OnLButtonDown(0, {s.seite_x + 20, s.seite_y + 100});
    EXPECT_TRUE(ws().visible(p.id()));
    // The no-product area: the page shows no production with zero costs.
    p.OnLButtonDown(0, {60, 70});
    abarbeiten();
    EXPECT_FALSE(ws().visible(p.id()));
    EXPECT_EQ(s.produkt, -1);
    EXPECT_EQ(s.kostenliste->zeilentext(0), "Kosten / Einheit: 0,-");
    befehl(ID_PROD_ABBRUCH);

    // A rival's factory: the field opens nothing.
    FS_PRODUKTION& r = produktion(2);
    r.OnLButtonDown(0, {r.seite_x + 20, r.seite_y + 100});
    EXPECT_FALSE(ws().visible(r.produktwahl->id()));
}

TEST_F(Fabrikseiten, StockArrowsMoveOnlyALongList) {
    Fabrik& f = fabrik(1, spielwarenfabrik, autorennbahnen);
    for (int k = 0; k < 8; ++k) f.bestaende()[static_cast<size_t>(k)] = Bestand{k, 3 * (k + 1), 1};
    FS_PRODUKTION& s = produktion(1);
    ASSERT_EQ(s.lagerliste->anzahl, 8);
    EXPECT_EQ(s.lagerliste->zeilentext(0), "3 Holz" + marken(3));
    befehl(ID_LAGER_UP);
    EXPECT_EQ(s.lagerliste->erste_zeile, 0);
    for (int klick = 0; klick < 3; ++klick) befehl(ID_LAGER_DOWN);
    EXPECT_EQ(s.lagerliste->erste_zeile, 2);  // rows 3..8 in view; the third click changes nothing
    befehl(ID_LAGER_UP);
    EXPECT_EQ(s.lagerliste->erste_zeile, 1);
    befehl(ID_PROD_ABBRUCH);

    // Six rows: neither arrow moves.
    for (int k = 6; k < 8; ++k) f.bestaende()[static_cast<size_t>(k)].freigeben();
    FS_PRODUKTION& kurz = produktion(1);
    befehl(ID_LAGER_DOWN);
    EXPECT_EQ(kurz.lagerliste->erste_zeile, 0);
}

TEST_F(Fabrikseiten, ARivalsFactoryIsInertAndOneDemolishedUnderThePageEndsAsCancel) {
    Fabrik& f = fabrik(1, spielwarenfabrik, autorennbahnen, 2);
    FS_PRODUKTION& s = produktion(1);
    EXPECT_FALSE(s.eigene_fabrik());
    s.on_produkt_gewaehlt(roboter);
    EXPECT_EQ(s.produkt, autorennbahnen);
    befehl(ID_PROD_OK);
    EXPECT_EQ(f.produkt(), autorennbahnen);

    // The rival's line fails: the factory goes while its page is open.
    produktion(1);
    liste.gebaeude[1].reset();
    befehl(ID_LAGER_DOWN);
    ws().invalidate(fenster->bildschirm(Bildschirm::produktion)->id());
    abarbeiten();
    EXPECT_FALSE(fenster->offen(Bildschirm::produktion));
}

TEST_F(Fabrikseiten, AMissingPageStripOrPictureBringsTheLoadersBoxAndCancelEndsCleanly) {
    fabrik(1, spielwarenfabrik, autorennbahnen);
    for (const char* datei : {"scr_11.zbf", "scb_11.zbf", "fps_14.zbf"}) {
        SCOPED_TRACE(datei);
        const Fehlendes_bild fehlt(basis, datei);
        produktion(1);
        fehlt.box_pruefen();
        befehl(ID_PROD_ABBRUCH);
        EXPECT_FALSE(fenster->offen(Bildschirm::produktion));
    }
}

TEST_F(Fabrikseiten, NearestCityTruncatesTheDistanceAndTakesTheLowerSlotOnTies) {
    EXPECT_EQ(FS_FA_UEBER::naechste_stadt(20, 20), -1);
    // Centres 13 fields from the origins: slot 0 at (13, 13), slot 1 at (21, 25).
    stadt(0, 0, 0);
    stadt(1, 8, 12);
    struct Fall {
        int x, y, stadt;
    };
    // (21, 17): sqrt(80) truncates to 8, the same as slot 1's exact 8; (21, 18): 9 against 7.
    for (const Fall& f : {Fall{21, 17, 0}, {21, 18, 1}, {13, 13, 0}, {21, 25, 1}, {17, 19, 0}})
        EXPECT_EQ(FS_FA_UEBER::naechste_stadt(f.x, f.y), f.stadt) << f.x << " " << f.y;
}

TEST(Uebersicht, SelectionSortMovesAnEqualKeyBehindAnother) {
    // Keys 5, 5, 1: the first swap puts entry 0 last, behind entry 1 of the same key.
    std::vector<int32_t> reihenfolge{0, 1, 2}, schluessel{5, 5, 1};
    uebersicht::sortieren(reihenfolge, schluessel);
    EXPECT_EQ(reihenfolge, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(schluessel, (std::vector<int32_t>{1, 5, 5}));
    std::vector<int32_t> leer;
    uebersicht::sortieren(leer, leer);
}

TEST_F(Fabrikseiten, OverviewListsThePlayersFactoriesInBothOrdersAndMovesOneEntryAClick) {
    stadt(0, 100, 0, "Sternau");
    stadt(1, 0, 0, "Kieselbach");
    fabrik(1, spielwarenfabrik, autorennbahnen, besitzer_spieler, 110, 10);  // by city 0
    fabrik(2, spielwarenfabrik, autorennbahnen, besitzer_spieler, 10, 10);   // by city 1
    fabrik(3, spielwarenfabrik, 9, besitzer_spieler, 12, 20);
    fabrik(4, 14, -1, besitzer_spieler, 120, 20);
    fabrik(5, spielwarenfabrik, 10, 2);  // a rival's: not listed
    Fabrik& f = *dynamic_cast<Fabrik*>(liste.bei(1));
    for (int k = 0; k < 14; ++k) f.bestaende()[static_cast<size_t>(k)] = Bestand{20 + k, 2 * k + 1, 2};

    FS_FA_UEBER& u = uebersicht();
    ASSERT_EQ(u.anzahl, 4);
    const auto gebaeude = [&u](int ordnung) {
        std::vector<int> g;
        for (int i = 0; i < u.anzahl; ++i)
            g.push_back(u.eintraege[static_cast<size_t>(u.reihenfolge[static_cast<size_t>(ordnung)][static_cast<size_t>(i)])].gebaeude);
        return g;
    };
    // By product -1, 9, 13, 13 and by city 0, 0, 1, 1; the swaps put equal keys out of building order.
    EXPECT_EQ(gebaeude(0), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(gebaeude(1), (std::vector<int>{1, 4, 3, 2}));
    EXPECT_EQ(u.titel(u.eintraege[0]), "Spielwarenfabrik bei Sternau");
    EXPECT_EQ(u.titel(Fabrik_eintrag{.typ = spielwarenfabrik}), "Spielwarenfabrik");  // no city on the map
    // More than twelve products in stock: the twelve lowest; half units count down.
    const Fabrik_eintrag& e = u.eintraege[0];
    EXPECT_EQ(e.bestand_produkt[0], 21);
    EXPECT_EQ(e.menge[0], 1);
    EXPECT_EQ(e.bestand_produkt[11], 32);

    // Margins by the price phases of the year, and a market event's price at once.
    EXPECT_EQ(FS_FA_UEBER::spanne(u.eintraege[0]), 2150);
    spieldaten->jahr = 1990;
    EXPECT_EQ(FS_FA_UEBER::spanne(u.eintraege[0]), 355);
    spieldaten->produkte[autorennbahnen].preis = 9000;
    EXPECT_EQ(FS_FA_UEBER::spanne(u.eintraege[0]), 9000 * 70 / 100 - 3833);
    EXPECT_EQ(FS_FA_UEBER::spanne(u.eintraege[3]), 0);  // no product
    spieldaten->jahr = 1980;

    befehl_an(Bildschirm::fa_ueber, ID_RI);
    befehl_an(Bildschirm::fa_ueber, ID_RI);
    EXPECT_EQ(u.erste, 1);
    befehl_an(Bildschirm::fa_ueber, ID_LEFT);
    befehl_an(Bildschirm::fa_ueber, ID_LEFT);
    EXPECT_EQ(u.erste, 0);

    u.sortierliste->waehlen(1);
    u.on_liste_gewaehlt();
    EXPECT_EQ(u.eintrag_in_zeile(0), 0);
    befehl_an(Bildschirm::fa_ueber, ID_PROD_OK);
    EXPECT_EQ(spieldaten->fa_sortierung, 1);
    EXPECT_EQ(uebersicht().sortierung, 1);
}

TEST_F(Fabrikseiten, DetailsOpensTheProductionPageOverTheOverviewAndItsOkUpdatesTheEntry) {
    Fabrik& f = fabrik(1, spielwarenfabrik, autorennbahnen);
    FS_FA_UEBER& u = uebersicht();
    befehl_an(Bildschirm::fa_ueber, ID_D2);  // an empty row: nothing
    EXPECT_FALSE(fenster->offen(Bildschirm::produktion));
    befehl_an(Bildschirm::fa_ueber, ID_D1);
    ASSERT_TRUE(fenster->offen(Bildschirm::produktion));
    EXPECT_FALSE(ws().visible(u.id()));
    auto& s = *fenster->bildschirm_als<FS_PRODUKTION>(Bildschirm::produktion);
    s.on_produkt_gewaehlt(roboter);
    f.bestaende()[0] = Bestand{roboter, 4, 1};
    befehl_an(Bildschirm::produktion, ID_PROD_OK);
    EXPECT_FALSE(fenster->offen(Bildschirm::produktion));
    EXPECT_TRUE(ws().visible(u.id()));
    EXPECT_EQ(u.eintraege[0].produkt, roboter);
    EXPECT_EQ(u.eintraege[0].menge[0], 4);
}

TEST_F(Fabrikseiten, TheProductionPageReturnsToTheHiddenOverviewOrToTheMap) {
    fabrik(1, spielwarenfabrik, autorennbahnen);
    FS_FA_UEBER& u = uebersicht();
    befehl_an(Bildschirm::fa_ueber, ID_D1);
    befehl_an(Bildschirm::produktion, ID_PROD_ABBRUCH);
    EXPECT_TRUE(ws().visible(u.id()));
    EXPECT_EQ(spieldaten->fenster_offen, 1);
    EXPECT_EQ(fenster->tastenkuerzel(), nullptr);

    // Without the overview the page returns to the map and schedules the next play-list track.
    befehl_an(Bildschirm::fa_ueber, ID_PROD_OK);
    produktion(1);
    int uhren = 0;
    fenster->dienste.titeluhren_stellen = [&uhren] { ++uhren; };
    befehl(ID_PROD_ABBRUCH);
    EXPECT_EQ(spieldaten->fenster_offen, 0);
    EXPECT_GE(uhren, 1);  // the page's own track ending stamps them too
    EXPECT_GE(sound_verwaltung->titel_wartezeit, 15000);
    EXPECT_LE(sound_verwaltung->titel_wartezeit, 30000);
}

TEST_F(Fabrikseiten, TheOverviewRereadsItsStocksAtMostOncePerStep) {
    senden(UM_FA_UEBER_AKTUALISIEREN);
    EXPECT_EQ(fa_ueber_anforderung, 0);  // no overview open: nothing
    Fabrik& f = fabrik(1, spielwarenfabrik, autorennbahnen);
    FS_FA_UEBER& u = uebersicht();
    f.bestaende()[0] = Bestand{autorennbahnen, 7, 1};
    for (int i = 0; i < 100; ++i) senden(UM_FA_UEBER_AKTUALISIEREN);
    EXPECT_EQ(fa_ueber_anforderung, 1);
    EXPECT_EQ(u.eintraege[0].menge[0], -1);
    fa_ueber_anforderung = 2;  // the main loop's animation step
    senden(UM_FA_UEBER_AKTUALISIEREN);
    EXPECT_EQ(fa_ueber_anforderung, 0);
    EXPECT_EQ(u.eintraege[0].menge[0], 7);
}

TEST_F(Fabrikseiten, OverviewWithoutFactoriesIgnoresItsButtons) {
    FS_FA_UEBER& u = uebersicht();
    for (uint32_t id : {ID_RI, ID_LEFT, ID_D1, ID_S3}) befehl_an(Bildschirm::fa_ueber, id);
    EXPECT_EQ(u.erste, 0);
    EXPECT_TRUE(fenster->offen(Bildschirm::fa_ueber));
    EXPECT_FALSE(fenster->offen(Bildschirm::produktion));
}

TEST(Lagerhallenzeilen, AmountsAndBarSpacing) {
    EXPECT_EQ(FS_LAGERHALLE::mengentext(1), "1 (1)");
    EXPECT_EQ(FS_LAGERHALLE::mengentext(1234), "1.234 (1234)");
    EXPECT_EQ(FS_LAGERHALLE::mengentext(1234567), "1.234.567 (1234567)");
    // Bars of 128, 72, 120 and 64 pixels for 8, 9, 15 and 16 units.
    struct Fall {
        int menge, laenge;
    };
    for (const Fall& f : {Fall{8, 128}, {9, 72}, {15, 120}, {16, 64}, {1234567, 29 * 4}})
        EXPECT_EQ(std::min(f.menge, FS_LAGERHALLE::max_balken) * FS_LAGERHALLE::segmentabstand(f.menge), f.laenge)
            << f.menge;
}

// A damaged building that answers for every product.
class Alles_lager : public Gebaude_basis {
public:
    Alles_lager() : Gebaude_basis(30, 30) { typ = code_lagerhalle; }
    int bestand(int, int32_t& z, int32_t& n) override {
        z = n = 1;
        return 1;
    }
};

TEST_F(Fabrikseiten, WarehouseListsWholeUnitsOnlyAndAtMostFifteen) {
    auto l = std::make_unique<Lagerhalle_gross>(30, 30);
    l->typ = code_lagerhalle;
    l->bestaende[0] = Bestand{3, 2, 3};  // two thirds: not listed
    l->bestaende[1] = Bestand{7, 3, 2};  // one and a half
    l->bestaende[2] = Bestand{1, 9, 1};
    liste.gebaeude[1] = std::move(l);
    liste.gebaeude[2] = std::make_unique<Alles_lager>();
    for (int nummer : {1, 2}) {
        fenster->oeffnen_gemeinsam<FS_LAGERHALLE>(Bildschirm::lagerhalle).oeffnen(*fenster, nummer);
        abarbeiten();
        const auto& g = fenster->bildschirm_als<FS_LAGERHALLE>(Bildschirm::lagerhalle)->gelistet;
        if (nummer == 1)
            EXPECT_EQ(std::vector<int32_t>(g.begin(), g.begin() + 3), (std::vector<int32_t>{1, 7, -1}));
        else
            EXPECT_EQ(g.back(), 14);
        befehl_an(Bildschirm::lagerhalle, ID_LAGER_OK);
        EXPECT_FALSE(fenster->offen(Bildschirm::lagerhalle));
    }
}

TEST_F(Fabrikseiten, RawWindowPicksItsPictureAndShowsTheFiguresOfAStandingBuilding) {
    struct Fall {
        int typ, produkt, bild;
    };
    for (const Fall& f : {Fall{10, 5, 1}, {10, 6, 2}, {10, 7, 3}, {10, 0, 0}, {11, 0, 4}, {12, 1, 5}, {13, 2, 6},
                          {18, 13, 0}})
        EXPECT_EQ(FS_ABBAU::bildnummer(f.typ, f.produkt), f.bild) << f.typ << " " << f.produkt;

    auto mine = std::make_unique<Goldmine>(40, 40);
    mine->typ = 10;
    mine->rohstoff = 6;
    mine->monatsmenge = 30;
    mine->bestaende = Bestand{6, 17, 1};
    liste.gebaeude[1] = std::move(mine);
    auto stahl = std::make_unique<Stahlwerk_gross>(50, 50);
    stahl->typ = 13;
    stahl->monatsmenge = {11, 12, 13};
    stahl->bestaende = {Bestand{2, 5, 1}, Bestand{3, 6, 1}, Bestand{4, 7, 1}};
    liste.gebaeude[2] = std::move(stahl);

    const auto werte = [](int nummer, int bild) {
        FS_ABBAU a;
        a.gebaeude = Gebaeude_griff(nummer);
        a.bild = bild;
        std::vector<int32_t> w;
        for (const FS_ABBAU::Zahl& z : a.zahlen()) w.push_back(z.wert);
        return w;
    };
    EXPECT_EQ(werte(1, 2), (std::vector<int32_t>{30, 17}));
    EXPECT_EQ(werte(2, 6), (std::vector<int32_t>{11, 5, 12, 6, 13, 7}));
    // The building went: no figures.
    liste.gebaeude[1].reset();
    EXPECT_TRUE(werte(1, 2).empty());
}

}  // namespace

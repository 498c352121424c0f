// The shop pages on the headless main window: the sales page's figures, buttons and writing back, a
// rival's shop and one demolished while its page is open, a shop without a city; the overview's order,
// arrows, filters and date line; the sales statistics' bound, bars and caption; the product help's
// list, paging, producer names and prices.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/laden.h"
#include "cities/stadt.h"
#include "cities/stadt_liste.h"
#include "frontend/seitenbilder.h"
#include "land/karte.h"
#include "screens/fs_kh_ueber.h"
#include "screens/fs_produkt_hilfe.h"
#include "screens/fs_verkauf.h"
#include "screens/fs_verkauf_statistik.h"
#include "screens/laden_angaben.h"
#include "screens/popup_produkte.h"
#include "screens/seiten_umgebung.h"
#include "screens/uebersicht_teile.h"
#include "sites/bauregeln.h"
#include "state/katalog.h"
#include "state/vorgabedaten.h"

namespace {

// Shop type codes and product numbers as used by the catalogue; the toys are 8 to 10, so holzzuege
// + 1 and + 2 are the second and third toy.
constexpr int spielwaren = 21, moebel = 23, autohaus = 26;
constexpr int holzzuege = 8, puppen = 10;

class Ladenseiten : public Seitenumgebung {
protected:
    // Installs the fixture's rules as the global bauregeln, makes cities 1 and 2, and writes
    // one-colour page pictures (640 x 480), strips (460 x 97) and a picker sheet (304 x 350).
    void SetUp() override {
        Seitenumgebung::SetUp();
        bauregeln = &regeln;
        stadt(0, 10, 10);
        stadt(1, 60, 10);
        bilder_ablegen({"scr_50", "scr_51", "scr_52", "scr_55", "scr_56", "scr_58", "scr_43", "scr_uevk"}, 640, 480, 50);
        bilder_ablegen({"scb_50", "scb_51", "scb_52", "scb_55", "scb_56", "scb_58", "scb_43", "scb_uevk"}, 460, 97, 60);
        bilder_ablegen({"scp_3"}, 304, 350, 80);
    }
    void TearDown() override {
        Seitenumgebung::TearDown();
        // Cleared after the base teardown so that no later test keeps a pointer to this fixture's
        // member.
        bauregeln = nullptr;
    }

    // City `index` with a block of 8 x 4 houses at its area's corner + 2.
    void stadt(int index, int x, int y) {
        // Cities are stored under index but carried on the fields as index + 1, so that 0 on a
        // field means no city.
        auto s = std::make_unique<Stadt>(index + 1, x, y);
        staedte.staedte[static_cast<size_t>(index)] = std::move(s);
        for (int fx = x + 2; fx < x + 10; ++fx)
            for (int fy = y + 2; fy < y + 6; ++fy) {
                Feld& f = *karte_feld(fx, fy);
                f.stadtnum_setzen(index + 1);
                f.stadtb_setzen(5);
            }
    }
    // A shop under `nummer` with its 2 x 2 footprint on fields of city `stadtnummer` (0: none).
    Laden& laden(int nummer, int code, int x, int y, int stadtnummer, uint8_t besitzer = besitzer_spieler) {
        auto l = std::make_unique<Laden>(x, y, *ladenart(code));
        l->typ = code;
        l->besitzer = besitzer;
        Laden& r = *l;
        liste.gebaeude[static_cast<size_t>(nummer)] = std::move(l);
        for (int fx = x; fx < x + 2; ++fx)
            for (int fy = y; fy < y + 2; ++fy) {
                Feld& f = *karte_feld(fx, fy);
                f.gebaude_setzen(1);
                // The field word joins type and number: a toy shop under number 1 gives 21 x 1024
                // + 1 = 21505.
                f.wort8_setzen(code * 1024 + nummer);
                f.stadtnum_setzen(stadtnummer);
            }
        return r;
    }

    FS_VERKAUF& verkauf(int nummer) {
        // The shared-open path is used so that the statistics page can be opened from this one
        // through UM_VERKAUF_STATISTIK_OEFFNEN.
        fenster->oeffnen_gemeinsam<FS_VERKAUF>(Bildschirm::verkauf).oeffnen(*fenster, nummer);
        abarbeiten();
        return *fenster->bildschirm_als<FS_VERKAUF>(Bildschirm::verkauf);
    }
    void befehl(Bildschirm b, uint32_t id) {
        // The command goes to the screen's window as a message, and the queue is worked off so
        // that its effect can be read at once.
        ws().send(fenster->bildschirm(b)->id(), platform::msg::command, id);
        abarbeiten();
    }

    Bauregeln regeln;
};

TEST(Ladenbedarf, StepsAndAdvertisingLevelsSetTheDivisor) {
    Vorgabedaten v;
    vorgaben = &v;
    // 6000 customers, 50 inhabitants a unit: demand = 6000 / ((step % + level % + 100) x 50 / 100).
    struct Fall {
        int stufe;
        std::array<int, 4> bedarf;  // levels 0..3
    };
    const Fall faelle[] = {
        {-5, {171, 200, 352, 600}},  // 70, 60, 35, 20 -> d 35, 30, 17, 10
        {-4, {162, 187, 300, 500}},  // 75, 65, 40, 25 -> d 37, 32, 20, 12
        {-3, {150, 171, 272, 400}},  // 80, 70, 45, 30 -> d 40, 35, 22, 15
        {-2, {142, 162, 240, 352}},  // 85, 75, 50, 35 -> d 42, 37, 25, 17
        {-1, {133, 150, 222, 300}},  // 90, 80, 55, 40 -> d 45, 40, 27, 20
        {0, {120, 133, 187, 240}},   // 100, 90, 65, 50 -> d 50, 45, 32, 25
        {1, {109, 120, 162, 200}},   // 110, 100, 75, 60 -> d 55, 50, 37, 30
        {2, {100, 109, 142, 171}},   // 120, 110, 85, 70 -> d 60, 55, 42, 35
        {3, {92, 100, 127, 150}},    // 130, 120, 95, 80 -> d 65, 60, 47, 40
        {4, {85, 92, 115, 133}},     // 140, 130, 105, 90 -> d 70, 65, 52, 45
        {5, {80, 85, 105, 120}},     // 150, 140, 115, 100 -> d 75, 70, 57, 50
    };
    for (const Fall& f : faelle)
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(Laden::bedarf_aus(6000, f.stufe, w, 50), f.bedarf[static_cast<size_t>(w)])
                << "step " << f.stufe << " level " << w;
    // A damaged catalogue: no inhabitants per unit, or a divisor below 1.
    EXPECT_EQ(Laden::bedarf_aus(6000, 0, 0, 0), 0);
    EXPECT_EQ(Laden::bedarf_aus(6000, -5, 3, 4), 0);
    vorgaben = nullptr;
}

TEST(Ladenpreise, CurrentPriceFollowsBothPhasesAndStepsTruncateTowardZero) {
    Produkt p;
    p.preis = 2999;
    p.abschlag_jahr = {1980, 1985};
    p.abschlag_prozent = {80, 60};
    // 2999 x 80 / 100 = 2399.2 and 2999 x 60 / 100 = 1799.4, both cut to whole units; each phase
    // applies from its year onward.
    const std::pair<int, int64_t> faelle[] = {{1979, 2999}, {1980, 2399}, {1982, 2399}, {1984, 2399},
                                              {1985, 1799}, {1999, 1799}};
    for (const auto& [jahr, preis] : faelle) EXPECT_EQ(laden_angaben::aktueller_preis(p, jahr), preis) << jahr;
    p.abschlag_jahr = {0, 1985};
    // With a first phase year of 0, 1982 keeps the full price until the second phase starts.
    EXPECT_EQ(laden_angaben::aktueller_preis(p, 1982), 2999);
    EXPECT_EQ(laden_angaben::aktueller_preis(p, 1985), 1799);
    // 2999 x 15 / 100 = 449.85, 2999 x -5 / 100 = -149.95.
    EXPECT_EQ(laden_angaben::verkaufspreis(2999, 3), 3448);
    EXPECT_EQ(laden_angaben::verkaufspreis(2999, -1), 2850);
}

TEST_F(Ladenseiten, PriceStepsStayWithinFiveAndOkWritesProductLevelAndSteps) {
    Laden& l = laden(1, spielwaren, 12, 16, 1);
    FS_VERKAUF& s = verkauf(1);
    EXPECT_EQ(s.produkt, holzzuege);
    EXPECT_EQ(s.stufentext(), "Richtpreis");
    const int64_t p = s.preis();
    for (int k = 0; k < 3; ++k) befehl(Bildschirm::verkauf, ID_PREIS_UP);
    EXPECT_EQ(s.stufentext(), "Richtpreis + 15%");
    // Each step is 5 percent, so three steps up give +15 percent of the page's price.
    EXPECT_EQ(s.verkaufspreis(), p + p * 15 / 100);
    for (int k = 0; k < 4; ++k) befehl(Bildschirm::verkauf, ID_PREIS_UP);
    // Seven steps up stop at 5, and twelve down then stop at -5.
    EXPECT_EQ(s.stufe(), 5);
    for (int k = 0; k < 12; ++k) befehl(Bildschirm::verkauf, ID_PREIS_DOWN);
    EXPECT_EQ(s.stufe(), -5);
    EXPECT_EQ(s.stufentext(), "Richtpreis - 25%");
    // Needed so that the demand compared below is not zero for every choice.
    ASSERT_GT(l.kunden, 0);
    // The page's demand is what the shop will ask at the same step and level.
    s.werbeliste->waehlen(3);
    // Choosing in the list alone changes nothing; the page reads the choice when this message
    // arrives.
    ws().send(s.id(), UM_VERKAUF_LISTE_GEWAEHLT);
    const int bedarf = s.bedarf();
    befehl(Bildschirm::verkauf, ID_PROD_OK);
    EXPECT_FALSE(fenster->offen(Bildschirm::verkauf));
    EXPECT_EQ(l.werbung(), 3);
    EXPECT_EQ(l.preis(holzzuege), -5);
    EXPECT_EQ(l.produkt(), holzzuege);
    l.bedarf_berechnen();
    // The shop recomputes its demand from the step, level and product written by OK and must reach
    // the same figure as the page.
    EXPECT_EQ(l.bedarf(0), bedarf);
}

TEST_F(Ladenseiten, PickerOffersTheShopsAvailableGoodsOnly) {
    for (Produkt& p : spieldaten->produkte) p.verfuegbar = 1;
    spieldaten->produkte[28].verfuegbar = 0;
    struct Fall {
        int typ;
        std::vector<int> produkte;
    };
    const Fall faelle[] = {
        {moebel, {26, 27}},                                    // three goods, one not yet available
        {25, {35, 36, 37, 39, 40, 41, 42, 43}},                 // never the components
        {41, {53, 54, 55, 56, 57}},
        {5, {}},                                               // no shop: no category
    };
    POPUP_PRODUKTE picker;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        laden_angaben::picker_fuellen(picker, f.typ);
        EXPECT_EQ(picker.kategorien, f.produkte.empty() ? 0 : 1);
        // The shop picker never offers a "no product" choice.
        EXPECT_EQ(picker.ohne_erlaubt, 0);
        const std::vector<int> angeboten(picker.produkte[0].begin(), picker.produkte[0].begin() + picker.anzahl[0]);
        EXPECT_EQ(angeboten, f.produkte);
    }
    // With the third argument false the picker is left without categories, which keeps the
    // statistics picker closed until the factory can be built.
    laden_angaben::picker_fuellen(picker, moebel, false);
    EXPECT_EQ(picker.kategorien, 0) << "the statistics' picker while the factory cannot be built";
}

TEST_F(Ladenseiten, TheProductFieldOpensThePickerCentredAndItsChoiceIsWritten) {
    Laden& l = laden(1, spielwaren, 12, 16, 1);
    FS_VERKAUF& s = verkauf(1);
    POPUP_PRODUKTE& picker = *s.produktwahl;
    EXPECT_FALSE(ws().visible(picker.id()));
    klicken({s.seite_x + 100, s.seite_y + 90});
    ASSERT_TRUE(ws().visible(picker.id()));
    const platform::Rect r = ws().window_rect(picker.id());
    // Centred on the screen: ((640 - 304) / 2, (480 - 350) / 2) = (168, 65).
    EXPECT_EQ(r, platform::Rect::from_size((640 - 304) / 2, (480 - 350) / 2, 304, 350));
    EXPECT_EQ(layer.cursor().confinement(), r) << "held inside until a product is chosen";
    EXPECT_EQ(picker.kategorie, 0);
    clock.advance(1000);
    klicken({r.left + 50, r.top + 60});  // where the no-product field would be
    // Because no "no product" field is allowed, the click leaves the picker open and the product
    // unchanged.
    EXPECT_TRUE(ws().visible(picker.id()));
    EXPECT_EQ(s.produkt, holzzuege);
    clock.advance(1000);
    // Product columns start 108 pixels into the sheet and are 64 wide, with the row at y 42; +64
    // is the second toy, and +128 the third.
    klicken({r.left + 108 + 64 + 10, r.top + 42 + 10});  // the second of the toys
    EXPECT_FALSE(ws().visible(picker.id()));
    // Choosing a product hides the picker and lets the cursor go.
    EXPECT_FALSE(layer.cursor().confinement());
    EXPECT_EQ(s.produkt, holzzuege + 1);
    befehl(Bildschirm::verkauf, ID_PROD_OK);
    EXPECT_EQ(l.produkt(), holzzuege + 1);
}

TEST_F(Ladenseiten, StatisticsPickerWaitsForTheFactoryAndLetsTheCursorGoWithThePage) {
    laden(1, spielwaren, 12, 16, 1);
    verkauf(1);
    senden(UM_VERKAUF_STATISTIK_OEFFNEN);
    abarbeiten();
    auto& st = *fenster->bildschirm_als<FS_VERKAUF_STATISTIK>(Bildschirm::verkauf_statistik);
    const platform::Point feld{st.seite_x + 100, st.seite_y + 340};
    Gebaude_typ& fabrik = spieldaten->gebaeudetypen[18];
    const int jahr = fabrik.jahr;
    // With the factory type's year moved to 1981, the product field does not open the picker; the
    // old year is put back before the second click.
    fabrik.jahr = 1981;
    klicken(feld);
    EXPECT_FALSE(ws().visible(st.produktwahl->id())) << "toys cannot be made yet";
    fabrik.jahr = jahr;
    clock.advance(1000);
    klicken(feld);
    ASSERT_TRUE(ws().visible(st.produktwahl->id()));
    clock.advance(1000);
    const platform::Rect r = ws().window_rect(st.produktwahl->id());
    klicken({r.left + 108 + 128 + 10, r.top + 42 + 10});
    EXPECT_EQ(st.produkt, holzzuege + 2);
    // Shown again, and the page closed by Enter under it: the cursor is free afterwards.
    klicken(feld);
    ASSERT_TRUE(layer.cursor().confinement());
    // Enter closes the statistics page while its picker is shown, and the cursor confinement ends
    // with it.
    ws().send(st.id(), platform::msg::character, 13);
    abarbeiten();
    EXPECT_FALSE(fenster->offen(Bildschirm::verkauf_statistik));
    EXPECT_FALSE(layer.cursor().confinement());
}

TEST_F(Ladenseiten, CancelWritesNothingAndADamagedProductShowsTheFirst) {
    Laden& l = laden(1, moebel, 12, 16, 1);
    l.preis_setzen(27, 2);
    // Product 57 is not a furniture good, so the page falls back to the shop's first good, 26.
    l.produkt_setzen(57);  // outside the furniture range
    FS_VERKAUF& s = verkauf(1);
    EXPECT_EQ(s.produkt, 26);
    // The page holds its steps by position among the shop's goods: position 1 is product 27 with
    // its step 2.
    EXPECT_EQ(s.preisstufen[1], 2);
    befehl(Bildschirm::verkauf, ID_PREIS_UP);
    befehl(Bildschirm::verkauf, ID_PROD_ABBRUCH);
    EXPECT_FALSE(fenster->offen(Bildschirm::verkauf));
    // Cancel writes neither the raised step for 26 nor the first good, and the shop keeps product
    // 57.
    EXPECT_EQ(l.preis(26), 0);
    EXPECT_EQ(l.produkt(), 57);
}

TEST_F(Ladenseiten, ARivalsShopIsShownButItsControlsDoNothing) {
    Laden& l = laden(2, spielwaren, 12, 16, 1, 1);
    l.werbung_setzen(2);
    FS_VERKAUF& s = verkauf(2);
    befehl(Bildschirm::verkauf, ID_PREIS_UP);
    // Owner 1 is a rival, so the step stays at 0 after the command.
    EXPECT_EQ(s.stufe(), 0);
    s.werbeliste->waehlen(3);
    ws().send(s.id(), UM_VERKAUF_LISTE_GEWAEHLT);
    // The choice is taken back: the page's level, the list selection and the mark of row 3 all
    // return to 0.
    EXPECT_EQ(s.werbung, 0);
    EXPECT_EQ(s.werbeliste->auswahl, 0);
    EXPECT_EQ(s.werbeliste->ist_markiert(3), 0);
    befehl(Bildschirm::verkauf, ID_PROD_OK);
    EXPECT_FALSE(fenster->offen(Bildschirm::verkauf));
    // OK closes the page but writes nothing, so the shop keeps its level 2.
    EXPECT_EQ(l.werbung(), 2);
}

TEST_F(Ladenseiten, ADemolishedShopEndsItsPagesAsCancel) {
    laden(2, spielwaren, 12, 16, 1, 1);
    verkauf(2);
    senden(UM_VERKAUF_STATISTIK_OEFFNEN);
    abarbeiten();
    ASSERT_TRUE(fenster->offen(Bildschirm::verkauf_statistik));
    // The rival demolishes it and builds a car dealer under the same number.
    liste.gebaeude[2].reset();
    laden(2, autohaus, 30, 16, 1, 1);
    // The repaint makes the statistics page look at shop number 2 again; finding another shop
    // there, it closes both pages as if cancelled.
    ws().invalidate(fenster->bildschirm(Bildschirm::verkauf_statistik)->id());
    abarbeiten();
    EXPECT_FALSE(fenster->offen(Bildschirm::verkauf_statistik));
    EXPECT_FALSE(fenster->offen(Bildschirm::verkauf));
    // The new car dealer under the same number keeps level 0, so nothing from the closed pages
    // reached it.
    EXPECT_EQ(liste.bei(2)->werbung(), 0);
}

TEST_F(Ladenseiten, AShopWithoutACityHasNoCustomersAndNoDemand) {
    laden(1, spielwaren, 40, 40, 0);
    FS_VERKAUF& s = verkauf(1);
    EXPECT_EQ(s.bedarf(), 0);
    fenster->loeschen(Bildschirm::verkauf);
    FS_KH_UEBER& u = fenster->anlegen<FS_KH_UEBER>(Bildschirm::kh_ueber);
    u.oeffnen(*fenster, *fenster);
    abarbeiten();
    ASSERT_EQ(u.anzahl, 1);
    // A shop on fields with city number 0 gets city -1 and no customers, and its city name is
    // empty.
    EXPECT_EQ(u.eintraege[0].stadt, -1);
    EXPECT_EQ(u.eintraege[0].kundenstock, 0);
    EXPECT_EQ(laden_angaben::stadtname(u.eintraege[0].stadt), "");
}

TEST_F(Ladenseiten, OverviewListsThePlayersShopsByCityThenTypeAndMovesOneShopAnArrow) {
    laden(1, autohaus, 62, 16, 2);
    laden(2, moebel, 12, 16, 1);
    laden(3, autohaus, 16, 16, 1);
    laden(4, spielwaren, 20, 16, 1);
    laden(5, spielwaren, 24, 16, 1, 2);  // a rival's
    laden(6, spielwaren, 66, 16, 2);
    FS_KH_UEBER& u = fenster->oeffnen_gemeinsam<FS_KH_UEBER>(Bildschirm::kh_ueber);
    u.oeffnen(*fenster, *fenster);
    abarbeiten();
    const auto gebaeude = [&u] {
        std::vector<int> g;
        for (int i = 0; i < u.gefiltert_anzahl; ++i) g.push_back(u.eintraege[static_cast<size_t>(u.gefiltert[static_cast<size_t>(i)])].gebaeude);
        return g;
    };
    // Player shops only, grouped by city and then by type code: in city 1 the toy shop (21),
    // furniture (23) and car dealer (26), then city 2; the rival's shop 5 is left out.
    EXPECT_EQ(gebaeude(), (std::vector<int>{4, 2, 3, 6, 1}));
    befehl(Bildschirm::kh_ueber, ID_LEFT);
    // The left arrow stops at the first shop.
    EXPECT_EQ(u.erste, 0);
    for (int k = 0; k < 3; ++k) befehl(Bildschirm::kh_ueber, ID_RI);
    // Three steps right stop at 2, so the last of the five shops sits in column 2.
    EXPECT_EQ(u.erste, 2);
    EXPECT_EQ(u.eintrag_in_spalte(2), u.gefiltert[4]);
    // Unmarking "Autohaus" (row 5 in 1980) hides both car dealers and goes back to the first shop.
    u.filterliste->markieren(5, 0);
    u.filterliste->auswahl = 5;
    ws().send(u.id(), UM_LISTE_GEWAEHLT);
    // Filtering starts the overview again at its first shop.
    EXPECT_EQ(gebaeude(), (std::vector<int>{4, 2, 6}));
    EXPECT_EQ(u.erste, 0);
    EXPECT_EQ(spieldaten->laden_filter[5], 1);  // kept only through OK or a map jump
    befehl(Bildschirm::kh_ueber, ID_PROD_OK);
    EXPECT_FALSE(fenster->offen(Bildschirm::kh_ueber));
    // OK carries the page's filter into the game data; until then only the page's copy changes.
    EXPECT_EQ(spieldaten->laden_filter[5], 0);
}

TEST_F(Ladenseiten, TheCarDealerRowAndItsShopsComeInJulyOfItsYear) {
    laden(1, autohaus, 12, 16, 1);
    for (const auto& [monat, zeilen] : {std::pair{5, 5}, std::pair{6, 6}}) {
        spieldaten->jahr = 1979;
        spieldaten->monat = monat;
        FS_KH_UEBER& u = fenster->anlegen<FS_KH_UEBER>(Bildschirm::kh_ueber);
        u.oeffnen(*fenster, *fenster);
        abarbeiten();
        // Month 5 lies before July and month 6 is July; the car dealer row and its shop come from
        // month 6 on, and the two extra rows are always listed.
        EXPECT_EQ(u.filterliste->anzahl, zeilen + 2) << monat;  // with building supplies and paper
        EXPECT_EQ(u.gefiltert_anzahl, monat == 6 ? 1 : 0);
        fenster->loeschen(Bildschirm::kh_ueber);
    }
    EXPECT_EQ(uebersicht::datumstext(2, 2, 1970), "Stand: 15.M\x1drz 1970 ");
}

TEST_F(Ladenseiten, AMissingPageStripOrSheetBringsTheLoadersBoxAndCancelEndsCleanly) {
    laden(1, spielwaren, 12, 16, 1);
    for (const char* datei : {"scr_50.zbf", "scb_50.zbf", "scp_3.zbf"}) {
        SCOPED_TRACE(datei);
        const Fehlendes_bild fehlt(basis, datei);
        verkauf(1);
        fehlt.box_pruefen();
        // A picker without its sheet never shows (it would hold the cursor with nothing to choose).
        klicken({100, 92});
        // Only a missing sheet stops the picker from confining the cursor; with a missing page or
        // strip, the picker still opens.
        EXPECT_EQ(layer.cursor().confinement().has_value(), std::string(datei) != "scp_3.zbf");
        clock.advance(1000);
        // The page without its picture still answers until the program's end reaches it.
        befehl(Bildschirm::verkauf, ID_PROD_ABBRUCH);
        EXPECT_FALSE(layer.cursor().confinement());
        EXPECT_FALSE(fenster->offen(Bildschirm::verkauf));
    }
}

TEST(Verkaufsstatistik, BoundCaptionAndBars) {
    const std::pair<int64_t, int64_t> grenzen[] = {{0, 100},         {50, 100},           {999, 999},
                                                   {12345, 20000},   {1000, 1000},        {999'999'999, 1'000'000'000},
                                                   {1'000'000'000, -1}};
    for (const auto& [groesster, u] : grenzen) EXPECT_EQ(FS_VERKAUF_STATISTIK::grenze(groesster), u) << groesster;
    // Bar height = value x 200 / bound: 10,000 gives 100, 50 cuts to 0, and -500 gives -5.
    EXPECT_EQ(FS_VERKAUF_STATISTIK::hoehe(10000, 20000), 100);
    EXPECT_EQ(FS_VERKAUF_STATISTIK::hoehe(50, 20000), 0);
    EXPECT_EQ(FS_VERKAUF_STATISTIK::hoehe(-500, 20000), -5);
    // The period is the twelve months ending at the given month, so month 4 of 1965 begins in
    // month 5 of the year before.
    EXPECT_EQ(FS_VERKAUF_STATISTIK::zeitraum_text(1965, 4), "Jun 1964 - Mai 1965");
    EXPECT_EQ(FS_VERKAUF_STATISTIK::zeitraum_text(1965, 11), "Jan 1965 - Dez 1965");
}

TEST_F(Ladenseiten, StatisticsBarsTakeTheOwnersColourAndComeBackAsLeft) {
    Laden& l = laden(2, spielwaren, 12, 16, 1, 2);
    spieldaten->spielerfarbe = {0, 3, 1, 2};
    // The second index is the product's position in the shop: 2 is puppen, the product set on the
    // sales page.
    l.gewinnverlauf[11][2] = 12345;
    l.gewinnverlauf[10][2] = 10000;
    verkauf(2).produkt = puppen;
    senden(UM_VERKAUF_STATISTIK_OEFFNEN);
    abarbeiten();
    auto& st = *fenster->bildschirm_als<FS_VERKAUF_STATISTIK>(Bildschirm::verkauf_statistik);
    EXPECT_EQ(st.produkt, puppen);
    // 12,345 sets the bound to 20,000, so 10,000 draws a bar of 100.
    EXPECT_EQ(st.obergrenze, 20000);
    EXPECT_EQ(st.balken[10], 100);
    EXPECT_EQ(st.besitzerfarbe(), 195);  // rival 2 in colour 1
    st.produkt = holzzuege;
    // The statistics command goes back to the sales page, and the product chosen on the statistics
    // page comes with it, as the reopened page shows.
    befehl(Bildschirm::verkauf_statistik, ID_STATISTIK);
    EXPECT_TRUE(ws().visible(fenster->bildschirm(Bildschirm::verkauf)->id()));
    senden(UM_VERKAUF_STATISTIK_OEFFNEN);
    abarbeiten();
    EXPECT_EQ(fenster->bildschirm_als<FS_VERKAUF_STATISTIK>(Bildschirm::verkauf_statistik)->produkt, holzzuege);
    befehl(Bildschirm::verkauf_statistik, ID_PROD1_ABBRUCH);
    // This cancel closes the sales page too, not just the statistics page.
    EXPECT_FALSE(fenster->offen(Bildschirm::verkauf));
}

TEST_F(Ladenseiten, ProductHelpListsSellableProductsAndTakesNormalPrices) {
    EXPECT_EQ(FS_PRODUKT_HILFE::herstellername(5), "Mine");
    EXPECT_EQ(FS_PRODUKT_HILFE::herstellername(14), "Schmuckindustrie");
    EXPECT_EQ(FS_PRODUKT_HILFE::herstellername(22), "Druckerei");
    EXPECT_EQ(FS_PRODUKT_HILFE::herstellername(15), "Holzfabrik");
    EXPECT_EQ(FS_PRODUKT_HILFE::herstellername(23), "");  // groups without a name
    EXPECT_EQ(FS_PRODUKT_HILFE::herstellername(4), "");
    Ereignis& e = spieldaten->ereignisse[0];
    e = Ereignis{};
    e.produkte[0] = puppen;
    // Event 0 is active with a normal price for puppen, so the help lists 9999 for it while other
    // products keep their catalogue price.
    e.normalpreise[0] = 9999;
    spieldaten->ereignis_aktiv = 0;
    auto& h = fenster->anlegen<FS_PRODUKT_HILFE>(Bildschirm::produkt_hilfe);
    h.oeffnen(*fenster, *fenster);
    abarbeiten();
    EXPECT_EQ(h.preise[puppen], 9999);
    EXPECT_EQ(h.preise[holzzuege], spieldaten->produkte[holzzuege].preis);
    struct Fall {
        int erweitert, seiten, erster, letzte_zeile;
    };
    // Without the extended set the list stops at 43, with it at 57.
    for (const Fall& f : {Fall{0, 9, 40, 43}, Fall{1, 9, 56, 57}}) {
        spieldaten->erweitert = f.erweitert;
        for (int k = 0; k < f.seiten; ++k) befehl(Bildschirm::produkt_hilfe, ID_LISTE_DOWN);
        EXPECT_EQ(h.erster, f.erster);
        int letzte = -1;
        for (int z = 0; z < FS_PRODUKT_HILFE::zeilen; ++z) letzte = std::max(letzte, h.produkt_in_zeile(z));
        EXPECT_EQ(letzte, f.letzte_zeile);
        for (int k = 0; k < f.seiten; ++k) befehl(Bildschirm::produkt_hilfe, ID_LISTE_UP);
        // Nine pages back return the list to its first entry, product 8.
        EXPECT_EQ(h.erster, 8);
    }
    h.produkt = 38;
    EXPECT_EQ(h.angaben()[3], "Bedarf / 1000 Einwohner: 0");
    // Product 38 has no demand per 1000 inhabitants and is listed as not for sale.
    EXPECT_EQ(h.angaben()[4], "Verkauf nicht m\x1eglich");
}

}  // namespace

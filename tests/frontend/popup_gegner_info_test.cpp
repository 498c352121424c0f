// The rival information: the take-over price by its rule and past 32 bits, the listing and the click
// areas, and the take-over's refusals, payment and bookings through the real panel. The rival-line
// news: its report lines and "go to site", also after the rival was taken over.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/id_befehle.h"
#include "app/popup_umgebung.h"
#include "app/um_nachrichten.h"
#include "frontend/popup_gegner_info.h"
#include "frontend/popup_neue_gegner_linie.h"
#include "state/statistik.h"

namespace {

constexpr int32_t int32_max = std::numeric_limits<int32_t>::max();
constexpr int32_t int32_min = std::numeric_limits<int32_t>::min();

// The cases follow price = S / 2 + S * p / 100 with S = money + value. Each part truncates toward
// zero, p is clamped to 0..100, and the result is clamped to the int32 range. Example: 3, 0, 50
// gives 1 + 1 = 2; 0, -7, 100 gives -3 + -7 = -10.
TEST(Uebernahmepreis, HalfThePercentageOfMoneyAndValueAboveThemHeldToInt32) {
    struct Fall {
        int64_t geld;
        int32_t wert;
        int32_t prozent;
        int32_t preis;
    };
    const Fall faelle[] = {
        {1'000'000, 500'000, 100, 2'250'000},  // 1.5 x (M + A) at 100 %
        {1'000'000, 500'000, 0, 750'000},
        {1'000'000, 500'000, 50, 1'500'000},
        {-3'000'000, 1'000'000, 100, -3'000'000},  // a company in debt has a negative price
        {3, 0, 50, 2},                             // 1.5 -> 1 and 1.5 -> 1: both halves truncate
        {-3, 0, 50, -2},                           // toward zero on both sides
        {0, -7, 100, -10},
        {1'500'000'000, 0, 100, int32_max},        // 2.25e9: no wrap to a negative price
        {1'000'000'000, 2'000'000'000, 0, 1'500'000'000},  // the sum past 32 bits, the price within
        {5'000'000'000, 0, 0, int32_max},
        {-5'000'000'000, 0, 100, int32_min},
        {std::numeric_limits<int64_t>::max(), int32_max, 100, int32_max},
        {std::numeric_limits<int64_t>::min(), int32_min, 100, int32_min},
        {1000, 0, 250, 1500},  // a percentage outside 0..100 counts as its nearest end
        {1000, 0, -20, 500},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(uebernahmepreis(f.geld, f.wert, f.prozent), f.preis) << f.geld << " " << f.wert << " " << f.prozent;
}

// Rival 0's area is x 68..127, y 44..113. Rival 1's is 80 further right, and rival 2's another 80
// right, reaching down to y 143. An area counts only when its index is below the listed count, so
// 148,44 with one rival gives -1.
TEST(GegnerInfoKlicks, AreasInOrderOnlyForListedRivalsAndTheThirdReachingY144) {
    struct Fall {
        platform::Point p;
        int anzahl;
        int position;
    };
    const Fall faelle[] = {
        {{68, 44}, 1, 0},   {{127, 113}, 1, 0}, {{128, 80}, 3, -1}, {{67, 80}, 3, -1}, {{100, 114}, 3, -1},
        {{148, 44}, 1, -1}, {{148, 44}, 2, 1},  {{207, 113}, 3, 1}, {{150, 120}, 3, -1},
        {{228, 44}, 2, -1}, {{228, 44}, 3, 2},  {{287, 143}, 3, 2}, {{250, 130}, 3, 2}, {{250, 144}, 3, -1},
        {{288, 100}, 3, -1}, {{100, 80}, 0, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(POPUP_GEGNER_INFO::position_bei(f.p, f.anzahl), f.position) << f.p.x << "," << f.p.y << " " << f.anzahl;
}

// The real pop-up on the panel, rivals 0 and 2 active; rival 2 is the second listed.
class GegnerInfo : public Popups {
protected:
    // `geld[0]` is the player, and `geld[i + 1]` with `statistik.wert_monat[i + 1]` belong to
    // rival i. Rival 1 is inactive, and the year equals every rival's take-over year.
    void SetUp() override {
        Popups::SetUp();
        popup_fabrik_setzen(nullptr);
        // The statistics are global and are cleared so bookings from other tests cannot leak in.
        statistik = {};
        u.d().gegner[1]->zustand = Gegner::zustand_inaktiv;
        u.d().jahr = 2000;
        for (const auto& g : u.d().gegner) g->uebernahme_jahr = 2000;
        u.d().geld = {0, 1'000'000, 5'000'000, 2'000'000};
        statistik.wert_monat[3][laufend] = 1'000'000;  // rival 2: price 3,000,000 x 1.5 = 4,500,000 at 100 %
    }
    // Returns null once the panel has closed the pop-up.
    POPUP_GEGNER_INFO* info() { return dynamic_cast<POPUP_GEGNER_INFO*>(p->gegner_info.get()); }
    POPUP_GEGNER_INFO& oeffnen() {
        senden(UM_GEGNER_INFO_OEFFNEN);
        EXPECT_NE(info(), nullptr);
        return *info();
    }
    void klick(platform::Point punkt) { ws().send(info()->id(), platform::msg::lbutton_down, 0, platform::point_param(punkt)); }
    void befehl(uint32_t id) { ws().send(info()->id(), platform::msg::command, id); }
};

TEST_F(GegnerInfo, ListsTheActiveRivalsInSlotOrderAndAClickChoosesTheShownRival) {
    POPUP_GEGNER_INFO& g = oeffnen();
    EXPECT_EQ(g.anzahl, 2);
    EXPECT_EQ(g.gegner_liste[0], 0);
    EXPECT_EQ(g.gegner_liste[1], 2);
    EXPECT_EQ(g.auswahl, 0);
    EXPECT_EQ(g.antwort.gewaehlt, 0);  // what the main loop's money watch follows
    klick({150, 50});
    EXPECT_EQ(g.auswahl, 1);
    EXPECT_EQ(g.antwort.gewaehlt, 2);
    klick({250, 50});  // no third rival: nothing changes
    EXPECT_EQ(g.auswahl, 1);
    // Kapital 2,000,000 plus a value of 1,000,000 gives wert 3,000,000. Points are 3,000,000 /
    // 2,000,000 truncated, that is 1.
    EXPECT_EQ(g.skriptzeilen().at(0), "gegnerinfo liste 0 2 auswahl 1 preis 4500000 kapital 2000000 wert 3000000 punkte 1");
}

TEST_F(GegnerInfo, StatusFiguresFromTheRivalsCompanyAndTheYearRule) {
    // 3,000,000,000 plus the value 1,000,000 gives 3,001,000,000, which needs 64 bits.
    u.d().geld[3] = 3'000'000'000;
    statistik.gewinn_summe[3].letztes_jahr = -400;
    statistik.fahrzeuge_monat[3][laufend] = 7;
    statistik.wege_monat[3][laufend] = 90;
    const Gegner& r = *u.d().gegner[2];
    Gegnerzahlen z = gegnerzahlen(r);
    EXPECT_EQ(z.kapital, int32_max);  // held, not wrapped below 0
    EXPECT_EQ(z.vorjahresgewinn, -400);
    EXPECT_EQ(z.fahrzeuge, 7);
    EXPECT_EQ(z.netzlaenge, 90);
    EXPECT_EQ(z.firmenwert, int32_max);
    EXPECT_EQ(z.punkte, 1500);  // 3.001e9 / 2e6, past what 32 bits hold
    EXPECT_TRUE(z.kaufbar);     // the take-over year itself counts
    u.d().jahr = 1999;
    z = gegnerzahlen(r);
    EXPECT_FALSE(z.kaufbar);
}

// `ID_LOAD_ABBRUCH` is the take-over command and `ID_PROD_OK` closes. The player's money must
// exceed the price, and the year must not be before the take-over year.
TEST_F(GegnerInfo, RefusalsLeaveMoneyStatisticsAndThePopupAlone) {
    struct Fall {
        int32_t jahr;
        int64_t geld;
    };
    // Before the take-over year; money equal to the price is not enough.
    for (const Fall f : {Fall{1999, 100'000'000}, Fall{2000, 4'500'000}, Fall{2000, 0}}) {
        u.d().jahr = f.jahr;
        u.d().geld[0] = f.geld;
        oeffnen();
        klick({150, 50});
        befehl(ID_LOAD_ABBRUCH);
        ASSERT_NE(info(), nullptr) << f.jahr << " " << f.geld;
        EXPECT_EQ(u.d().geld[0], f.geld);
        EXPECT_EQ(statistik.bilanz[Bilanzzeile::abriss][0].dieses_jahr, 0);
        EXPECT_NE(u.d().gegner[2]->zustand, Gegner::zustand_inaktiv);
        befehl(ID_PROD_OK);
        EXPECT_EQ(info(), nullptr);
        EXPECT_NE(u.d().gegner[2]->zustand, Gegner::zustand_inaktiv);
    }
}

TEST_F(GegnerInfo, ATakeOverPaysBooksAndHandsTheChosenRivalOver) {
    // One more than rival 2's price of 4,500,000, so 1 is left afterwards.
    u.d().geld[0] = 4'500'001;
    statistik.gewinn_summe[0].dieses_jahr = 100;
    oeffnen();
    klick({150, 50});
    befehl(ID_LOAD_ABBRUCH);
    EXPECT_EQ(info(), nullptr);
    EXPECT_EQ(u.d().geld[0], 1);
    EXPECT_EQ(statistik.gewinn_summe[0].dieses_jahr, 100 - 4'500'000);
    EXPECT_EQ(statistik.gewinn_monat[0][laufend], -4'500'000);
    EXPECT_EQ(statistik.gewinn_jahr[0][laufend], -4'500'000);
    EXPECT_EQ(statistik.kasse_summe[0].dieses_jahr, -4'500'000);
    EXPECT_EQ(statistik.kasse_monat[0][laufend], -4'500'000);
    EXPECT_EQ(statistik.kasse_jahr[0][laufend], -4'500'000);
    EXPECT_EQ(statistik.ausgaben_monat[0][laufend], 4'500'000);
    EXPECT_EQ(statistik.ausgaben_jahr[0][laufend], 4'500'000);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::abriss][0].dieses_jahr, 4'500'000);
    EXPECT_EQ(u.d().gegner[2]->zustand, Gegner::zustand_inaktiv);
    EXPECT_EQ(statistik.uebernommen, (std::array<int32_t, 3>{0, 0, 1}));
    EXPECT_NE(u.d().gegner[0]->zustand, Gegner::zustand_inaktiv);
    EXPECT_EQ(u.d().geld[3], 2'000'000);  // the rival's money is not transferred
}

TEST_F(GegnerInfo, ANegativePriceRaisesThePlayersMoney) {
    // Without a click, rival 0 stays chosen. Its sum is -3,000,000 with no value, so the price is
    // -4,500,000 and paying it raises the player's money from 0.
    u.d().geld[1] = -3'000'000;
    oeffnen();
    befehl(ID_LOAD_ABBRUCH);
    EXPECT_EQ(info(), nullptr);
    EXPECT_EQ(u.d().geld[0], 4'500'000);
    EXPECT_EQ(u.d().gegner[0]->zustand, Gegner::zustand_inaktiv);
}

TEST_F(GegnerInfo, LineNewsReportsWithLabelsNegativeGroupsAndTheYearRule) {
    // Firmenwert is -1,234,567 + 0. The price is -617,283 (half, truncated toward zero) +
    // -1,234,567 = -1,851,850, and points -1,234,567 / 2,000,000 truncate to 0.
    u.d().geld[3] = -1'234'567;
    statistik.wert_monat[3][laufend] = 0;
    statistik.gewinn_summe[3].letztes_jahr = 5000;
    u.d().gegner_profile[2].name = {'S', 'a', 'n', 't', 'e', 'l'};
    const std::array<std::string, 7> t = POPUP_NEUE_GEGNER_LINIE::texte(*u.d().gegner[2]);
    EXPECT_EQ(t[0], "Santel");
    EXPECT_EQ(t[1], "hat eine neue Produktion er\x1e" "ffnet.");
    EXPECT_EQ(t[3], "Kapital: -1.234.567,-");
    EXPECT_EQ(t[4], "Vorjahresgewinn: 5.000,-");
    EXPECT_EQ(t[5], "Firmenwert: -1.234.567,-");
    EXPECT_EQ(t[6], "Punkte: 0");
    senden(UM_GEGNER_LINIE_FERTIG, 2);
    ASSERT_NE(p->neue_gegner_linie, nullptr);
    EXPECT_EQ(p->neue_gegner_linie->skriptzeilen().at(0),
              "neue_gegner_linie gegner 2 | Kapital: -1.234.567,- | \x1c" "bernahmepreis: -1.851.850,-");
    // Year 1989 is before the take-over year 2000. The script line is built on each call, so it
    // shows the new state without reopening.
    u.d().jahr = 1989;
    EXPECT_EQ(p->neue_gegner_linie->skriptzeilen().at(0),
              "neue_gegner_linie gegner 2 | Kapital: -1.234.567,- | \x1c" "bernahmepreis: Zur Zeit nicht m\x1eglich");
}

TEST_F(GegnerInfo, GoToSiteCentresOnTheNewestLinesFactoryAndAfterATakeOverOnlyCloses) {
    Gegner& r = *u.d().gegner[2];
    // The line added last counts as the newest, so the view goes to factory 100,60 and not 10,10.
    Gegner_linie* alt = r.linien.hinzufuegen(5, 5);
    alt->fabrik_x = 10;
    alt->fabrik_y = 10;
    Gegner_linie* neu = r.linien.hinzufuegen(7, 7);
    neu->fabrik_x = 100;
    neu->fabrik_y = 60;
    u.d().zoom_wahl = 1;
    u.sicht().zoom = 1;
    const auto hinfahren = [&] {
        senden(UM_GEGNER_LINIE_FERTIG, 2);
        ASSERT_NE(p->neue_gegner_linie, nullptr);
        ws().send(p->neue_gegner_linie->id(), platform::msg::command, ID_LOAD_ABBRUCH);
        EXPECT_EQ(p->neue_gegner_linie, nullptr);
    };
    hinfahren();
    EXPECT_EQ(u.sicht().scroll_h, 20.0);
    EXPECT_EQ(u.sicht().scroll_v, 60.0);
    // Taken over: the line list is empty, the button closes without moving the view.
    senden(UM_GEGNER_INFO_OEFFNEN);
    // Enough money for rival 2's price, so the take-over goes through and empties its line list.
    u.d().geld[0] = 100'000'000;
    klick({150, 50});
    befehl(ID_LOAD_ABBRUCH);
    ASSERT_EQ(r.linien.anzahl, 0);
    u.sicht().scroll_h = 3.0;
    u.sicht().scroll_v = 4.0;
    hinfahren();
    EXPECT_EQ(u.sicht().scroll_h, 3.0);
    EXPECT_EQ(u.sicht().scroll_v, 4.0);
}

}  // namespace

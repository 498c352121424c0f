// A rival's line upkeep: the product switch of an extension, when a modernisation starts, the network
// it collects (each field once), the conversion field by field with its payments, and the new train.
#include <gtest/gtest.h>

#include <set>

#include "land/richtungen.h"
#include "rivals/gegner_linien_umgebung.h"
#include "state/statistik.h"
#include "support/testgebaeude.h"

namespace {

// A factory that remembers what it was told to make.
class Merkfabrik : public Testgebaeude {
public:
    using Testgebaeude::Testgebaeude;
    void produkt_setzen(int p) override { gemacht = p; }
    int produkt() override { return gemacht; }
    int gemacht = -1;
};

class Gegner_ausbau : public MitGegnerlinie {
protected:
    void SetUp() override {
        MitGegnerlinie::SetUp();
        g().zuege_kaufen();
        Gegner_linie& l = *g().linien.hinzufuegen(job().laden_x, job().laden_y);
        const int32_t nummer = l.nummer;
        l = job();
        l.nummer = nummer;
        l.naechste = nullptr;
        l.ladencode = 21;
        g().linie = &l;
        spiel().gegner_am_zug = 0;
    }
    Gegner_linie& linie() { return *g().linien.erster; }
    Fahrzeug& zug() { return *linie().zug; }
    int32_t zustand() { return g().zustand; }

    // A small catalogue: 0 timber and 1 ore; 2 the line's product, of timber, at shop 21 with a margin
    // of 50; 3 the same margin at a higher price; 4 at another shop; 5 a margin of 60 (not yet
    // available); 6 of two inputs; 7 of ore.
    void katalog() {
        for (Produkt& p : spiel().produkte) p = Produkt{};
        const auto p = [this](int i, int eingang, int hersteller, int laden, int preis, int kosten, int da) {
            Produkt& q = spiel().produkte[static_cast<size_t>(i)];
            q.eingaenge[0] = static_cast<uint8_t>(eingang);
            q.hersteller = static_cast<uint8_t>(hersteller);
            q.laden_typ = static_cast<uint8_t>(laden);
            q.preis = preis;
            q.stueckkosten = kosten;
            q.verfuegbar = da;
        };
        p(0, 255, 6, 0, 10, 0, 1);
        p(1, 255, 5, 0, 10, 0, 1);
        p(2, 0, 10, 21, 100, 50, 1);
        p(3, 0, 10, 21, 200, 150, 1);
        p(4, 0, 10, 22, 900, 100, 1);
        p(5, 0, 10, 21, 90, 30, 0);
        p(6, 0, 10, 21, 900, 100, 1);
        spiel().produkte[6].eingaenge[1] = 1;
        p(7, 1, 10, 21, 900, 100, 1);
        linie().produkt = 2;
        auto fabrik = std::make_unique<Merkfabrik>(100, 100);
        fabrik_ = fabrik.get();
        liste().gebaeude[700] = std::move(fabrik);
        feld(100, 100).wort8_setzen(15 * 1024 + 700);
        feld(100, 100).gebaude_setzen(1);
        linie().fabrik_x = linie().fabrik_y = 100;
    }
    Merkfabrik* fabrik_ = nullptr;

    // A rail field of company `firma` with its piece and connections.
    void schiene(int x, int y, int teil, int maske, int firma = 1, int art = Wegart::schiene) {
        feld(x, y).wegart_setzen(art);
        feld(x, y).wegteil_setzen(teil);
        feld(x, y).gleisr_setzen(maske);
        feld(x, y).spieler_setzen(firma);
    }
    void bruecke(int x, int y, int teil, bool ende) {
        feld(x, y).bridge_setzen(1);
        feld(x, y).brueckenende_setzen(ende ? 1 : 0);
        feld(x, y).wort8_setzen(teil + 16 * Wegart::schiene);
    }
    // Row 50: rail 40..44, a bridge 45..48 (ends 45 and 48, decks between), rail 49..52.
    void bahn_mit_bruecke() {
        for (int x = 40; x <= 52; ++x) schiene(x, 50, 2, (x > 40 ? WESTEN : 0) | (x < 52 ? OSTEN : 0));
        bruecke(45, 50, 5, true);
        bruecke(46, 50, 11, false);
        bruecke(47, 50, 11, false);
        bruecke(48, 50, 6, true);
        for (int x : {46, 47}) {
            feld(x, 50).wegart_setzen(0);
            feld(x, 50).wegteil_setzen(0);
            feld(x, 50).spieler_setzen(0);
        }
    }
    std::vector<std::pair<int, int>> paare() {
        std::vector<std::pair<int, int>> v;
        for (auto* p = g().paare.kopf; p != nullptr; p = p->naechstes) v.emplace_back(p->a, p->b);
        return v;
    }
};

TEST_F(Gegner_ausbau, TheExtensionSwitchesOnlyToAStrictlyBetterProductOfTheChainTheShopSells) {
    katalog();
    // Equal margin at a higher price, another shop's product, two inputs, another raw material: P stays.
    zug().ladeplan_neu = 0;
    g().zustand = 250;
    g().denken();
    EXPECT_EQ(linie().produkt, 2);
    EXPECT_EQ(zug().ladeplan_neu, 1);
    EXPECT_EQ(zustand(), Gegner::zustand_entscheiden) << "no line after the last";
    EXPECT_EQ(fabrik_->gemacht, -1);
    // A strictly larger margin: the line, the factory and the train switch, and the turn ends.
    spiel().produkte[5].verfuegbar = 1;
    g().linie = &linie();
    g().zustand = 250;
    g().denken();
    EXPECT_EQ(linie().produkt, 5);
    EXPECT_EQ(fabrik_->gemacht, 5);
    for (size_t s = 0; s < 6; ++s) {
        EXPECT_EQ(zug().ladeauftraege[0][s].produkt, 0);
        EXPECT_EQ(zug().ladeauftraege[1][s].produkt, 5);
    }
    EXPECT_EQ(zustand(), Gegner::zustand_entscheiden);
    EXPECT_EQ(spiel().gegner_am_zug, -1);
}

TEST_F(Gegner_ausbau, NoProfitableProductEndsTheTurnOnceThenPassesTheLineOver) {
    katalog();
    for (int i : {3, 4, 6, 7}) spiel().produkte[static_cast<size_t>(i)].verfuegbar = 0;
    spiel().produkte[2].preis = 50;  // a market event takes the margin to 0
    Gegner_linie& alt = linie();
    Fahrzeug& z = zug();
    g().linien.hinzufuegen(10, 10);  // a newer line without a train, in front
    g().linie = &alt;
    z.ladeplan_neu = 1;
    g().zustand = 250;
    g().denken();
    EXPECT_EQ(z.ladeplan_neu, 0);
    EXPECT_EQ(zustand(), Gegner::zustand_entscheiden);
    EXPECT_EQ(alt.produkt, 2);
    // Now the line is passed over: the cursor starts at the trainless one, passes it and this one.
    g().linie = g().linien.erster;
    g().zustand = 250;
    spiel().gegner_am_zug = 0;
    g().denken();
    EXPECT_EQ(g().linie, &alt);
    EXPECT_EQ(zustand(), 250);
    g().denken();
    EXPECT_EQ(zustand(), Gegner::zustand_entscheiden) << "no line after it";
    EXPECT_EQ(g().linie, nullptr);
    EXPECT_EQ(z.ladeplan_neu, 0);
}

TEST_F(Gegner_ausbau, TheCustomerFigureComesFromTheShopsCityAndAShopOutsideKeepsIt) {
    katalog();
    linie().wert = 1234;
    feld(linie().laden_x, linie().laden_y).stadtnum_setzen(0);
    g().zustand = 250;
    g().denken();
    EXPECT_EQ(linie().wert, 1234);
    // A city number whose slot is empty: the figure stays too.
    feld(linie().laden_x, linie().laden_y).stadtnum_setzen(30);
    g().linie = &linie();
    g().zustand = 250;
    g().denken();
    EXPECT_EQ(linie().wert, 1234);
    // In a city the figure is taken afresh.
    stadt(3, linie().laden_x - 5, linie().laden_y - 5);
    feld(linie().laden_x, linie().laden_y).stadtnum_setzen(3);
    g().linie = &linie();
    g().zustand = 250;
    g().denken();
    EXPECT_EQ(linie().wert, 0) << "an empty city has no customers";
}

TEST_F(Gegner_ausbau, AModernisationStartsFrom1996WithMoreThan100000) {
    struct Fall {
        int jahr;
        int64_t geld;
        bool startet;
    };
    for (const Fall& f : {Fall{1996, 100'000, false}, Fall{1996, 100'001, true}, Fall{1995, 10'000'000, false}}) {
        neu_anfangen();
        spiel().jahr = f.jahr;
        spiel().geld[1] = f.geld;
        for (size_t m = 10; m < 19; ++m) spiel().fahrzeugtypen[m].jahr = 2050;  // nothing to renew
        g().zustand = 270;
        g().denken();
        EXPECT_EQ(g().generation, 4) << f.jahr;
        EXPECT_EQ(zustand() == 280, f.startet) << f.jahr << " " << f.geld;
        EXPECT_EQ(linie().zug == nullptr, f.startet) << "the old train is scrapped";
        EXPECT_EQ(fahrzeug_liste.leer(), f.startet);
        if (f.startet) EXPECT_EQ(g().wartezaehler, 75);
        if (!f.startet) EXPECT_EQ(g().stadt, -1) << "past the last line";
    }
}

TEST_F(Gegner_ausbau, TheNetworkIsCollectedOverBridgesWithEveryFieldOnce) {
    bahn_mit_bruecke();
    g().netz_erfassen(40, 50, Wegart::schiene);
    const auto v = paare();
    const std::set<std::pair<int, int>> einmal(v.begin(), v.end());
    EXPECT_EQ(einmal.size(), v.size()) << "a field before a bridge end is not collected twice";
    EXPECT_EQ(v.size(), 13u);
    for (int x = 40; x <= 52; ++x) EXPECT_EQ(einmal.count({x, 50}), 1u) << x;
    EXPECT_EQ(v.back(), std::make_pair(40, 50)) << "the start first, newest in front";
}

TEST_F(Gegner_ausbau, TheConversionRelaysEveryFieldAndPaysRemovalAndNewRail) {
    bahn_mit_bruecke();
    // A level crossing at 50 with the road across it; someone else's rail beyond.
    schiene(50, 50, 16, WESTEN | OSTEN);
    feld(50, 50).richtung_setzen(NORDEN | SUEDEN);
    for (int y : {49, 51}) {
        feld(50, y).wegart_setzen(Wegart::asphalt);
        feld(50, y).wegteil_setzen(1);
        feld(50, y).richtung_setzen(y == 49 ? SUEDEN : NORDEN);
    }
    feld(52, 50).spieler_setzen(2);
    g().generation = 4;
    g().netz_erfassen(40, 50, Wegart::schiene);
    const int felder = static_cast<int>(paare().size());
    spiel().geld[1] = 0;
    g().zustand = 280;
    for (int i = 0; i < felder; ++i) g().verbinden();
    EXPECT_EQ(zustand(), 290);
    for (int x = 40; x <= 51; ++x)
        if (x < 46 || x > 47) EXPECT_EQ(feld(x, 50).wegart(), Wegart::monorail) << x;
    EXPECT_EQ(feld(52, 50).wegart(), Wegart::schiene) << "another company's rail stays";
    for (int x = 45; x <= 48; ++x) {
        EXPECT_EQ(feld(x, 50).brueckentyp(), Wegart::monorail) << x;
        EXPECT_EQ(feld(x, 50).bridge(), 1) << x;
    }
    EXPECT_EQ(feld(46, 50).bridgeteil(), 11);
    EXPECT_EQ(feld(50, 50).wegteil(), 2) << "the crossing is plain rail";
    EXPECT_EQ(feld(50, 50).richtung(), 0);
    EXPECT_EQ(feld(50, 49).richtung() & SUEDEN, 0) << "the road ends at the rail";
    EXPECT_EQ(feld(50, 51).richtung() & NORDEN, 0);
    // Removal by the kind lying there (none on the decks), new rail on every field taken.
    const int64_t abriss = 11 * 290, neu = 13 * 360;
    EXPECT_EQ(spiel().geld[1], -(abriss + neu));
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::abriss][1].dieses_jahr, abriss);
    EXPECT_EQ(statistik.bilanz[Bilanzzeile::wege][1].dieses_jahr, neu);
}

TEST_F(Gegner_ausbau, AWholeModernisationRunsAtTheStatePaceAndBuysTheNewTrain) {
    spiel().jahr = 1996;
    spiel().geld[1] = 10'000'000;
    g().zustand = 270;
    g().denken();
    ASSERT_EQ(zustand(), 280);
    const int felder = static_cast<int>(paare().size());
    EXPECT_EQ(felder, 4) << "terminal 1's platform row";
    int schritte = 0;
    while (zustand() == 280 && schritte < 1000) {
        g().denken();
        ++schritte;
    }
    EXPECT_EQ(schritte, felder * 76);
    ASSERT_EQ(zustand(), 290);
    g().denken();
    EXPECT_EQ(zustand(), Gegner::zustand_entscheiden);
    ASSERT_NE(linie().zug, nullptr);
    EXPECT_EQ(linie().zug->wegart, Wegart::monorail);
    EXPECT_EQ(linie().zug->halteanzahl, 3);
    EXPECT_EQ(feld(61, 41).wegart(), Wegart::monorail);
}

}  // namespace

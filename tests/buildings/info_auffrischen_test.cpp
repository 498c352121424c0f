// A stock change of the building the info panel shows, as the world reports it through the windows'
// services: a shop's delivery and a producer's refill and sale redraw the control panel's info page
// at once (the main window has no use for that message), and tell the raw-material page of a producer;
// any other building, info kind or tool asks for no redraw.
#include <string>
#include <vector>

#include "buildings/laden.h"
#include "buildings/rohstoffwerke.h"
#include "gebaeude_umgebung.h"
#include "state/fenster_dienste.h"
#include "state/produkt.h"
#include "state/spiel_nachrichten.h"
#include "state/werkzeug_tabellen.h"

namespace {

constexpr int goldmine = 10, saegewerk = 11, chemie = 12, stahlwerk = 13, spielwaren = 21;
constexpr int holzzuege = 8;

class InfoAuffrischen : public MitGebaeuden {
protected:
    void SetUp() override {
        MitGebaeuden::SetUp();
        stadt(0, 10, 10);
        Fenster_dienste d;
        d.werkzeug = [this] { return werkzeug; };
        d.gewaehltes_gebaeude = [this] { return gewaehlt; };
        d.an_panel = [this](uint32_t code, uint32_t, int32_t) {
            if (code == UM_INFO_ANZEIGEN) ++panel;
            return 0;
        };
        d.an_hauptfenster = [this](uint32_t code, uint32_t, int32_t) {
            if (code == UM_INFO_ANZEIGEN) ++hauptfenster;
            return 0;
        };
        d.abbau_aktualisieren = [this](int x, int y) { abbauseite.push_back({x, y}); };
        fenster_dienste_setzen(std::move(d));
    }
    void TearDown() override {
        fenster_dienste_setzen({});
        MitGebaeuden::TearDown();
    }

    // A forest field with two tree sprites: a sawmill near it has wood to fell.
    void wald(int x, int y) {
        feld(x, y).wald_setzen(1);
        feld(x, y).wort8_setzen(0);
        feld(x, y).baum1_setzen(3);
        feld(x, y).baum2_setzen(5);
    }
    // The building shown in the info panel under its own info kind.
    void zeigen(Gebaude_basis& g) {
        gewaehlt = &g;
        spiel().info_art = info_art_fuer(gebaeudecode(g), g.produkt()).value_or(-1);
        panel = hauptfenster = 0;
        abbauseite.clear();
    }

    std::optional<int32_t> werkzeug = WERKZEUG_INFO;
    const Gebaude_basis* gewaehlt = nullptr;
    int panel = 0, hauptfenster = 0;
    std::vector<std::pair<int, int>> abbauseite;
};

// One unit of the first product the producer holds, sold to the player.
void eins_verkaufen(Gebaude_basis& g) {
    for (int produkt = 0; produkt < produkt_anzahl; ++produkt) {
        int32_t z = 0, n = 0;
        if (g.bestand(produkt, z, n) > 0) {
            ASSERT_EQ(g.ware_abgeben(produkt, 1, 1, 0), 1);
            return;
        }
    }
    FAIL() << "nothing in stock";
}

struct Fall {
    const char* name;
    int code;
    bool leeren;  // the stock sold down before, so the month has something to refill
    void (*aenderung)(Gebaude_basis&);
};

const Fall faelle[] = {
    {"shop delivery", spielwaren, false, [](Gebaude_basis& g) { g.ware_annehmen(holzzuege, 2, 1); }},
    {"mine refill", goldmine, true, [](Gebaude_basis& g) { g.takt(); }},
    {"mine sale", goldmine, false, eins_verkaufen},
    {"sawmill refill", saegewerk, true, [](Gebaude_basis& g) { g.takt(); }},
    {"sawmill sale", saegewerk, false, eins_verkaufen},
    {"chemical works refill", chemie, true, [](Gebaude_basis& g) { g.takt(); }},
    {"chemical works sale", chemie, false, eins_verkaufen},
    {"steelworks refill", stahlwerk, true, [](Gebaude_basis& g) { g.takt(); }},
    {"steelworks sale", stahlwerk, false, eins_verkaufen},
};

TEST_F(InfoAuffrischen, AStockChangeOfTheShownBuildingRedrawsTheControlPanelsInfoPageAtOnce) {
    spiel().minen_art = 0;
    int x = 20;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.code == saegewerk) wald(x - 3, 37);
        Gebaude_basis& g = *liste().bei(bauen(fall.code, x, 40, 1));
        x += 12;
        if (fall.leeren) eins_verkaufen(g);
        zeigen(g);
        ASSERT_GE(spiel().info_art, 0);
        fall.aenderung(g);
        EXPECT_EQ(panel, 1);
        EXPECT_EQ(hauptfenster, 0);
        if (fall.code != spielwaren) EXPECT_EQ(abbauseite, (std::vector<std::pair<int, int>>{{g.x, g.y}}));
    }
}

TEST_F(InfoAuffrischen, AnotherBuildingAnotherInfoKindOrAnotherToolAsksForNoRedraw) {
    spiel().minen_art = 0;
    Gebaude_basis& mine = *liste().bei(bauen(goldmine, 20, 40, 1));
    wald(37, 37);
    Gebaude_basis& saege = *liste().bei(bauen(saegewerk, 40, 40, 1));
    zeigen(saege);
    mine.takt();
    EXPECT_EQ(panel, 0) << "another building is shown";
    EXPECT_EQ(abbauseite.size(), 1u) << "the raw-material page decides itself whether it shows the mine";

    zeigen(mine);
    spiel().info_art = info_art_fuer(saegewerk, 0).value_or(-1);
    mine.takt();
    EXPECT_EQ(panel, 0) << "the panel shows another info kind";

    zeigen(mine);
    werkzeug = WERKZEUG_ZEIGER;
    mine.takt();
    EXPECT_EQ(panel, 0) << "the pointer tool";
    werkzeug = std::nullopt;
    mine.takt();
    EXPECT_EQ(panel, 0) << "no map view";
    EXPECT_EQ(hauptfenster, 0);
}

}  // namespace

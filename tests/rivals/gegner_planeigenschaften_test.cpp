// Plans on generated worlds: every plan a rival finishes keeps the rules of a line, checked here from
// the map alone, and the same seed gives the same plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "buildings/gebaeude_liste.h"
#include "land/welt_umgebung.h"
#include "rivals/gegner.h"
#include "rivals/gegner_zug.h"

namespace {

constexpr int schritte_hoechstens = 6000;

struct Flaeche {
    int x, y, w, h;
    bool trifft(const Flaeche& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

class Gegner_plaene : public MitWelt {
protected:
    // The rival of the profile plans from the decision until a plan is whole (state 30), starting over
    // whenever it gives up; the plan as text, empty without one in the steps given.
    std::string planen(int profil, uint32_t saat) {
        auto& platz = spiel().gegner[0];
        platz = std::make_unique<Gegner>(0, profil);
        Gegner& g = *platz;
        platform::zufall_start(saat);
        g.denkpause = 0;
        spiel().gegner_am_zug = -1;
        for (int i = 0; i < schritte_hoechstens && g.zustand != 30; ++i) {
            gegner_schritt();
            g.denkpause = 0;  // a rival that gave up tries again at once
        }
        if (g.zustand != 30) return {};
        pruefen(g, *g.auftrag);
        const Gegner_linie& a = *g.auftrag;
        std::string s = std::to_string(a.laden_x) + "," + std::to_string(a.laden_y) + " p" + std::to_string(a.produkt) +
                        " f" + std::to_string(a.fabrik_x) + "," + std::to_string(a.fabrik_y);
        for (size_t i = 0; i < 3; ++i)
            s += " t" + std::to_string(a.terminal_x[i]) + "," + std::to_string(a.terminal_y[i]) + "/" +
                 std::to_string(a.terminal_richtung[i]);
        return s;
    }

    bool belegt(int x, int y) {
        const Feld& f = feld(x, y);
        const bool haus = f.stadtnum() >= 1 && !f.wald() && !f.bridge() && !f.gebaude() && f.stadtb() != 0;
        return f.bridge() || f.wegteil() != 0 || haus || f.gebaude();
    }
    // The area lies on the map, nothing stands on it, and it can be levelled: with L the height of its
    // first field, one of the levels L - 1 (from L 3), L (not with a height 0 beside L 1) and L + 1 lies
    // within 1 of every height; at L 0 none does.
    void frei_und_eben(const Flaeche& r, const std::string& was) {
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= karten_groesse && r.y + r.h <= karten_groesse) << was;
        int tief = 99, hoch = -1;
        for (int u = r.x; u < r.x + r.w; ++u)
            for (int v = r.y; v < r.y + r.h; ++v) {
                EXPECT_FALSE(belegt(u, v)) << was << " at " << u << " " << v;
                tief = std::min(tief, feld(u, v).hoehe());
                hoch = std::max(hoch, feld(u, v).hoehe());
            }
        const int L = feld(r.x, r.y).hoehe();
        auto reicht = [&](int t) { return hoch - t <= 1 && t - tief <= 1; };
        const bool eben = L != 0 && ((L >= 3 && reicht(L - 1)) || (reicht(L) && !(L == 1 && tief == 0)) || reicht(L + 1));
        EXPECT_TRUE(eben) << was << ": heights " << tief << ".." << hoch << " from " << L;
    }

    void pruefen(const Gegner& g, const Gegner_linie& a) {
        const int S = g.ladencode == 40 ? 3 : 2;
        SCOPED_TRACE("shop " + std::to_string(a.laden_x) + " " + std::to_string(a.laden_y));
        // The plot: on land, no building, no way but city streets, a customer potential above 800.
        for (int u = a.laden_x; u < a.laden_x + S; ++u)
            for (int v = a.laden_y; v < a.laden_y + S; ++v) {
                ASSERT_TRUE(auf_der_karte(u, v));
                EXPECT_NE(feld(u, v).teile_art(), 0);
                EXPECT_FALSE(feld(u, v).gebaude());
                EXPECT_TRUE(feld(u, v).wegteil() == 0 || feld(u, v).wegart() == Wegart::stadtstrasse);
            }
        EXPECT_GT(a.wert, 800);
        // The product: available, one input, sold by the shop, made by the factory planned.
        ASSERT_LT(a.produkt, produkt_anzahl);
        const Produkt& p = spiel().produkte[a.produkt];
        EXPECT_EQ(p.verfuegbar, 1);
        EXPECT_NE(p.eingaenge[0], kein_produkt);
        EXPECT_EQ(p.eingaenge[1], kein_produkt);
        EXPECT_EQ(p.laden_typ, g.ladencode);
        EXPECT_GT(p.preis - p.stueckkosten, 0);
        const std::pair<int, int> fabriken[] = {{10, 15}, {12, 17}, {13, 18}, {14, 19}, {20, 37}, {21, 38}};
        EXPECT_TRUE(std::ranges::find(fabriken, std::pair<int, int>{p.hersteller, a.fabrikcode}) != std::end(fabriken));
        // The raw producer: a building of its type, in the distance band of the year.
        ASSERT_LE(a.quelle, 3);
        const auto& q = a.quellen[a.quelle];
        const Gebaude_basis* quelle = welt().gebaeude().bei(feld(q[0], q[1]).geb_num());
        ASSERT_NE(quelle, nullptr);
        EXPECT_EQ(quelle->typ, 10 + a.quelle);
        const int d = std::abs(a.laden_x - q[0]) + std::abs(a.laden_y - q[1]) + 1;
        const int reichweite = spiel().jahr >= 1990 ? 40 : spiel().jahr >= 1975 ? 35 : 30;
        EXPECT_TRUE(d >= 15 && d <= reichweite) << d;
        // Factory and terminals: free level ground, and no two of them or the shop overlapping.
        const Gebaude_typ& ft = spiel().gebaeudetypen[a.fabrikcode];
        const Flaeche fabrik{a.fabrik_x, a.fabrik_y, ft.breite, ft.hoehe};
        frei_und_eben({fabrik.x - 1, fabrik.y - 1, fabrik.w + 2, fabrik.h + 2}, "factory");
        std::vector<Flaeche> teile{{a.laden_x, a.laden_y, S, S}, fabrik};
        for (size_t i = 0; i < 3; ++i) {
            const bool quer = a.terminal_richtung[i] % 2 == 1;
            ASSERT_LE(a.terminal_richtung[i], 3);
            const Flaeche t{a.terminal_x[i], a.terminal_y[i], quer ? 3 : 4, quer ? 4 : 3};
            frei_und_eben({t.x - 1, t.y - 1, t.w + 2, t.h + 2}, "terminal " + std::to_string(i));
            teile.push_back(t);
        }
        for (size_t i = 0; i < teile.size(); ++i)
            for (size_t j = i + 1; j < teile.size(); ++j) EXPECT_FALSE(teile[i].trifft(teile[j])) << i << " meets " << j;
    }
};

TEST_F(Gegner_plaene, EveryFinishedPlanKeepsTheRulesAndSeedsRepeatIt) {
    int plaene = 0;
    std::string erster;
    for (uint32_t welt_saat : {3u, 5u, 8u}) {
        platform::zufall_start(welt_saat);
        einstellen(1 + static_cast<int>(welt_saat % 4), 2, 2, 2, 4, 4);
        welt().gebaeude().alle_loeschen();
        generieren();
        spiel().jahr = 1960 + static_cast<int32_t>(welt_saat) * 4;
        for (int profil = 0; profil < gegner_profil_anzahl; ++profil) {
            SCOPED_TRACE("world " + std::to_string(welt_saat) + " profile " + std::to_string(profil));
            const std::string plan = planen(profil, 100 + welt_saat * 10 + static_cast<uint32_t>(profil));
            if (plan.empty()) continue;
            ++plaene;
            EXPECT_EQ(planen(profil, 100 + welt_saat * 10 + static_cast<uint32_t>(profil)), plan);
        }
    }
    EXPECT_GE(plaene, 3);
}

}  // namespace

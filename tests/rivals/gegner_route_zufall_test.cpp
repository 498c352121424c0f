// Rival lines on many random maps with hills, lakes, roads, houses and another company's rail, run
// through the rival's state machine from the first route set-up to the train state or the failure:
// every slice ends, a finished line is the rival's rail from terminal to terminal and its terminals
// are joined in the junction graph, a failed one leaves no rail, nobody else's way goes, and the money
// the rival lost is what its way, terrain and demolition rows booked.
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "gegner_routenlauf.h"
#include "land/karte.h"
#include "land/wegregeln.h"
#include "rivals/gegner_route_umgebung.h"

namespace {

namespace lauf = gegner_routenlauf;

class GegnerRouteZufall : public MitGegnerroute {
protected:
    std::mt19937 zufall;
    int wuerfeln(int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall); }

    // Hills and lakes on the area 20..120; `dicht` many more lakes.
    void landschaft_wuerfeln(bool dicht) {
        vorlage("alle hoehe 3");
        for (auto& g : gebaude_liste->gebaeude) g.reset();
        netz().knoten_freigeben();
        for (int i = 0; i < 6; ++i) {
            const int x = wuerfeln(25, 115), y = wuerfeln(25, 115), n = wuerfeln(1, 4);
            for (int k = 0; k < n; ++k) MitKarte::land().anheben(x, y, 0);
        }
        for (int i = 0; i < (dicht ? 12 : 3); ++i) {
            const int x = wuerfeln(25, 115), y = wuerfeln(25, 115);
            for (int k = 0; k < 3; ++k) MitKarte::land().absenken(x, y, 0);
        }
    }

    // Roads, houses and company 2's rail around the terminals; `dicht` a town's worth of houses.
    void hindernisse_wuerfeln(bool dicht) {
        netz().bauart_waehlen(1);
        for (int i = 0; i < 3; ++i) {
            const int a = wuerfeln(20, 120), b = wuerfeln(20, 120), q = wuerfeln(20, 120);
            if (i % 2 == 0)
                netz().strasse_legen_x(a, b, q);
            else
                netz().strasse_legen_y(a, b, q);
        }
        netz().bauart_waehlen(3);
        netz().schiene_legen_x(wuerfeln(20, 60), wuerfeln(70, 120), wuerfeln(20, 120), 2);
        netz().schiene_legen_y(wuerfeln(20, 60), wuerfeln(70, 120), wuerfeln(20, 120), 2);
        for (int i = 0; i < (dicht ? 1500 : 40); ++i) {
            Feld& h = f(wuerfeln(20, 120), wuerfeln(20, 120));
            if (h.wegteil() != 0 || h.teile_art() == 0 || h.geb_num() != 0) continue;
            h.stadtnum_setzen(1);
            h.stadtb_setzen(wuerfeln(1, 20));
        }
    }

    // Three terminals on free level ground; false when no site was found.
    bool terminals_wuerfeln() {
        rivale().auftrag = nullptr;
        rivale().auftraege.leeren();
        for (int i = 0; i < 3; ++i) {
            bool gesetzt = false;
            for (int versuch = 0; versuch < 200 && !gesetzt; ++versuch) {
                const int x = wuerfeln(25, 110), y = wuerfeln(25, 110), r = wuerfeln(0, 3);
                bool frei = true;
                for (int dx = -1; dx <= 4; ++dx)
                    for (int dy = -1; dy <= 4; ++dy)
                        frei = frei && f(x + dx, y + dy).teile_diff() == 0 && f(x + dx, y + dy).teile_art() != 0 &&
                               f(x + dx, y + dy).geb_num() == 0 && f(x + dx, y + dy).wegteil() == 0;
                if (frei) gesetzt = terminal(i, x, y, r) != 0;
            }
            if (!gesetzt) return false;
        }
        return true;
    }

    // Every way of someone else, as (field, kind).
    std::set<std::pair<int, int>> fremde_wege() {
        std::set<std::pair<int, int>> w;
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y)
                if (f(x, y).wegteil() != 0 && (f(x, y).spieler() != 1 || bahnuebergang(f(x, y).wegteil()) || f(x, y).wegart() < 4))
                    w.insert({x * karten_groesse + y, f(x, y).wegart()});
        return w;
    }

    int rivalenschienen() {
        int n = 0;
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y)
                if (f(x, y).wegteil() != 0 && f(x, y).spieler() == 1 && f(x, y).geb_num() == 0 && f(x, y).wegart() >= 4) ++n;
        return n;
    }

    // The junctions on terminal i's footprint.
    std::vector<int> terminalknoten(int i) {
        const Gegner_linie& j = *rivale().auftrag;
        const auto k = static_cast<size_t>(i);
        const bool quer = j.terminal_richtung[k] % 2 == 0;
        std::vector<int> n;
        for (int dx = 0; dx < (quer ? 4 : 2); ++dx)
            for (int dy = 0; dy < (quer ? 2 : 4); ++dy)
                if (const int nr = f(j.terminal_x[k] + dx, j.terminal_y[k] + dy).knotennummer(); nr != 0) n.push_back(nr);
        return n;
    }

    // The junction graph gives a distance from terminal a to terminal b.
    bool verbunden(int a, int b) {
        for (const int von : terminalknoten(a)) {
            netz().entfernungen_berechnen(von);
            for (const int nach : terminalknoten(b))
                if (netz().zustand[static_cast<size_t>(nach)].entfernung >= 0) return true;
        }
        return false;
    }

    // The route's stack runs field by field (or over a bridge) over the rival's rail, each pair joined
    // in the rail masks.
    void strecke_pruefen(const Knotenstapel& s, int seed, int route) {
        const Gegner_knoten* vorher = nullptr;
        for (const Gegner_knoten* k = s.kopf; k != nullptr; vorher = k, k = k->naechster) {
            EXPECT_TRUE(f(k->x, k->y).wegteil() != 0 && f(k->x, k->y).spieler() == 1) << seed << " route " << route << " " << k->x << "," << k->y;
            if (vorher == nullptr) continue;
            const int d = std::abs(vorher->x - k->x) + std::abs(vorher->y - k->y);
            const bool bruecke = f(k->x, k->y).bridge() && f(vorher->x, vorher->y).bridge();
            EXPECT_TRUE(d == 1 || bruecke) << seed << " route " << route << " gap at " << k->x << "," << k->y;
            if (d != 1) continue;
            const int zu = vorher->x > k->x ? OSTEN : vorher->x < k->x ? WESTEN : vorher->y > k->y ? SUEDEN : NORDEN;
            const Feld& a = f(k->x, k->y);
            const int maske = a.wegart() >= 4 ? a.gleisr() : stueckmaske(schienenstueck(a.wegteil()));
            EXPECT_NE(maske & zu, 0) << seed << " route " << route << " not joined at " << k->x << "," << k->y;
        }
    }
};

TEST_F(GegnerRouteZufall, LinesOnRandomMapsEndBuiltWholeOrLeaveNothing) {
    int fertig = 0, gescheitert = 0;
    for (int seed = 1; seed <= 24; ++seed) {
        zufall.seed(static_cast<unsigned>(seed));
        landschaft_wuerfeln(seed % 3 == 0);
        if (!terminals_wuerfeln()) continue;
        hindernisse_wuerfeln(seed % 3 == 0);
        rivale().generation = 3;
        const std::set<std::pair<int, int>> fremd = fremde_wege();
        const int64_t geld_vorher = geld(), zeilen_vorher = zeilen(1);
        rivale().zustand = lauf::route0_vorbereiten;
        int schritte = 0;
        bool gelegt = false;
        while (schritte < 20000 && lauf::schritt(rivale())) {
            ++schritte;
            // Both routes laid (a short join of route 1 goes straight to the train state); the linking
            // that follows takes their stacks down.
            if ((rivale().zustand == lauf::route0_verbinden || rivale().zustand == lauf::verbinden) && !gelegt) {
                gelegt = true;
                strecke_pruefen(rivale().strecke[0], seed, 0);
                strecke_pruefen(rivale().strecke[1], seed, 1);
            }
        }
        ASSERT_LT(schritte, 20000) << seed;
        if (rivale().zustand == lauf::verbinden) {
            ++fertig;
            EXPECT_TRUE(gelegt) << seed;
            EXPECT_TRUE(verbunden(0, 2)) << seed;
            EXPECT_TRUE(verbunden(2, 1)) << seed;
        } else {
            ASSERT_EQ(rivale().zustand, lauf::fehlschlag) << seed;
            ++gescheitert;
            EXPECT_EQ(rivalenschienen(), 0) << seed;
        }
        for (const auto& [feld, art] : fremd)
            EXPECT_NE(spiel().felder[static_cast<size_t>(feld)].wegteil(), 0) << seed << " way at " << feld / 256 << "," << feld % 256;
        EXPECT_EQ(geld_vorher - geld(), zeilen(1) - zeilen_vorher) << seed;
    }
    // Both outcomes occur among the seeds.
    EXPECT_GT(fertig, 0);
    EXPECT_GT(gescheitert, 0);
}

}  // namespace

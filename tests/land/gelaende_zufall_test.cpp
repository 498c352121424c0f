// Thousands of raises, lowers and brush strokes on terrain with roads, buildings, houses, forest,
// bridges, tunnels and ships: the terrain stays valid, every change is all or nothing, and what it
// charges is what its preview said, booked as terrain work and nothing else.
#include <algorithm>
#include <array>
#include <vector>

#include "karten_umgebung.h"
#include "land/gelaende_pruefung.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

// Random positions are rand_lo + zufall(rand_hi - rand_lo), so x and y fall in 40..214.
constexpr int rand_lo = 40, rand_hi = 215;  // the region the steps work in

struct Ausschnitt {
    int x0, y0, x1, y1;
    std::vector<std::array<int, 3>> werte;  // height, ground, forest per field
};

class GelaendeZufall : public MitKarte {
protected:
    int zufall(int n) { return platform::zufall() % n; }

    // Collects the fields within rand of (x, y), clipped to 0..255, column by column.
    Ausschnitt ausschnitt(int x, int y, int rand) {
        Ausschnitt a{std::max(0, x - rand), std::max(0, y - rand), std::min(255, x + rand), std::min(255, y + rand), {}};
        for (int fx = a.x0; fx <= a.x1; ++fx)
            for (int fy = a.y0; fy <= a.y1; ++fy) a.werte.push_back({feld(fx, fy).hoehe(), feld(fx, fy).teile_art(), feld(fx, fy).wald()});
        return a;
    }
    // Rebuilds a window from a's center and half-width and compares its values with the stored
    // ones.
    bool unveraendert(const Ausschnitt& a) {
        return ausschnitt((a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2, (a.x1 - a.x0) / 2).werte == a.werte;
    }

    // Hills from the game's own raises, then everything that may stand in the way of a change.
    void gelaende_aufbauen() {
        // Raises in editor mode, so building the hills charges no one.
        spiel().spielart = Spielart::editor;
        for (int i = 0; i < 1500; ++i) land().anheben(rand_lo + zufall(rand_hi - rand_lo), rand_lo + zufall(rand_hi - rand_lo), 0);
        spiel().spielart = Spielart::frei;
        const auto irgendwo = [&](auto&& tun) {
            for (int i = 0; i < 120; ++i) tun(feld(rand_lo + zufall(rand_hi - rand_lo), rand_lo + zufall(rand_hi - rand_lo)));
        };
        irgendwo([](Feld& f) {
            f.wegart_setzen(Wegart::asphalt);
            f.wegteil_setzen(1);
        });
        irgendwo([](Feld& f) {
            f.stadtnum_setzen(3);
            f.stadtb_setzen(12);
        });
        irgendwo([](Feld& f) {
            // Forest is planted only on fields without a town number.
            if (f.stadtnum()) return;
            f.wald_setzen(1);
            f.baum1_setzen(5);
        });
        irgendwo([](Feld& f) {
            f.bridge_setzen(1);
            f.bridgeteil_setzen(9);
            f.brueckentyp_setzen(2);
        });
        irgendwo([](Feld& f) {
            f.tunnel_setzen(1);
            // The tunnel runs one below the field, never below 0.
            f.tunnelhoehe_setzen(std::max(0, f.hoehe() - 1));
        });
        irgendwo([](Feld& f) { f.tportal_setzen(1); });
        for (int i = 0; i < 20; ++i) {
            const int x = rand_lo + zufall(rand_hi - rand_lo), y = rand_lo + zufall(rand_hi - rand_lo);
            auto g = std::make_unique<Gebaude_basis>(x, y);
            welt().gebaeude().gebaeude[static_cast<size_t>(i + 1)] = std::move(g);
            // Each building gets its own number from 1 to 20 and is placed as type 20 over 4 x 4
            // fields.
            spiel().bau_typ = 20;
            land().gebaude_setzen(x, y, i + 1, 4, 4);
        }
        // Ships on the water along the shores.
        for (int schiffe = 0; schiffe < 12;) {
            const int x = rand_lo + zufall(rand_hi - rand_lo), y = rand_lo + zufall(rand_hi - rand_lo);
            // Keeps only water fields whose two diagonal neighbours are not both at height 0, so
            // ships lie near a shore; other draws are retried.
            if (feld(x, y).hoehe() != 0 || feld(x + 1, y + 1).hoehe() + feld(x - 1, y - 1).hoehe() == 0) continue;
            auto schiff = std::make_unique<Fahrzeug>();
            schiff->art = Fahrzeug::art_schiff;
            schiff->feld_x = schiff->bild_x = static_cast<uint8_t>(x);
            schiff->feld_y = schiff->bild_y = static_cast<uint8_t>(y);
            fahrzeug_liste.einfuegen(std::move(schiff));
            ++schiffe;
        }
    }
};

TEST_F(GelaendeZufall, EveryStepKeepsTheTerrainValidAndChargesWhatItsPreviewSaid) {
    gelaende_aufbauen();
    ASSERT_FALSE(fahrzeug_liste.leer());
    ASSERT_EQ(gelaende_pruefen(spiel().felder, welt().vorgaben()), std::vector<std::string>{});
    constexpr int pinsel[] = {1, 3, 4, 5, 6};
    int verweigert = 0, ausgefuehrt = 0;
    for (int schritt = 0; schritt < 2000; ++schritt) {
        SCOPED_TRACE(testing::Message() << "step " << schritt);
        const int x = rand_lo + zufall(rand_hi - rand_lo), y = rand_lo + zufall(rand_hi - rand_lo);
        const bool senken = zufall(2) == 1;
        const bool pinselstrich = zufall(5) == 0;
        // Brush strokes take no company argument and are measured on company 0; single corners go
        // to any of the four.
        const int firma = pinselstrich ? 0 : zufall(4);
        spiel().spielart = zufall(10) == 0 ? Spielart::editor : Spielart::frei;
        // A single corner uses brush size 1, so n is 1 and the window below is 23 around (x, y).
        welt().panel().pinsel = pinselstrich ? pinsel[zufall(5)] : 1;
        const int n = welt().panel().pinsel;

        const int vorschau = pinselstrich ? (senken ? land().flaeche_absenken_kosten(x, y) : land().flaeche_anheben_kosten(x, y))
                                          : (senken ? land().absenken_kosten(x, y) : land().anheben_kosten(x, y));
        std::array<int64_t, 4> geld{}, zeile{};
        for (int f = 0; f < 4; ++f) geld[f] = spiel().geld[f], zeile[f] = gelaendezeile(f);
        // The window covers the brush square plus 22 fields on every side; for example, n = 5
        // gives center (x+2, y+2) and half-width 27.
        const Ausschnitt vorher = ausschnitt(x + n / 2, y + n / 2, 22 + n);

        if (pinselstrich)
            senken ? land().flaeche_absenken(x, y) : land().flaeche_anheben(x, y);
        else
            senken ? land().absenken(x, y, firma) : land().anheben(x, y, firma);

        const std::vector<std::string> befunde =
            gelaende_pruefen(spiel().felder, welt().vorgaben(), {x - 24, y - 24, x + n + 24, y + n + 24});
        ASSERT_EQ(befunde, std::vector<std::string>{});
        // For every company, the money lost equals what its terrain line grew by, so nothing is
        // booked elsewhere and no other company pays.
        for (int f = 0; f < 4; ++f) EXPECT_EQ(geld[f] - spiel().geld[f], gelaendezeile(f) - zeile[f]) << "company " << f;
        const int64_t bezahlt = geld[firma] - spiel().geld[firma];
        if (spiel().spielart == Spielart::editor) EXPECT_EQ(bezahlt, 0);
        // A refused corner, with a preview below 1, must leave the window unchanged and cost
        // nothing; a brush stroke with such a preview is not judged either way.
        if (vorschau < 1 && !pinselstrich) {
            ++verweigert;
            EXPECT_TRUE(unveraendert(vorher));
            EXPECT_EQ(bezahlt, 0);
        } else if (vorschau >= 1) {
            ++ausgefuehrt;
            EXPECT_FALSE(unveraendert(vorher));
            // Outside the editor the charge is exactly the preview times 1000; for example, a
            // preview of 3 costs 3000.
            if (spiel().spielart != Spielart::editor) EXPECT_EQ(bezahlt, vorschau * 1000);
        }
        if (schritt % 500 == 499) ASSERT_EQ(gelaende_pruefen(spiel().felder, welt().vorgaben()), std::vector<std::string>{});
    }
    // Both outcomes were met often enough to mean something.
    EXPECT_GT(verweigert, 200);
    EXPECT_GT(ausgefuehrt, 700);
}

TEST_F(GelaendeZufall, HeightsThatBreakTheRuleAreLevelledWithEachCornerMovedOnce) {
    // A damaged map: a field of heights jumping by up to 14 between neighbours.
    for (int x = 100; x < 160; ++x)
        for (int y = 100; y < 160; ++y) feld(x, y).hoehe_setzen((x * 7 + y * 13) % 15);
    // Nothing outside 25 corners of the operation's corner can move.
    const auto hoehen = [&](int x, int y) {
        // Reads the 51 x 51 corners around (x, y) with the heben_senken mark folded in.
        std::vector<int> h;
        for (int fx = x - 25; fx <= x + 25; ++fx)
            for (int fy = y - 25; fy <= y + 25; ++fy) h.push_back(feld(fx, fy).hoehe() + 16 * feld(fx, fy).heben_senken());
        return h;
    };
    for (int i = 0; i < 200; ++i) {
        // Corners are drawn from 110..149, so each 51 x 51 window also reaches undamaged ground
        // around the damaged square.
        const int x = 110 + zufall(40), y = 110 + zufall(40);
        const std::vector<int> vorher = hoehen(x, y);
        const int64_t geld = spiel().geld[0];
        // Odd rounds lower and even rounds raise, all charged to company 0.
        i % 2 ? land().absenken(x, y, 0) : land().anheben(x, y, 0);
        const std::vector<int> nachher = hoehen(x, y);
        int bewegt = 0, vom_wasser = 0;
        for (size_t k = 0; k < vorher.size(); ++k) {
            ASSERT_LE(std::abs(nachher[k] - vorher[k]), 1);  // a mark left behind would show as 16
            bewegt += nachher[k] != vorher[k];
            // A corner lifted from 0 to 1 is counted a second time, as leaving water.
            vom_wasser += vorher[k] == 0 && nachher[k] == 1;
        }
        // Each moved corner costs 1000 and each corner lifted out of water another 1000; for
        // example, 10 moved corners with 2 of them from 0 cost 12000.
        EXPECT_EQ(geld - spiel().geld[0], 1000 * (bewegt + vom_wasser));
        // At most a 39 x 39 block of corners may move in one operation.
        EXPECT_LE(bewegt, 39 * 39);
    }
    // No field keeps a heben_senken mark once all 200 operations are done.
    for (const Feld& f : spiel().felder) ASSERT_EQ(f.heben_senken(), 0);
}

}  // namespace

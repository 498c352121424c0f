// The city and industry stages with doubles of their owners' services: founding a city (a bare city in
// the next free slot whose inhabitants the test chooses), the site check (the map's edge and the money)
// and the building list (a bare building that books its price).
#include <cmath>
#include <functional>

#include "karten_umgebung.h"
#include "land/generator_dienste.h"
#include "sites/bauregeln.h"

namespace {

constexpr int mine = 10, saegewerk = 11, chemiewerk = 12, stahlwerk = 13;

struct Gruendung {
    int x, y, wahl;
};
struct Bau {
    int typ, x, y, minen_art, baeume, stufe;
};

class Generatorstufen : public MitKarte {
protected:
    void SetUp() override {
        MitKarte::SetUp();
        for (Feld& f : spiel().felder) {
            f.hoehe_setzen(2);
            f.teile_art_setzen(1);
        }
        spiel().geld[0] = 1'000'000;
        einwohner = [this](int wahl) { return spiel().stadtgroesse[static_cast<size_t>(wahl)]; };
        Generator_dienste d;
        d.stadt_gruenden = [this](int x, int y) { return gruenden(x, y); };
        // The site rules as far as the generator leans on them: the map's edge, free fields, the money.
        d.bauplatz_pruefen = [this](int x, int y, int w, int h) {
            const Spieldaten& s = spiel();
            if (x < 1 || y < 1 || x + w >= 255 || y + h >= 255) return 0;
            for (int i = x; i < x + w; ++i)
                for (int j = y; j < y + h; ++j)
                    if (feld(i, j).geb_num() != 0) return 0;
            return s.geld[0] < s.gebaeudetypen[static_cast<size_t>(s.bau_typ)].preis ? 0 : 1;
        };
        d.bauen = [this](int x, int y) { return bauen(x, y); };
        generator_dienste_setzen(std::move(d));
    }
    void TearDown() override {
        generator_dienste_setzen({});
        MitKarte::TearDown();
    }

    int gruenden(int x, int y) {
        const int wahl = spiel().stadt_groesse_wahl;
        gruendungen.push_back({x, y, wahl});
        if (gruenden_scheitert && gruenden_scheitert(wahl)) return -1;
        return stadt_setzen(x, y, einwohner(wahl));
    }
    // A bare city centred on (x, y) in the first free slot.
    int stadt_setzen(int x, int y, int einw) {
        auto& staedte = welt().staedte().staedte;
        for (size_t i = 0; i < staedte.size(); ++i) {
            if (staedte[i]) continue;
            staedte[i] = std::make_unique<Stadt>();
            staedte[i]->ursprung_x = x - 13;
            staedte[i]->ursprung_y = y - 13;
            staedte[i]->stadt_einw = einw;
            return static_cast<int>(i);
        }
        return -1;
    }
    int bauen(int x, int y) {
        Spieldaten& s = spiel();
        auto& liste = welt().gebaeude().gebaeude;
        for (size_t n = 1; n < liste.size(); ++n) {
            if (liste[n]) continue;
            liste[n] = std::make_unique<Gebaude_basis>(x, y);
            liste[n]->typ = s.bau_typ;
            s.geld[0] -= s.gebaeudetypen[static_cast<size_t>(s.bau_typ)].preis;
            bauten.push_back({s.bau_typ, x, y, s.minen_art, baeume_bei(x, y), stufe});
            return static_cast<int>(n);
        }
        return 0;
    }
    int baeume_bei(int x, int y) {
        int n = 0;
        for (int i = x - 4; i <= x + 6; ++i)
            for (int j = y - 4; j <= y + 6; ++j)
                if (auf_der_karte(i, j) && feld(i, j).wald() != 0) n += (feld(i, j).baum1() != 0) + (feld(i, j).baum2() != 0);
        return n;
    }
    int staedte() const {
        int n = 0;
        for (const auto& s : welt_staedte()) n += s ? 1 : 0;
        return n;
    }
    const std::array<std::unique_ptr<Stadt>, Stadt_liste::plaetze>& welt_staedte() const {
        return const_cast<Generatorstufen*>(this)->welt().staedte().staedte;
    }
    std::array<int, 4> gruendungen_je_wahl() const {
        std::array<int, 4> n{};
        for (const Gruendung& g : gruendungen) ++n[static_cast<size_t>(g.wahl)];
        return n;
    }
    std::vector<Bau> bauten_vom_typ(int typ) const {
        std::vector<Bau> b;
        for (const Bau& bau : bauten)
            if (bau.typ == typ) b.push_back(bau);
        return b;
    }
    static int groesse(int typ) { return typ == mine ? 2 : typ == saegewerk ? 3 : 4; }

    std::function<int(int wahl)> einwohner;
    std::function<bool(int wahl)> gruenden_scheitert;
    std::vector<Gruendung> gruendungen;
    std::vector<Bau> bauten;
    int stufe = 0;  // counts the test's industry stages
};

}  // namespace

TEST_F(Generatorstufen, TheCitySettingGivesItsRowOfClassesAndTheEditorsRowZeroNone) {
    // Class 0 is founded with size 3, class 3 with size 0.
    const std::array<int, 4> reihen[] = {{8, 8, 6, 2}, {9, 9, 7, 2}, {10, 10, 8, 3}, {11, 11, 9, 4}, {12, 12, 10, 5}};
    for (int einstellung = 0; einstellung <= 4; ++einstellung) {
        welt().staedte().alle_entfernen();
        gruendungen.clear();
        spiel().gen_staedte = einstellung;
        spiel().stadt_groesse_wahl = 2;
        land().staedte_generieren();
        EXPECT_EQ(gruendungen_je_wahl(), reihen[einstellung]) << einstellung;
        EXPECT_EQ(staedte(), reihen[einstellung][0] + reihen[einstellung][1] + reihen[einstellung][2] + reihen[einstellung][3]);
        // Largest first.
        for (size_t i = 1; i < gruendungen.size(); ++i) EXPECT_LE(gruendungen[i].wahl, gruendungen[i - 1].wahl);
        EXPECT_EQ(spiel().stadt_groesse_wahl, 2) << "restored";
    }
    welt().staedte().alle_entfernen();
    gruendungen.clear();
    spiel().spielart = Spielart::editor;
    spiel().gen_staedte = 0;
    land().staedte_generieren();
    EXPECT_TRUE(gruendungen.empty());
    spiel().gen_staedte = 1;
    land().staedte_generieren();
    EXPECT_EQ(gruendungen_je_wahl(), reihen[1]);
}

TEST_F(Generatorstufen, ANewCentreKeepsThirteenFieldsFromEveryOtherCentre) {
    stadt_setzen(100, 100, 500);
    const struct {
        int x, y;
        bool frei;
    } faelle[] = {{112, 100, false}, {113, 100, false}, {114, 100, true}, {88, 100, false},
                  {87, 100, true},   {100, 120, true},  {100, 88, false}, {87, 87, true}};
    for (const auto& f : faelle) EXPECT_EQ(land().stadtplatz_pruefen(3, f.x, f.y), f.frei) << f.x << " " << f.y;
    // A field of a city is no site either.
    feld(150, 150).stadtnum_setzen(1);
    EXPECT_FALSE(land().stadtplatz_pruefen(3, 150, 150));
}

TEST_F(Generatorstufen, TheLargerClassesNeedLevelFieldsAndNoSiteMayBeMostlyWater) {
    // Flat water is not level: the 11 x 11 window keeps 80 level fields with 41 of them water, 79 with 42.
    const auto wasser_im_fenster = [this](int n, int halb) {
        for (Feld& f : spiel().felder) f.teile_art_setzen(1);
        for (int i = 0; i < n; ++i) feld(100 - halb + i % (2 * halb + 1), 100 - halb + i / (2 * halb + 1)).teile_art_setzen(0);
    };
    wasser_im_fenster(41, 5);
    EXPECT_TRUE(land().stadtplatz_pruefen(0, 100, 100));
    wasser_im_fenster(42, 5);
    EXPECT_FALSE(land().stadtplatz_pruefen(0, 100, 100));
    EXPECT_TRUE(land().stadtplatz_pruefen(1, 100, 100)) << "class 1 needs 60";
    // Class 2 counts the 9 x 9 window: 60 of 81.
    wasser_im_fenster(21, 4);
    EXPECT_TRUE(land().stadtplatz_pruefen(2, 100, 100));
    wasser_im_fenster(22, 4);
    EXPECT_FALSE(land().stadtplatz_pruefen(2, 100, 100));
    // A slope of shape 5 or more is not level: corners raised in a checkerboard give shapes 13 and 14.
    wasser_im_fenster(0, 4);
    for (int x = 94; x <= 106; ++x)
        for (int y = 94; y <= 106; ++y)
            if ((x + y) % 2 == 0) feld(x, y).hoehe_setzen(3);
    EXPECT_FALSE(land().stadtplatz_pruefen(2, 100, 100));

    // Of the 27 x 27 fields, 371 may be water (50 %), 372 may not, however level the window.
    for (const int n : {371, 372}) {
        for (Feld& f : spiel().felder) f.hoehe_setzen(2), f.teile_art_setzen(1);
        int gesetzt = 0;
        for (int x = 87; x <= 113 && gesetzt < n; ++x)
            for (int y = 87; y <= 113 && gesetzt < n; ++y)
                if (std::abs(x - 100) > 5 || std::abs(y - 100) > 5) feld(x, y).teile_art_setzen(0), ++gesetzt;
        ASSERT_EQ(gesetzt, n);
        EXPECT_EQ(land().stadtplatz_pruefen(0, 100, 100), n == 371) << n;
    }
}

TEST_F(Generatorstufen, ClassesThatFailAHundredTimesPassTheirCitiesOn) {
    // Sizes 3 and 2 never found: their 2 + 6 cities go to class 2, so 24 cities still come. Sites the
    // class's tests refuse (near the map's edge) count among the hundred failures as well.
    spiel().gen_staedte = 0;
    gruenden_scheitert = [](int wahl) { return wahl >= 2; };
    land().staedte_generieren();
    std::array<int, 4> n = gruendungen_je_wahl();
    EXPECT_EQ(n[0], 8);
    EXPECT_EQ(n[1], 16);
    for (const int wahl : {2, 3}) {
        EXPECT_LE(n[static_cast<size_t>(wahl)], 100);
        EXPECT_GE(n[static_cast<size_t>(wahl)], 90);
    }
    EXPECT_EQ(staedte(), 24);

    // Nothing founds at all: a hundred failures in each class, and the stage ends.
    welt().staedte().alle_entfernen();
    gruendungen.clear();
    gruenden_scheitert = [](int) { return true; };
    land().staedte_generieren();
    n = gruendungen_je_wahl();
    for (const int anzahl : n) {
        EXPECT_LE(anzahl, 100);
        EXPECT_GE(anzahl, 90);
    }
    EXPECT_EQ(staedte(), 0);
}

TEST_F(Generatorstufen, ACityBelowItsClassesInhabitantsIsDeletedAgain) {
    // Class 0 needs 3000, class 1 1500, class 2 400, class 3 more than 43.
    struct Fall {
        std::array<int, 4> einw;  // by size 0..3
        std::array<int, 4> bleiben;
    };
    const Fall faelle[] = {
        {{44, 400, 1500, 3000}, {8, 8, 6, 2}},
        {{44, 400, 1500, 2999}, {8, 8, 8, 0}},   // class 0 passes its two on to class 1
        {{43, 400, 1499, 3000}, {0, 14, 0, 2}},  // class 1 passes on to class 2; class 3 never stays
    };
    for (const Fall& f : faelle) {
        welt().staedte().alle_entfernen();
        gruendungen.clear();
        einwohner = [&f](int wahl) { return f.einw[static_cast<size_t>(wahl)]; };
        spiel().gen_staedte = 0;
        land().staedte_generieren();
        std::array<int, 4> bleiben{};
        for (const auto& s : welt_staedte())
            if (s) {
                for (int wahl = 0; wahl < 4; ++wahl)
                    if (s->stadt_einw == f.einw[static_cast<size_t>(wahl)]) {
                        ++bleiben[static_cast<size_t>(wahl)];
                        break;
                    }
            }
        EXPECT_EQ(bleiben, f.bleiben) << f.einw[3];
    }
}

TEST_F(Generatorstufen, WorksNearALargeCityLieInTheIndustryBand) {
    const struct {
        int einstellung;
        double nah, fern;
    } faelle[] = {{4, 10, 20}, {0, 18, 45}, {2, 14, 30}};
    for (const auto& f : faelle)
        for (uint32_t saat = 1; saat <= 5; ++saat) {
            platform::zufall_start(saat);
            welt().gebaeude().alle_loeschen();
            welt().staedte().alle_entfernen();
            for (Feld& feld : spiel().felder) feld.wort8_setzen(0), feld.gebaude_setzen(0);
            bauten.clear();
            stadt_setzen(128, 128, 1501);
            spiel().gen_industrie = f.einstellung;
            land().industrien_generieren();
            // The first two buildings are the works near the city.
            ASSERT_GE(bauten.size(), 2u);
            EXPECT_EQ(bauten[0].typ, chemiewerk);
            EXPECT_EQ(bauten[1].typ, stahlwerk);
            for (int i = 0; i < 2; ++i) {
                const double d = std::hypot(bauten[static_cast<size_t>(i)].x - 128, bauten[static_cast<size_t>(i)].y - 128);
                EXPECT_GT(d, f.nah);
                EXPECT_LT(d, f.fern);
            }
        }
    // A city of 1500 gets none near it: its first building may lie anywhere, and no sawmill without trees.
    welt().gebaeude().alle_loeschen();
    welt().staedte().alle_entfernen();
    for (Feld& feld : spiel().felder) feld.wort8_setzen(0), feld.gebaude_setzen(0);
    bauten.clear();
    stadt_setzen(128, 128, 1500);
    land().industrien_generieren();
    EXPECT_TRUE(bauten_vom_typ(saegewerk).empty());
    EXPECT_EQ(spiel().bau_typ, -1) << "restored";
}

TEST_F(Generatorstufen, IndustriesKeepTheirDistanceAndAFreeRingSawmillsStandInForestMinesVary) {
    // A forest in the middle, city houses here and there.
    for (int x = 90; x < 170; ++x)
        for (int y = 90; y < 170; ++y) {
            Feld& f = feld(x, y);
            f.wald_setzen(1);
            f.baum1_setzen(4);
            if ((x + y) % 3 == 0) f.baum2_setzen(5);
        }
    for (int i = 0; i < 40; ++i) feld(20 + 5 * i, 20 + (i * 37) % 200).stadtnum_setzen(1), feld(20 + 5 * i, 20 + (i * 37) % 200).stadtb_setzen(3);
    for (stufe = 0; stufe < 3; ++stufe) {
        platform::zufall_start(static_cast<uint32_t>(stufe + 1));
        spiel().gen_staedte = 4;
        land().industrien_generieren();
    }
    for (const int typ : {chemiewerk, stahlwerk, saegewerk, mine}) {
        const int s = groesse(typ);
        const int weit = typ == mine ? 11 : 13;
        const std::vector<Bau> alle = bauten_vom_typ(typ);
        EXPECT_FALSE(alle.empty()) << typ;
        for (size_t j = 0; j < alle.size(); ++j) {
            const Bau& a = alle[j];
            // No building of the type placed before lies in the window around its site...
            for (size_t i = 0; i < j; ++i) {
                const Bau& b = alle[i];
                const bool trifft = b.x + s - 1 >= a.x - 10 && b.x <= a.x + weit && b.y + s - 1 >= a.y - 10 && b.y <= a.y + weit;
                EXPECT_FALSE(trifft) << typ << " at " << a.x << " " << a.y << " after " << b.x << " " << b.y;
            }
            // ...and nothing built on the ring around it.
            for (int x = a.x - 1; x <= a.x + s; ++x)
                for (int y = a.y - 1; y <= a.y + s; ++y)
                    if (x == a.x - 1 || y == a.y - 1 || x == a.x + s || y == a.y + s)
                        EXPECT_EQ(feld(x, y).geb_num(), 0) << typ << " at " << a.x << " " << a.y;
            if (typ == saegewerk) EXPECT_GE(a.baeume, 50);
        }
    }
    // Four mines a stage; within a stage a diamond mine is followed by a gold mine.
    const std::vector<Bau> minen = bauten_vom_typ(mine);
    EXPECT_LE(minen.size(), 12u);
    for (size_t i = 1; i < minen.size(); ++i)
        if (minen[i].stufe == minen[i - 1].stufe && minen[i - 1].minen_art == 2) EXPECT_EQ(minen[i].minen_art, 0);
}

TEST_F(Generatorstufen, NoMoreWorksAnywhereOnceEachTypeHasItsShareButSawmillsStill) {
    // Twenty large cities in a grid, forest in between: n + 5 = 13 works of each type are enough.
    for (int i = 0; i < 20; ++i) stadt_setzen(30 + 48 * (i % 5), 30 + 60 * (i / 5), 2000);
    for (int x = 1; x < 254; ++x)
        for (int y = 1; y < 254; ++y)
            if ((x / 20 + y / 20) % 2 == 0) feld(x, y).wald_setzen(1), feld(x, y).baum1_setzen(4), feld(x, y).baum2_setzen(4);
    spiel().gen_staedte = 0;
    spiel().gen_industrie = 0;
    land().industrien_generieren();
    // Near-city works come first; the rest of the stage adds a type's works only up to 13.
    for (const int typ : {chemiewerk, stahlwerk}) {
        size_t nahe = 0;
        for (size_t i = 0; i < bauten.size() && bauten[i].typ != saegewerk; ++i) nahe += bauten[i].typ == typ;
        const size_t alle = bauten_vom_typ(typ).size();
        EXPECT_GE(nahe, 10u) << typ;
        if (nahe >= 13) EXPECT_EQ(alle, nahe) << typ;
        else EXPECT_LE(alle, 13u) << typ;
    }
    EXPECT_FALSE(bauten_vom_typ(saegewerk).empty());
}

TEST_F(Generatorstufen, APlayerShortOfAnIndustrysPriceGetsNoneOfItFromTheGenerator) {
    spiel().gebaeudetypen[chemiewerk].preis = 100'000;
    spiel().geld[0] = 150'000;
    land().industrien_generieren();
    EXPECT_EQ(bauten_vom_typ(chemiewerk).size(), 1u) << "one, then the money is short";
    EXPECT_FALSE(bauten_vom_typ(stahlwerk).empty());
    EXPECT_EQ(spiel().geld[0], 50'000);
    bauten.clear();
    spiel().geld[0] = -1;
    land().industrien_generieren();
    EXPECT_TRUE(bauten.empty());
}

TEST_F(Generatorstufen, ThePlayersLastRotationIsNotTheProducers) {
    stadt_setzen(100, 100, 2000);
    Generator_dienste d = generator_dienste();
    std::vector<int> gepruefte_typen;
    const auto pruefen = d.bauplatz_pruefen;
    d.bauplatz_pruefen = [&](int x, int y, int w, int h) {
        gepruefte_typen.push_back(spiel().bau_typ + spiel().bau_drehung);
        return pruefen(x, y, w, h);
    };
    generator_dienste_setzen(std::move(d));
    spiel().bau_typ = 0;
    spiel().bau_drehung = 3;
    land().industrien_generieren();
    ASSERT_FALSE(gepruefte_typen.empty());
    for (const int t : gepruefte_typen) EXPECT_TRUE(t >= 10 && t <= 13) << t;
    EXPECT_EQ(spiel().bau_typ, 0);
    EXPECT_EQ(spiel().bau_drehung, 3);
}

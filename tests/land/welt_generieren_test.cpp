// The world generator's mountain and ground stages: the terrain rule and the edge rule on generated
// worlds, the classes the pass table lets through, the generated libraries' worlds, and libraries that
// are missing, damaged or hard to place.
#include <algorithm>
#include <iterator>

#include "welt_umgebung.h"

namespace {

// Every corner's height is at most its distance to the map edge (row 255 counting as beyond it).
int verstoesse_gegen_randregel(const Spieldaten& d) {
    int n = 0;
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y)
            if (d.felder[static_cast<size_t>(x * karten_groesse + y)].hoehe() > std::max(0, std::min({x, y, 254 - x, 254 - y})))
                ++n;
    return n;
}

// Land fields (not water) in percent, and whether water lies inside the coast's band along the edges.
struct Anteile {
    int land = 0;
    bool binnenwasser = false;
};

Berg flaeche(int klasse, int w, int d, uint8_t hoehe) {
    Berg b{klasse, w, d, std::vector<uint8_t>(static_cast<size_t>(w * d), hoehe)};
    return b;
}

Berg pyramide(int k) {
    const int w = 2 * k + 1;
    Berg b{k, w, w, std::vector<uint8_t>(static_cast<size_t>(w * w))};
    for (int a = 0; a < w; ++a)
        for (int c = 0; c < w; ++c) b.zellen[static_cast<size_t>(a * w + c)] = static_cast<uint8_t>(std::min({a, c, w - 1 - a, w - 1 - c}));
    return b;
}

}  // namespace

class Weltgenerator : public MitWelt {
protected:
    Anteile anteile() {
        Anteile a;
        int land = 0;
        for (int x = 0; x < karten_groesse; ++x)
            for (int y = 0; y < karten_groesse; ++y) {
                const bool wasser = feld(x, y).teile_art() == 0;
                land += wasser ? 0 : 1;
                if (wasser && x > 24 && x < 231 && y > 24 && y < 231) a.binnenwasser = true;
            }
        a.land = land * 100 / feld_anzahl;
        return a;
    }
    int hoechste() {
        int h = 0;
        for (const Feld& f : spiel().felder) h = std::max(h, f.hoehe());
        return h;
    }
};

TEST_F(Weltgenerator, EverySetKeepsTheTerrainAndEdgeRulesAndAtTheDefaultsIsMostlyLandWithLakes) {
    struct Fall {
        int satz, berge, hoehe, wald;
        uint32_t saat;
    };
    const Fall faelle[] = {{1, 2, 2, 2, 7}, {2, 2, 2, 2, 8}, {3, 2, 2, 2, 9}, {4, 2, 2, 2, 10},
                           {1, 4, 4, 0, 11}, {2, 0, 0, 1, 12}, {3, 4, 4, 0, 13}, {4, 4, 4, 4, 14}};
    for (const Fall& f : faelle) {
        platform::zufall_start(f.saat);
        einstellen(f.satz, f.berge, f.hoehe, f.wald);
        generieren();
        SCOPED_TRACE("set " + std::to_string(f.satz) + " amount " + std::to_string(f.berge) + " height " +
                     std::to_string(f.hoehe) + " seed " + std::to_string(f.saat));
        EXPECT_EQ(befunde(), std::vector<std::string>{});
        EXPECT_EQ(verstoesse_gegen_randregel(spiel()), 0);
        EXPECT_TRUE(boxen.empty());
        EXPECT_EQ(land().berge_daten, nullptr) << "the library is freed";
        if (f.berge == 2 && f.hoehe == 2) {
            const Anteile a = anteile();
            EXPECT_GE(a.land, 60);
            EXPECT_LE(a.land, 85);
            EXPECT_TRUE(a.binnenwasser);
        }
    }
}

TEST_F(Weltgenerator, RegeneratingGivesAnotherWorld) {
    einstellen(1, 2, 2, 0);
    generieren();
    const std::string erste = karten_zeile();
    generieren();
    EXPECT_NE(karten_zeile(), erste);
}

TEST_F(Weltgenerator, TheHeightSettingLetsThroughOnlyTheClassesOfThePassTable) {
    // Spring, summer and south at height 0 place the classes of heights 1, 2 and 3 only.
    for (const int satz : {1, 2, 4}) {
        einstellen(satz, 4, 0, 0);
        generieren();
        EXPECT_EQ(hoechste(), 3) << satz;
    }
    // Autumn places a few mountains of every class even then.
    einstellen(3, 2, 0, 0);
    generieren();
    EXPECT_GT(hoechste(), 3);
    // Height 4 lets the highest class through.
    einstellen(4, 2, 4, 0);
    generieren();
    EXPECT_EQ(hoechste(), 14);
}

TEST_F(Weltgenerator, CellsKeepTheirHeightAwayFromTheEdgeSoRowOneMayRiseButRowZeroNever) {
    // A ridge of height 1 across 253 cells can lie only from row 1 to row 253; a pyramid of 14 lies at
    // least 14 corners from every edge.
    const Berg berge[] = {flaeche(1, 1, 253, 1), pyramide(14)};
    bibliothek_ablegen(1, berge);
    einstellen(1, 0, 4, 0);
    generieren();
    ASSERT_TRUE(boxen.empty());
    EXPECT_EQ(verstoesse_gegen_randregel(spiel()), 0);
    bool reihe_eins = false;
    for (int i = 0; i < karten_groesse; ++i) {
        reihe_eins = reihe_eins || hoehe(i, 1) == 1 || hoehe(1, i) == 1;
        EXPECT_EQ(hoehe(i, 0), 0);
        EXPECT_EQ(hoehe(0, i), 0);
    }
    EXPECT_TRUE(reihe_eins);
    EXPECT_EQ(hoechste(), 14);
}

TEST_F(Weltgenerator, AMissingOrDamagedLibraryGivesOneBoxAndLeavesTheMapFlatWater) {
    const Berg berge[] = {pyramide(2), pyramide(3)};
    std::vector<uint8_t> gut = bergbibliothek_packen(berge);
    std::vector<uint8_t> kurz(gut.begin(), gut.end() - 1);
    std::vector<uint8_t> zu_hoch = kurz;
    zu_hoch.push_back(15);  // the last cell
    std::vector<uint8_t> zu_steil = gut;
    zu_steil[4 + 2 * 16 + 25 + 3 * 7 + 3] = 0;  // the class-3 pyramid's top two below its neighbours
    struct Fall {
        const char* was;
        const std::vector<uint8_t>* bytes;  // null: no file
    } faelle[] = {{"missing", nullptr}, {"truncated", &kurz}, {"cell out of range", &zu_hoch}, {"rule broken", &zu_steil}};
    for (const Fall& f : faelle) {
        boxen.clear();
        std::filesystem::remove_all(ordner / "summer");
        bibliothek_ablegen(2, std::span<const uint8_t>(f.bytes != nullptr ? *f.bytes : std::vector<uint8_t>{}));
        if (f.bytes == nullptr) std::filesystem::remove(ordner / "summer" / "2berge");
        einstellen(2, 2, 2, 2);
        generieren();
        ASSERT_EQ(boxen.size(), 1u) << f.was;
        EXPECT_NE(boxen[0].find("C:\\ZARNOVEK\\summer\\2berge"), std::string::npos) << boxen[0];
        bool flach = true;
        for (const Feld& feld : spiel().felder) {
            Feld leer;
            leer.feldchange_setzen(1);
            flach = flach && feld.bytes == leer.bytes;
        }
        EXPECT_TRUE(flach) << f.was << ": no mountains, ground or forest";
    }
}

TEST_F(Weltgenerator, AMountainThatFitsAlmostNowhereEndsEveryPassAllTheSame) {
    // 253 x 253 cells fit only a few sites in 65,025 draws; slot 0 draws until it finds one, up to its bound.
    const Berg berge[] = {[] {
        Berg b = flaeche(1, 253, 253, 1);
        for (int i = 0; i < 253; ++i)
            for (const int zelle : {i, 252 * 253 + i, 253 * i, 253 * i + 252}) b.zellen[static_cast<size_t>(zelle)] = 0;
        return b;
    }()};
    bibliothek_ablegen(1, berge);
    einstellen(1, 0, 0, 0);
    generieren();
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(befunde(), std::vector<std::string>{});
}

TEST_F(Weltgenerator, MountainFilesPackIntoALibraryAndOneShowsOnTheMap) {
    const auto ablegen = [this](const std::string& name, const std::vector<uint8_t>& bytes) {
        std::filesystem::create_directories(ordner / "quelle");
        std::ofstream(ordner / "quelle" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    std::vector<uint8_t> kaputt = brg_packen(pyramide(3));
    kaputt.resize(kaputt.size() - 2);
    ablegen("14_0.brg", brg_packen(pyramide(14)));
    ablegen("2_5.brg", brg_packen(pyramide(2)));
    ablegen("2_0.brg", brg_packen(flaeche(2, 4, 3, 1)));
    ablegen("3_1.brg", kaputt);
    ablegen("15_0.brg", brg_packen(pyramide(2)));  // no class 15
    ASSERT_TRUE(land().bergbibliothek_schreiben("C:\\ZARNOVEK\\quelle"));
    std::ifstream ein(ordner / "user" / "quelle" / "berge", std::ios::binary);
    const auto bib = bergbibliothek_lesen(std::vector<uint8_t>(std::istreambuf_iterator<char>(ein), {}));
    ASSERT_TRUE(bib);
    ASSERT_EQ(bib->eintraege.size(), 3u);
    EXPECT_EQ(bib->eintraege[0].klasse, 2);
    EXPECT_EQ(bib->eintraege[0].breite, 4) << "2_0 before 2_5";
    EXPECT_EQ(bib->eintraege[1].breite, 5);
    EXPECT_EQ(bib->eintraege[2].klasse, 14);

    feld(200, 200).wald_setzen(1);
    ASSERT_TRUE(land().berg_laden("C:\\ZARNOVEK\\quelle\\14_0.brg"));
    EXPECT_EQ(hoehe(15, 15), 14) << "cell (14, 14) at corner (15, 15)";
    EXPECT_EQ(hoehe(1, 15), 0);
    EXPECT_EQ(hoehe(2, 15), 1);
    EXPECT_EQ(feld(200, 200).wald(), 0) << "the map was cleared";
    EXPECT_EQ(befunde(), std::vector<std::string>{});
    EXPECT_FALSE(land().berg_laden("C:\\ZARNOVEK\\quelle\\3_1.brg"));
    EXPECT_FALSE(land().berg_laden("C:\\ZARNOVEK\\quelle\\9_9.brg"));
    EXPECT_EQ(hoehe(15, 15), 14) << "a file that cannot be read changes nothing";
}
